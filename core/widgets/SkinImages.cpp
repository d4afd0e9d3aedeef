#include "core/widgets/SkinImages.h"

#include "core/CommonUnit.h"
#include "core/FormServices.h"
#include "platform/ApplicationWorkers.h"
#include "platform/FileTimes.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

QString SkinImagePath(const QString& name) {
    return AppPath + QStringLiteral("img/") + name + QStringLiteral(".png");
}

namespace {

// The file a picture is read from: the PNG, else the PPM of the same name.
QString pictureFile(const QString& pngPath, bool* png) {
    *png = QFileInfo::exists(pngPath);
    return *png ? pngPath : pngPath.chopped(3) + QStringLiteral("ppm");
}

QImage readPicture(const QString& file, bool png) {
    QBuffer bytes;
    bytes.setData(ReadPictureFile(file));
    if (bytes.data().isEmpty() || !bytes.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&bytes, png ? "PNG" : "PPM");
    // The format is known: with detection on, Qt loads every image plugin to ask whether it reads
    // this one too, some of them with libraries of their own.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Pictures read ahead on a worker thread (PrefetchSkinImages), by the full path of their PNG name.
// The main thread takes a picture the worker has read, waits for one it is reading, and reads one
// it has not reached yet itself (the worker then skips it), so neither waits for the other's order.
struct ReadAhead {
    enum class State { Queued, Reading, Done, Taken };
    struct Entry {
        State state = State::Queued;
        QString file;   // the file read, with its identity while it was read
        bool identified = false;
        platform::FileIdentity identity;
        QImage image;
    };
    std::mutex mutex;
    std::condition_variable done;
    std::unordered_map<QString, Entry> entries;
    std::vector<QString> order;
    std::future<void> worker;
    bool stopping = false;   // the worker reads no further picture (the one it is reading it finishes)

    void run() {
        for (const QString& path : order) {
            Entry* e = nullptr;
            {
                std::lock_guard lock(mutex);
                if (stopping)
                    return;
                e = &entries[path];
                if (e->state != State::Queued)
                    continue;
                e->state = State::Reading;
            }
            bool png = false;
            const QString file = pictureFile(path, &png);
            platform::FileIdentity before, after;
            const bool statBefore = platform::identityOf(file, before);
            QImage image = readPicture(file, png);
            const bool identified = statBefore && platform::identityOf(file, after) && before == after;
            {
                std::lock_guard lock(mutex);
                e->file = file;
                e->identified = identified;
                e->identity = before;
                e->image = std::move(image);
                e->state = State::Done;
            }
            done.notify_all();
        }
    }

    // The picture read ahead for path, if the worker read it and the file is still the one it read.
    std::optional<QImage> take(const QString& path) {
        std::unique_lock lock(mutex);
        auto it = entries.find(path);
        if (it == entries.end() || it->second.state == State::Taken)
            return std::nullopt;
        Entry& e = it->second;
        if (e.state == State::Queued) {
            e.state = State::Taken;
            return std::nullopt;
        }
        done.wait(lock, [&e] { return e.state == State::Done; });
        e.state = State::Taken;
        Entry taken = std::move(e);
        lock.unlock();
        bool png = false;
        platform::FileIdentity now;
        if (!taken.identified || pictureFile(path, &png) != taken.file || !platform::identityOf(taken.file, now) ||
            !(now == taken.identity))
            return std::nullopt;
        return std::move(taken.image);
    }
};

ReadAhead& readAhead() {
    static ReadAhead r;
    return r;
}

} // namespace

void WaitForSkinImagePrefetch() {
    if (ReadAhead& r = readAhead(); r.worker.valid())
        r.worker.wait();
}

void StopSkinImagePrefetch() {
    ReadAhead& r = readAhead();
    if (!r.worker.valid())
        return;
    {
        std::lock_guard lock(r.mutex);
        r.stopping = true;
    }
    r.worker.wait();
}

void PrefetchSkinImages(const QStringList& names) {
    ReadAhead& r = readAhead();
    StopSkinImagePrefetch();   // pictures read ahead before and not asked for are dropped
    r.entries.clear();
    r.order.clear();
    r.stopping = false;
    for (const QString& name : names) {
        const QString path = SkinImagePath(name);
        if (r.entries.emplace(path, ReadAhead::Entry()).second)
            r.order.push_back(path);
    }
    r.worker = std::async(std::launch::async, [&r] { r.run(); });
    platform::FinishWithApplication(StopSkinImagePrefetch);
}

QPixmap ReadSkinImage(const QString& name) {
    const QString path = SkinImagePath(name);
    // The decoded picture goes over as a temporary, so the pixmap converts it in place: the artwork
    // carries an alpha channel it does not use, and copying the large pictures (button panel,
    // splash) into a second buffer costs several milliseconds of start-up.
    // The large opaque pictures read at start-up ship as PPM instead: no inflating, and rows already
    // in the pixmap's opaque format.
    if (std::optional<QImage> ahead = readAhead().take(path))
        return QPixmap::fromImage(std::move(*ahead));
    bool png = false;
    const QString file = pictureFile(path, &png);
    return QPixmap::fromImage(readPicture(file, png));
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
    // Read, not mapped: a file rewritten in place while a worker decodes a mapping of it would end the
    // program (SIGBUS) instead of giving the old or the new picture.
    const QByteArray data = ReadPictureFile(path);
    if (data.isEmpty())
        return QImage();
    if (QImage image = decodeBitmap24(reinterpret_cast<const uchar*>(data.constData()), data.size()); !image.isNull())
        return image;
    QBuffer other;
    other.setData(data);
    return other.open(QIODevice::ReadOnly) ? DecodePicture(&other) : QImage();
}
