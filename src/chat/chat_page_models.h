#pragma once

// What the island's note, searching and result pages show, read from the
// shared state and kept in step with it. The pages themselves are QML.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "state/app_state.h"
class QQmlEngine;

// Base: follows one AppState and re-reads it when a watched property changes.
class ChatPageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged)

public:
    using QObject::QObject;
    AppState *appState() const { return m_state; }
    void setAppState(AppState *state);

Q_SIGNALS:
    void appStateChanged();
    void changed();

protected:
    virtual void watch(AppState &state) = 0;
    void follow(const QMetaObject::Connection &c) { m_connections.append(c); }

private:
    QPointer<AppState> m_state;
    QList<QMetaObject::Connection> m_connections;
};

// The note page: AppState.noteMessage.
class NoteViewModel : public ChatPageModel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    using ChatPageModel::ChatPageModel;
    QString text() const;

protected:
    void watch(AppState &state) override;
};

// The searching page: what the request is about (the prompt context).
class SearchingViewModel : public ChatPageModel
{
    Q_OBJECT
    Q_PROPERTY(QString contextText READ contextText NOTIFY changed)

public:
    using ChatPageModel::ChatPageModel;
    // "App — title" for a window, the file's name for a file, "" without one.
    QString contextText() const;

protected:
    void watch(AppState &state) override;
};

// The result page: AppState.searchResult.
class ResultViewModel : public ChatPageModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList items READ items NOTIFY changed) // {label, detail}
    Q_PROPERTY(QString note READ note NOTIFY changed)

public:
    using ChatPageModel::ChatPageModel;
    bool hasResult() const;
    QString title() const;
    QVariantList items() const;
    QString note() const;

protected:
    void watch(AppState &state) override;
};

// Registers the chat's QML types under "Pebblo.Chat" (once per process).
void registerChatTypes(QQmlEngine *engine = nullptr);
