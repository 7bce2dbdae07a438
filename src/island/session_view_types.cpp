/*
 * Supplies the session views written in QML with their C++ types and services. QML builds a view
 * model with only a parent, so thin subclasses fetch the services each model needs through
 * SessionViewServices and pass them to the real constructors. The accessors look the services up
 * on each call, so install has to run before the views are created and does not reach models that
 * already exist. A singleton besides turns ticker phases, the time and step texts into values for
 * bindings.
 */
#include "island/session_view_types.h"

#include "state/island_notifications.h"
#include "island/announcement_view_model.h"
#include "island/approval_view_model.h"
#include "island/finished_view_model.h"
#include "island/overview_view_model.h"
#include "island/question_view_model.h"
#include "island/session_actions.h"
#include "island/ticker_shimmer_text.h"
#include "island/ticker_view_model.h"
#include "model/text_rules.h"
#include "platform/clock.h"
#include "state/app_state.h"

#include <QDateTime>
#include <QQmlEngine>
#include <QTimeZone>

namespace {
// None of these is owned here. There is no pointer for the actions, because SessionActions holds
// its replacement itself.
AppState *g_state = nullptr;
NotificationCenter *g_notifications = nullptr;
Scheduler *g_scheduler = nullptr;

// Ticker line looks and the shimmer clock, for the ticker rows' bindings.
class TickerLook : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantMap look(double phase, bool isActive) const
    {
        const TickerRowLook l = TickerRowLook::of(phase, isActive);
        return {{QStringLiteral("chevron"), l.chevronOpacity},
                {QStringLiteral("checkmark"), l.checkmarkOpacity},
                {QStringLiteral("shimmer"), l.shimmerOpacity},
                {QStringLiteral("text"), l.textOpacity},
                {QStringLiteral("color"), l.textColor}};
    }
    // Stops of the shimmer band now; every line reads the same clock.
    Q_INVOKABLE QVariantList shimmerStops() const
    {
        // Built once and in UTC, so a time zone or daylight saving change cannot shift the count
        // of seconds.
        static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        // Dividing as a double keeps the fraction, so 1500 ms becomes 1.5 s; whole seconds would
        // make the band jump.
        const double seconds = double(reference.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
        return TickerRowLook::shimmerStops(seconds);
    }
    // The parts of a diff step, or isDiff false.
    Q_INVOKABLE QVariantMap parseStep(const QString &text) const
    {
        const auto step = parseDiffStep(text);
        // For other steps the map holds the isDiff key alone, so a binding must test it before
        // using the rest.
        if (!step)
            return {{QStringLiteral("isDiff"), false}};
        // A count of zero becomes an empty string and takes no room: 3 added and 0 removed give "
        // +3" and nothing. The file name goes through visibleText here, since the ticker hands
        // over diff steps unescaped.
        return {{QStringLiteral("isDiff"), true},
                {QStringLiteral("filename"), visibleText(step->filename)},
                {QStringLiteral("added"), step->added > 0 ? QStringLiteral(" +%1").arg(step->added) : QString()},
                {QStringLiteral("removed"),
                 step->removed > 0 ? QStringLiteral(" \u2212%1").arg(step->removed) : QString()},
                {QStringLiteral("diffId"), int(step->diffId)}};
    }
};

// The services are looked up when QML creates the object, not when the type is registered, so
// install may come after registration as long as it precedes the views.
class QmlApprovalViewModel : public ApprovalViewModel
{
public:
    explicit QmlApprovalViewModel(QObject *parent = nullptr)
        : ApprovalViewModel(&SessionViewServices::state(), &SessionViewServices::actions(), parent) {}
};
class QmlQuestionViewModel : public QuestionViewModel
{
public:
    explicit QmlQuestionViewModel(QObject *parent = nullptr)
        : QuestionViewModel(&SessionViewServices::state(), &SessionViewServices::actions(), parent) {}
};
class QmlFinishedViewModel : public FinishedViewModel
{
public:
    explicit QmlFinishedViewModel(QObject *parent = nullptr)
        : FinishedViewModel(&SessionViewServices::state(), &SessionViewServices::actions(), parent) {}
};
class QmlErrorViewModel : public ErrorViewModel
{
public:
    explicit QmlErrorViewModel(QObject *parent = nullptr)
        : ErrorViewModel(&SessionViewServices::state(), &SessionViewServices::actions(), parent) {}
};
class QmlEmptyStateViewModel : public EmptyStateViewModel
{
public:
    explicit QmlEmptyStateViewModel(QObject *parent = nullptr)
        : EmptyStateViewModel(&SessionViewServices::state(), parent) {}
};
class QmlAnnouncementViewModel : public AnnouncementViewModel
{
public:
    explicit QmlAnnouncementViewModel(QObject *parent = nullptr)
        : AnnouncementViewModel(&SessionViewServices::state(), &SessionViewServices::actions(),
                                &SessionViewServices::scheduler(), parent) {}
};
class QmlOverviewViewModel : public OverviewViewModel
{
public:
    explicit QmlOverviewViewModel(QObject *parent = nullptr)
        : OverviewViewModel(Services{&SessionViewServices::state(), &SessionViewServices::actions(),
                                     &SessionViewServices::notifications(), &SessionViewServices::scheduler(), {}},
                            parent) {}
};
} // namespace

