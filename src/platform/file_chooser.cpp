/*
 * Shows Qt's file dialog without a nested event loop: choose() sets it up and returns, and the
 * finished signal later passes the chosen URLs to the caller's callback.
 */
#include "platform/file_chooser.h"

#include <QFileDialog>

namespace {

class DialogFileChooser : public FileChooser
{
public:
    void choose(const Request &request, std::function<void(const QList<QUrl> &)> answer) override
    {
        auto *dialog = new QFileDialog(nullptr, request.title);
        // The dialog has no parent to delete it, so it deletes itself when closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
        if (request.imagesOnly)
            dialog->setMimeTypeFilters({QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                        QStringLiteral("image/gif"), QStringLiteral("image/webp"),
                                        QStringLiteral("image/bmp"), QStringLiteral("image/svg+xml")});
        // Above the panel that asked, which stays on top of other windows.
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        // The lambda is const and cannot change its captures; the shared pointer lets it empty the
        // function it points to.
        auto once = std::make_shared<std::function<void(const QList<QUrl> &)>>(std::move(answer));
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, once](int result) {
            if (!*once)
                return;
            // Moved out and cleared before the call, so a second finished signal, even one raised
            // during the callback, returns early.
            auto call = std::move(*once);
            *once = nullptr;
            call(result == QDialog::Accepted ? dialog->selectedUrls() : QList<QUrl>());
        });
        dialog->open();
        dialog->raise();
        dialog->activateWindow();
    }
};

} // namespace

FileChooser &FileChooser::desktop()
{
    // Created on first use and shared by callers; it has no fields, so requests do not affect each
    // other.
    static DialogFileChooser chooser;
    return chooser;
}
