#pragma once

#include <QPointer>
#include <QQuickItem>

// The place of the workspace page in a view: it asks the host for the one
// web view and takes it in, so the page lives in whichever of these was
// updated last. It also says where the workspace stands, for the text shown
// while there is no page to see.
class PebbloWorkspaceView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged)
    // 0 starting, 1 ready, 2 missing project, 3 failed (WorkspaceDelegate::Status).
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool holdsWebView READ holdsWebView NOTIFY statusChanged)
public:
    explicit PebbloWorkspaceView(QQuickItem *parent = nullptr);
    ~PebbloWorkspaceView() override;

    QString page() const { return m_page; }
    void setPage(const QString &page);
    int status() const;
    QString statusText() const;
    bool holdsWebView() const;

    // Takes the web view in unless it is already here.
    Q_INVOKABLE void updateWebView();

signals:
    void pageChanged();
    void statusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QString m_page;
    QPointer<QQuickItem> m_web;
};
