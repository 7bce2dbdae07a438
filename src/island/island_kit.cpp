/*
 * Gives the island's QML its helpers, as the Kit singleton, and registers the C++ types it uses.
 * Colour, symbol, curve and text helpers pass straight on to the classes that own those rules. The
 * timing helpers work as a pair: endOnTime completes an animation on its deadline, then has
 * drawNow draw the result without waiting for the next regular frame. Their state lives on the
 * animation and the window, not in the kit. registerIslandTypes has to run before an engine loads
 * QML that imports these types; prepareOpenIslandViews then starts loading the opening views ahead
 * of need.
 */
#include "island/island_kit.h"
#include "wardrobe/wardrobe_page_model.h"

#include "workspace/pebblo_workspace_view.h"
#include "dictation/dictation_engine.h"
#include "dictation/dictation_language_menu.h"
#include "island/choose_view_model.h"
#include "island/demo_chat_view_model.h"
#include "island/mail_ticker_card_model.h"
#include "island/upload_view_model.h"
#include "island/uploading_view_model.h"

#include "desktop/upload_canvas_view.h"

#include "chat/chat_page_models.h"
#include "tasks/task_types.h"
#include "mail/mail_composer.h"

#include "island/agent_pills_model.h"

#include "island/card_background.h"
#include "island/incoming_mail_view.h"
#include "island/island_frame_rules.h"
#include "island/island_frame_model.h"
#include "island/island_shape.h"
#include "island/solid_core.h"
#include "island/pill_shape.h"
#include "island/plan_card_model.h"
#include "island/session_view_types.h"
#include "island/shimmering_text.h"
#include "island/spring_curve.h"
#include "model/symbol_table.h"
#include "music/music_kit.h"
#include "mascot/mascot_types.h"
#include "model/rgba_color.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqml.h>

#include <algorithm>

// The music views draw with the same colour rules.
QColor IslandKit::color(const QString &hex)
{
    return MusicKit::color(hex);
}

QColor IslandKit::colorAlpha(const QString &hex, double alpha)
{
    return MusicKit::colorAlpha(hex, alpha);
}

QColor IslandKit::lighter(const QColor &c, double amount)
{
    return MusicKit::lighter(c, amount);
}

QString IslandKit::glyph(const QString &symbol)
{
    return SymbolTable::glyph(symbol);
}

bool IslandKit::hasSymbol(const QString &symbol)
{
    return SymbolTable::lookup(symbol).has_value();
}

QVariant IslandKit::spring(double response, double dampingFraction)
{
    return QVariant::fromValue(SpringCurve::curve(response, dampingFraction));
}

// Goes with spring(): pass both the same response and damping, or the curve is played over a time
// that does not belong to it.
int IslandKit::springDuration(double response, double dampingFraction)
{
    return SpringCurve::durationMs(response, dampingFraction);
}

// Arms a deadline for a running animation. Calling it again for the same animation moves the
// deadline rather than adding a second one.
void IslandKit::endOnTime(QObject *animation, int durationMs)
{
    if (!animation)
        return;
    static const char name[] = "pebbloEndOnTime";
    // The timer is a direct child of the animation and is found again by its name. It therefore
    // dies with the animation, and its signal is connected once only, when it is created.
    auto *timer = animation->findChild<QTimer *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(animation);
        timer->setObjectName(QLatin1String(name));
        timer->setSingleShot(true);
        // A coarse timer may be off by 5 percent, which for 400 ms is 20 ms and more than a frame
        // at 60 Hz.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, animation, [animation] {
            // Stopped or restarted meanwhile: nothing of ours to finish.
            if (!animation->property("running").toBool())
                return;
            // Completing comes before the draw, so that the requested frame already shows the end
            // values.
            QMetaObject::invokeMethod(animation, "complete");
            QQuickWindow *window = nullptr;
            // An animation is not an item and has no window itself, so its parents are climbed
            // until an item in a window turns up. If none does, drawNow ignores the null.
            for (QObject *o = animation->parent(); o && !window; o = o->parent())
                if (auto *item = qobject_cast<QQuickItem *>(o))
                    window = item->window();
            drawNow(window);
        });
    }
    // Starting an active timer restarts it. A negative duration is raised to 0, which fires on the
    // next pass of the event loop.
    timer->start(std::max(0, durationMs));
}

void IslandKit::drawNow(QQuickWindow *window)
{
    // Asked for the usual way, a window's next frame waits for the
    // platform's update interval, up to a frame on. Once for all the asks
    // of one turn of the event loop.
    static const char pending[] = "pebbloFrameNowPending";
    // The flag sits on the window as a dynamic property, so all callers asking for the same window
    // share it and get one frame between them.
    if (!window || window->property(pending).toBool())
        return;
    window->setProperty(pending, true);
    QMetaObject::invokeMethod(
        window,
        [window] {
            // Cleared before the event is sent, so a request made while this frame is being drawn
            // queues another one instead of being dropped. With the window as the call's context,
            // a window destroyed in the meantime cancels it.
            window->setProperty(pending, false);
            QEvent frame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &frame);
        },
        Qt::QueuedConnection);
}

