/*
 * Fetches picture bytes from a URL or a local file under one size limit, and decodes them under a
 * limit on each side. A download collects its body as data arrives and reports once, when the
 * reply finishes. The decoding step is separate for downloads, while the file reader runs it
 * itself.
 */
#include "music/artwork_fetcher.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

ArtworkFetcher::ArtworkFetcher(int timeoutMs, QObject *parent)
    : QObject(parent), m_net(new QNetworkAccessManager(this)), m_timeoutMs(timeoutMs)
{
}

void ArtworkFetcher::get(const QUrl &url, std::function<void(std::optional<QByteArray>)> done)
{
    QNetworkRequest request(url);
    // Limits the time without any transfer, not the whole download: each arriving piece of data
    // starts it anew.
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_net->get(request);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLarge] {
        if (*tooLarge)
            return;
        if (body->size() + reply->bytesAvailable() > maxBodyBytes) {
            *tooLarge = true;
            reply->abort();
            return;
        }
        body->append(reply->readAll());
    });
    connect(reply, &QNetworkReply::finished, this, [reply, body, tooLarge, done = std::move(done)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (*tooLarge || reply->error() != QNetworkReply::NoError || status != 200) {
            done(std::nullopt);
            return;
        }
        const QByteArray rest = reply->readAll();
        // Bytes still unread at the end count too. A body of exactly 5242880 bytes passes, one
        // more byte does not.
        if (body->size() + rest.size() > maxBodyBytes) {
            done(std::nullopt);
            return;
        }
        body->append(rest);
        done(*body);
    });
}

std::optional<QImage> ArtworkFetcher::decode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // An invalid size, as from data in no known format, is refused along with a side above 4096.
    const QSize size = reader.size();
    // The header's size is checked before any pixel is decoded.
    if (!size.isValid() || size.width() > maxImageSide || size.height() > maxImageSide)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> ArtworkFetcher::readFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBodyBytes)
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Bounds the read even if the file grew after the size check.
    return decode(f.read(maxBodyBytes + 1));
}
