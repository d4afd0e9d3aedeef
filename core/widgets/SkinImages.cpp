#include "core/widgets/SkinImages.h"

#include "core/CommonUnit.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <cstring>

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

namespace {

// Little-endian fields of the file's headers.
quint32 le32(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24; }
quint16 le16(const uchar* p) { return quint16(p[0] | p[1] << 8); }

// The uncompressed 24-bit case; a null image for anything else.
QImage decodeBitmap24(const uchar* data, qint64 size) {
    constexpr qint64 kFileHeader = 14, kInfoHeader = 40;
    if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M')
        return QImage();
    const uchar* info = data + kFileHeader;
    const qint64 offset = le32(data + 10);
    const qint32 width = qint32(le32(info + 4)), height = qint32(le32(info + 8));
    if (le32(info) != kInfoHeader || le16(info + 12) != 1 || le16(info + 14) != 24 || le32(info + 16) != 0)
        return QImage();
    if (width <= 0 || height == 0 || height == INT32_MIN || width > 32767 || qAbs(height) > 32767)
        return QImage();
    const qint64 rows = qAbs(height), stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (offset < kFileHeader + kInfoHeader || offset + stride * rows > size)
        return QImage();
    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    for (qint64 y = 0; y < rows; ++y) {
        // Rows are stored from the bottom up unless the height is negative.
        const uchar* src = data + offset + stride * (height > 0 ? rows - 1 - y : y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qint32 x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    image.setDotsPerMeterX(qint32(le32(info + 24)));
    image.setDotsPerMeterY(qint32(le32(info + 28)));
    return image;
}

} // namespace

QImage ReadBitmapPicture(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        if (const uchar* data = file.map(0, file.size())) {
            QImage image = decodeBitmap24(data, file.size());
            if (!image.isNull())
                return image;
        }
    }
    return QImage(path);
}
