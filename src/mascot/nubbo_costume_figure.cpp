#include "mascot/nubbo_costume_figure.h"

#include "mascot/costume_artwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

std::mutex &imageMutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, QImage> &imageCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString defaultFolder()
{
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    return app + QStringLiteral("/resources");
}

} // namespace

void setNubboCostumeFolder(const QString &folder)
{
    std::lock_guard lock(imageMutex());
    folderOverride() = folder;
    imageCache().clear();
}

QString nubboCostumeFolder()
{
    std::lock_guard lock(imageMutex());
    return folderOverride().isEmpty() ? defaultFolder() : folderOverride();
}

QImage nubboCostumeImage(const QString &id)
{
    std::lock_guard lock(imageMutex());
    auto it = imageCache().constFind(id);
    if (it != imageCache().constEnd())
        return *it;
    // Ids come from the outfit table; keep any path out of them all the same.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1String("..")))
        return QImage();
    const QString folder = folderOverride().isEmpty() ? defaultFolder() : folderOverride();
    const QString path = folder + QStringLiteral("/costumes/") + id + QStringLiteral(".png");
    // A reader given a missing file tries every image format's suffix, and
    // loads every image plugin to know them.
    QImage img;
    if (QFileInfo::exists(path))
        img = QImageReader(path, "png").read();
    // Without an installed picture the costume is drawn by the program;
    // either is remembered: the canvases ask every frame.
    if (img.isNull())
        img = drawnCostumePicture(id);
    if (!img.isNull())
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    imageCache().insert(id, img);
    return img;
}

std::optional<NubboCostumeFigure> outfitCostume(const Outfit &outfit)
{
    const auto costume = outfit.costume();
    if (!costume)
        return std::nullopt;
    NubboCostumeFigure f;
    f.costume = *costume;
    f.name = costume->name;
    f.aspect = costume->aspect;
    f.eyes = costume->eyes;
    return f;
}
