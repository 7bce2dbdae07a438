import QtQuick
import Pebblo.IslandKit
import Pebblo.Chat
import Pebblo.MailKit

// The content of one island page. Each page has one component below; the
// pages that other parts of the program draw hold a placeholder until then.
Item {
    id: root
    property int view: 0
    property IslandFrameModel frame
    // The demo's chat is the application's own, not the workspace's page.
    readonly property string page: !frame ? ""
        : frame.demoChat && frame.nameOfView(view) === "prompt" ? "DemoChatView" : frame.pageFor(view)
    readonly property Item pageItem: loader.item
    objectName: frame ? "page_" + frame.nameOfView(view) : ""
    implicitHeight: loader.item ? loader.item.implicitHeight : 98

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: {
            switch (root.page) {
            case "": return null
            case "AnnouncementView": return announcementView
            case "OverviewView": return root.frame && root.frame.nameOfView(root.view) === "tasks" ? tasksPage : overviewView
            case "EmptyStateView": return emptyStateView
            case "ApprovalView": return approvalView
            case "QuestionView": return questionView
            case "ErrorView": return errorView
            case "FinishedView": return finishedView
            case "ConfusedView": return confusedView
            case "UploadView": return uploadView
            case "UploadingView": return uploadingView
            case "ChooseView": return chooseView
            case "MailView": return mailView
            case "PebbloWorkspaceView": return workspaceView
            case "DemoChatView": return demoChatView
            case "SearchingView": return searchingView
            case "ResultView": return resultView
            case "NoteView": return noteView
            case "SettingsIslandView": return settingsView
            case "WardrobeView": return wardrobeView
            case "WeeklyRecapCardView": return recapView
            }
            return null
        }
    }

    Component { id: announcementView; AnnouncementView { frame: root.frame } }
    Component { id: overviewView; OverviewView { appState: root.frame ? root.frame.appState : null } }
    Component { id: emptyStateView; EmptyStateView {} }
    Component { id: approvalView; ApprovalView {} }
    Component { id: questionView; QuestionView { active: root.frame !== null && root.frame.view === root.view } }
    Component { id: errorView; ErrorView {} }
    Component { id: finishedView; FinishedView {} }
    Component { id: confusedView; ConfusedView {} }
    Component { id: uploadView; UploadView { appState: root.frame ? root.frame.appState : null } }
    Component {
        id: uploadingView
        UploadingView {
            appState: root.frame ? root.frame.appState : null
            running: root.frame !== null && root.frame.view === root.view
        }
    }
    Component { id: chooseView; ChooseView { appState: root.frame ? root.frame.appState : null } }
    Component { id: mailView; MailView { appState: root.frame ? root.frame.appState : null } }
    Component { id: workspaceView; WorkspacePage { page: "chat" } }
    Component { id: demoChatView; DemoChatView { appState: root.frame ? root.frame.appState : null } }
    Component {
        id: searchingView
        Item {
            implicitHeight: 98
            CardBackground { anchors.fill: parent; wash: "indigo" }
            SearchingView {
                anchors.fill: parent
                appState: root.frame ? root.frame.appState : null
                animated: root.frame !== null && root.frame.appState !== null && root.frame.appState.animationsEnabled
                textColor: Kit.color("#F5F6F8"); dimColor: Kit.color("#9AA0AA"); fontFamily: Kit.fontFamily
            }
        }
    }
    Component {
        id: resultView
        Item {
            implicitHeight: 98
            CardBackground { anchors.fill: parent; wash: "mint" }
            ResultView {
                anchors.fill: parent
                appState: root.frame ? root.frame.appState : null
                textColor: Kit.color("#F5F6F8"); dimColor: Kit.color("#9AA0AA"); fontFamily: Kit.fontFamily
            }
        }
    }
    Component {
        id: noteView
        Item {
            implicitHeight: 98
            CardBackground { anchors.fill: parent }
            NoteView {
                anchors.fill: parent
                appState: root.frame ? root.frame.appState : null
                textColor: Kit.color("#F5F6F8"); fontFamily: Kit.fontFamily
            }
        }
    }
    Component { id: settingsView; SettingsIslandView { frame: root.frame } }
    Component { id: wardrobeView; WardrobeView { appState: root.frame ? root.frame.appState : null } }
    Component { id: recapView; WeeklyRecapCardView {} }
    Component { id: tasksPage; TasksPage { frame: root.frame } }
}
