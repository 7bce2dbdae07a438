#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Downloads for the artwork: plain GETs whose answer counts only with
// status 200, bodies cut off past a size, a transfer time-out, and images
// decoded only up to a pixel size.
class ArtworkFetcher : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 maxBodyBytes = 5 * 1024 * 1024;
    static constexpr int maxImageSide = 4096;
    static constexpr int defaultTimeoutMs = 10000;

    explicit ArtworkFetcher(int timeoutMs = defaultTimeoutMs, QObject *parent = nullptr);

    // Calls done later with the body of a 200 answer, or nothing.
    void get(const QUrl &url, std::function<void(std::optional<QByteArray>)> done);
    // The image in data, or none when it is no image or too large to decode.
    static std::optional<QImage> decode(const QByteArray &data);
    // A local picture the player named: a regular file, not too large.
    static std::optional<QImage> readFile(const QString &path);

private:
    QNetworkAccessManager *m_net;
    int m_timeoutMs;
};