AppState &SessionViewServices::state()
{
    return g_state ? *g_state : AppState::shared();
}

SessionActions &SessionViewServices::actions()
{
    return SessionActions::shared();
}

NotificationCenter &SessionViewServices::notifications()
{
    return g_notifications ? *g_notifications : NotificationCenter::defaultCenter();
}

Scheduler &SessionViewServices::scheduler()
{
    return g_scheduler ? *g_scheduler : Scheduler::main();
}

void SessionViewServices::install(AppState *state, SessionActions *actions, NotificationCenter *notifications,
                                  Scheduler *scheduler)
{
    // All four are replaced together: a call that gives only state and actions also puts
    // notifications and scheduler back to the shared ones.
    g_state = state;
    SessionActions::setShared(actions);
    g_notifications = notifications;
    g_scheduler = scheduler;
}

void registerSessionViewTypes(QQmlEngine *)
{
    // Type registration is global to the process, so the engine argument is not needed and later
    // calls return at once.
    static bool done = false;
    if (done)
        return;
    done = true;
    const char *uri = "Pebblo.Session";
    qmlRegisterType<QmlApprovalViewModel>(uri, 1, 0, "ApprovalViewModel");
    qmlRegisterType<QmlQuestionViewModel>(uri, 1, 0, "QuestionViewModel");
    qmlRegisterType<QmlFinishedViewModel>(uri, 1, 0, "FinishedViewModel");
    qmlRegisterType<QmlErrorViewModel>(uri, 1, 0, "ErrorViewModel");
    qmlRegisterType<QmlEmptyStateViewModel>(uri, 1, 0, "EmptyStateViewModel");
    qmlRegisterType<QmlOverviewViewModel>(uri, 1, 0, "OverviewViewModel");
    qmlRegisterType<QmlAnnouncementViewModel>(uri, 1, 0, "AnnouncementViewModel");
    // QML can name these types and use instances handed to it, but creating one in QML fails with
    // the given message.
    qmlRegisterUncreatableType<TickerViewModel>(uri, 1, 0, "TickerViewModel", QStringLiteral("owned by the overview"));
    qmlRegisterUncreatableType<DiffCardViewModel>(uri, 1, 0, "DiffCardViewModel", QStringLiteral("owned by the overview"));
    qmlRegisterUncreatableType<IntegrationCardModel>(uri, 1, 0, "IntegrationCardModel",
                                                     QStringLiteral("owned by the overview"));
    qmlRegisterUncreatableType<GitHubCardModel>(uri, 1, 0, "GitHubCardModel", QStringLiteral("owned by the card"));
    qmlRegisterUncreatableType<CalcomCardModel>(uri, 1, 0, "CalcomCardModel", QStringLiteral("owned by the card"));
    qmlRegisterType<TickerShimmerText>(uri, 1, 0, "TickerShimmerText");
    // The callback runs once for each engine that uses the singleton, and that engine owns and
    // deletes the object returned.
    qmlRegisterSingletonType<TickerLook>(uri, 1, 0, "TickerLook",
                                         [](QQmlEngine *, QJSEngine *) -> QObject * { return new TickerLook; });
}

#include "session_view_types.moc"
