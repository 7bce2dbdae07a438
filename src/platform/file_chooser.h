#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Asks the user for files without blocking; the answer comes once, on the
// main thread: the chosen files, or none when the user cancels.
class FileChooser
{
public:
    struct Request
    {
        QString title;
        QString acceptLabel;
        bool multiple = false;
        bool imagesOnly = false;
    };

    virtual ~FileChooser() = default;
    virtual void choose(const Request &request, std::function<void(const QList<QUrl> &)> answer) = 0;

    // The desktop's file dialog.
    static FileChooser &desktop();
};

// Answers every request with the files it is given, at once; keeps the requests.
class FakeFileChooser : public FileChooser
{
public:
    void choose(const Request &request, std::function<void(const QList<QUrl> &)> answer) override
    {
        requests.append(request);
        answer(answerWith);
    }
    QList<QUrl> answerWith;
    QList<Request> requests;
};
