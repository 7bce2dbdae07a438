#include "mascot/nubbo_costume_figure.h"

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
    // A missing picture is remembered too: the canvases ask every frame.
    if (!img.isNull())
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    imageCache().insert(id, img);
    return img;
}

std::uint32_t nubboCostumeHash(const QString &s)
{
    std::uint32_t h = 0;
    const QByteArray bytes = s.toUtf8();
    for (char c : bytes)
        h = h * 31u + static_cast<std::uint8_t>(c);
    return h;
}

NubboCostumePose nubboCostumePose(double t, BotState state, std::uint32_t seed, bool moving)
{
    NubboCostumePose p;
    if (!moving || !std::isfinite(t))
        return p;
    // A gentle idle sway, phase-shifted per costume so costumes do not move in step.
    const double phase = (seed % 1000) / 1000.0 * 2 * M_PI;
    const double speed = state == BotState::sleeping ? 0.5 : 1.0;
    const double breath = std::sin(2 * M_PI * 0.9 * speed * t + phase);
    p.dy = 0.012 * breath;
    p.rot = 0.025 * std::sin(2 * M_PI * 0.45 * speed * t + phase);
    p.sy = 1 + 0.015 * breath;
    p.sx = 1 - 0.0075 * breath;
    p.shadow = 1 - 0.0045 * breath;
    p.happy = state == BotState::finished;
    return p;
}

std::optional<NubboCostumeFigure> outfitCostume(const Outfit &outfit)
{
    if (!outfit.isCostume())
        return std::nullopt;
    static const QString prefix = QStringLiteral("costume.");
    NubboCostumeFigure f;
    f.costume.id = outfit.rawValue().mid(prefix.size());
    f.name = f.costume.id.left(1).toUpper() + f.costume.id.mid(1);
    // The common face placement of the costume pictures: a square picture
    // with the eyes a little above its middle.
    f.aspect = 1.0;
    f.eyes = {{0.40, 0.42, 0.055, 0.065}, {0.60, 0.42, 0.055, 0.065}};
    return f;
}

double outfitVisibility(double morph, double presence)
{
    const double byMorph = std::clamp(1.0 - (morph - 0.3) / 0.2, 0.0, 1.0);
    const double byPresence = std::clamp(presence / 0.4, 0.0, 1.0);
    return byMorph * byPresence;
}

void drawOutfitBehindStatic(QPainter &, const Outfit &outfit, const NubboH &, double, double,
                            double, double, double, double, double morph, bool, double presence,
                            double)
{
    if (outfit.isNone() || outfit.isAutomatic() || outfitVisibility(morph, presence) < 0.005)
        return;
    // The accessory pictures come with the wardrobe.
}

void drawOutfitFrontStatic(QPainter &, const Outfit &outfit, const NubboH &, double, double,
                           double, double, double, double, double morph, bool, double presence,
                           double)
{
    if (outfit.isNone() || outfit.isAutomatic() || outfitVisibility(morph, presence) < 0.005)
        return;
}