QVariant IslandKit::cubic(double x1, double y1, double x2, double y2)
{
    return QVariant::fromValue(SpringCurve::cubic(x1, y1, x2, y2));
}

QString IslandKit::visibleText(const QString &text)
{
    return CodeBlockRules::visibleText(text);
}

// QML passes the source text as key. It is looked up in the same "Island" context as the C++
// texts, and a key with no translation comes back unchanged.
QString IslandKit::tr(const QString &key)
{
    const QByteArray k = key.toUtf8();
    return QCoreApplication::translate("Island", k.constData());
}

QString IslandKit::symbolFamily()
{
    // Loading first makes sure the returned family can be used by the text that asks for it.
    loadFonts();
    return SymbolTable::fontFamily();
}

bool IslandKit::loadFonts()
{
    // Runs once per process and keeps its result, so a failed load is not tried again. The font
    // database needs the GUI application object to exist first.
    static const bool ok = [] {
        if (!QFontDatabase::hasFamily(SymbolTable::fontFamily()))
            QFontDatabase::addApplicationFont(SymbolTable::fontPath());
        // Asks for the family by name rather than trusting the load call, so a file that loads but
        // provides another family counts as a failure.
        return QFontDatabase::hasFamily(SymbolTable::fontFamily());
    }();
    return ok;
}

// May be called for several engines: the type list is registered once for the process, while the
// import path belongs to the engine and is added on each call that passes one.
void registerIslandTypes(QQmlEngine *engine)
{
    registerMusicTypes();
    registerDesktopTypes(engine);
    static const bool registered = [] {
        const char *uri = "Pebblo.IslandKit";
        qmlRegisterType<IslandFrameModel>(uri, 1, 0, "IslandFrameModel");
        qmlRegisterType<PlanCardModel>(uri, 1, 0, "PlanCardModel");
        // Some QML names differ from the C++ class, as here and for CardSurface and
        // DictationLanguageMenuModel. QML code depends on the registered name.
        qmlRegisterType<IslandShapeItem>(uri, 1, 0, "IslandShape");
        qmlRegisterType<CardBackgroundPainter>(uri, 1, 0, "CardSurface");
        qmlRegisterType<SolidCoreItem>(uri, 1, 0, "SolidCore");
        qmlRegisterType<PillShape>(uri, 1, 0, "PillShape");
        qmlRegisterType<ShimmeringTextItem>(uri, 1, 0, "ShimmeringTextItem");
        qmlRegisterType<IncomingMailView>(uri, 1, 0, "IncomingMailView");
        qmlRegisterType<AgentPillsModel>(uri, 1, 0, "AgentPillsModel");
        qmlRegisterType<PebbloWorkspaceView>(uri, 1, 0, "PebbloWorkspaceView");
        qmlRegisterType<UploadViewModel>(uri, 1, 0, "UploadViewModel");
        qmlRegisterType<UploadingViewModel>(uri, 1, 0, "UploadingViewModel");
        qmlRegisterType<ChooseViewModel>(uri, 1, 0, "ChooseViewModel");
        qmlRegisterType<DemoChatViewModel>(uri, 1, 0, "DemoChatViewModel");
        qmlRegisterType<MailTickerCardModel>(uri, 1, 0, "MailTickerCardModel");
        qmlRegisterType<DictationLanguageMenu>(uri, 1, 0, "DictationLanguageMenuModel");
        // QML can name the type, for its enums for example, but creating one fails with this
        // message.
        qmlRegisterUncreatableType<DictationEngine>(uri, 1, 0, "DictationEngine",
                                                    QStringLiteral("the composer owns its engine"));
        // The factory runs once per engine, and the engine owns and deletes the kit it returns.
        qmlRegisterSingletonType<IslandKit>(uri, 1, 0, "Kit",
                                            [](QQmlEngine *, QJSEngine *) -> QObject * { return new IslandKit; });
        registerMascotTypes();
        registerSessionViewTypes();
        registerChatTypes();
        registerTaskTypes();
        registerMailTypes();
        registerWardrobeTypes();
        return true;
    }();
    Q_UNUSED(registered);
    // The symbol font is looked for when a view first asks for it: reading
    // the font database before the island's first frame costs it several ms.
    if (engine)
        engine->addImportPath(QStringLiteral("qrc:/"));
}

// Loads asynchronously, so the caller is not held up by compiling. The components are children of
// the engine and live as long as it does, which keeps the compiled views ready for when the
// container loads the same addresses.
void prepareOpenIslandViews(QQmlEngine &engine)
{
    // Takes the cost of the font lookup now, before the opening views ask for their symbols.
    IslandKit::loadFonts();
    // The views the container loads by name when the island opens.
    for (const char *view : {"IslandContentView.qml", "IslandUploadLayer.qml"})
        new QQmlComponent(&engine, QUrl(QStringLiteral("qrc:/Pebblo/Island/") + QLatin1String(view)),
                          QQmlComponent::Asynchronous, &engine);
}
