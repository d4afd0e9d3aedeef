#include "core/widgets/SkinImages.h"

#include "core/CommonUnit.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

QString SkinImagePath(const QString& name) {
    return AppPath + QStringLiteral("img/") + name + QStringLiteral(".png");
}

QPixmap ReadSkinImage(const QString& name) {
    const QString path = SkinImagePath(name);
    // The decoded picture goes over as a temporary, so the pixmap converts it in place: the artwork
    // carries an alpha channel it does not use, and copying the large pictures (button panel,
    // splash) into a second buffer costs several milliseconds of start-up.
    // The large opaque pictures read at start-up ship as PPM instead: no inflating, and rows already
    // in the pixmap's opaque format.
    const bool png = QFileInfo::exists(path);
    QImageReader reader(png ? path : path.chopped(3) + QStringLiteral("ppm"), png ? "PNG" : "PPM");
    return QPixmap::fromImage(reader.read());
}

QPixmap LoadSkinImage(const QString& name) {
    // Every skin button loads three pictures; the main window alone has more than fifty buttons.
    // Keyed by the full path, so a changed AppPath never serves a stale picture.
    static QHash<QString, QPixmap> cache;
    const QString path = SkinImagePath(name);
    if (auto it = cache.constFind(path); it != cache.constEnd())
        return it.value();
    const QPixmap pixmap = ReadSkinImage(name);
    if (!pixmap.isNull())
        cache.insert(path, pixmap);   // a missing file is looked for again next time
    return pixmap;
}
