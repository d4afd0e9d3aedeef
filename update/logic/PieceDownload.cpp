/*
 * Downloads one file through UpdateHttp. A HEAD request gives the length, then a loop asks for
 * ranged pieces, checks each reply's status, Content-Range and size against the request, and
 * appends the kept bytes to a FileWriter. Every failure after the file is opened goes through
 * failed, which discards the partial file. Cancellation is polled, and progress reported, between
 * pieces.
 */
#include "update/logic/PieceDownload.h"

#include "update/logic/UpdateHttp.h"

#include "platform/FileReason.h"
#include "platform/FileWriter.h"

namespace update {

namespace {

// "bytes first-last/total" as a server states the piece it sends.
bool contentRangeMatches(const QByteArray& header, qint64 first, qint64 last, qint64 total) {
    return header.trimmed() == QStringLiteral("bytes %1-%2/%3").arg(first).arg(last).arg(total).toLatin1();
}

// This is the end sent in the Range header: position + PieceSize, or the length when fewer than
// PieceSize bytes remain. Ranges are inclusive, so a full piece asks for PieceSize + 1 bytes; for
// example, at position 0 of a 5000-byte file the range is bytes=0-2048.
qint64 pieceEnd(qint64 position, qint64 length) {
    return length - position < PieceSize ? length : position + PieceSize;
}

PieceDownloadResult failed(platform::FileWriter& file, const QString& error, bool cancelled = false) {
    file.discard();
    return {false, cancelled, error};
}

} // namespace

QByteArray PieceRange(qint64 position, qint64 length) {
    return QStringLiteral("bytes=%1-%2").arg(position).arg(pieceEnd(position, length)).toLatin1();
}

PieceDownloadResult DownloadInPieces(UpdateHttp& http, const QUrl& url, const QString& fileName,
                                     const std::function<bool()>& cancelled,
                                     const std::function<void(qint64, qint64)>& progress, qint64 signedLength,
                                     const QString& shownAs) {
    const QString shown = shownAs.isEmpty() ? fileName : shownAs;
    platform::FileWriter file;
    QString error;
    if (!file.open(fileName, &error))
        return {false, false, platform::FileReason(shown, error)};

    const HttpReply head = http.head(url);
    if (!head.ok || head.status != 200)
        return failed(file, QStringLiteral("HEAD %1: %2").arg(url.path(), head.ok ? QString::number(head.status) : head.error));
    bool hasLength = false;
    const qint64 length = head.header("Content-Length").trimmed().toLongLong(&hasLength);
    if (!hasLength || length < 0)   // without a length there is nothing to check the pieces against
        return failed(file, QStringLiteral("HEAD %1: no length").arg(url.path()));
    // A negative signedLength skips this check.
    if (signedLength >= 0 && length != signedLength)
        return failed(file, QStringLiteral("%1: the server offers %2 bytes, the list names %3")
                                .arg(url.path()).arg(length).arg(signedLength));

    qint64 position = 0;
    if (progress)
        progress(position, length);
    while (position < length) {
        if (cancelled && cancelled())
            return failed(file, QStringLiteral("cancelled"), true);
        const QByteArray range = PieceRange(position, length);
        // Only PieceSize bytes are kept per piece, so the extra byte asked for comes again as the
        // first byte of the next piece.
        const qint64 keep = qMin(PieceSize, length - position);
        // No answer may be longer than the whole file: a server ignoring the range sends just that.
        const HttpReply piece = http.get(url, range, length);
        if (!piece.ok)
            return failed(file, QStringLiteral("GET %1 %2: %3").arg(url.path(), QString::fromLatin1(range), piece.error));
        QByteArray kept;
        if (piece.status == 206) {
            // This is the last byte the server should send. For example, length 5000 at position
            // 4096 gives end 5000 and last 4999, so exactly 904 bytes must arrive, and all of them
            // are kept.
            const qint64 last = qMin(pieceEnd(position, length), length - 1);
            if (!contentRangeMatches(piece.header("Content-Range"), position, last, length) ||
                piece.body.size() != last - position + 1)
                return failed(file, QStringLiteral("GET %1 %2: the server sent another piece").arg(url.path(), QString::fromLatin1(range)));
            kept = piece.body.left(keep);
            position += keep;
        } else if (piece.status == 200 && piece.body.size() == length) {
            // A server that ignores ranges sends the whole file: take what has not been kept yet.
            kept = piece.body.mid(position);
            // The whole file arrived in one reply, so the loop ends after this write.
            position = length;
        } else {
            return failed(file, QStringLiteral("GET %1 %2: status %3, %4 bytes")
                                    .arg(url.path(), QString::fromLatin1(range)).arg(piece.status).arg(piece.body.size()));
        }
        if (!file.write(kept, &error))
            return failed(file, platform::FileReason(shown, error));
        if (progress)
            progress(position, length);
    }
    // A zero-length file skips the loop and is finished empty.
    if (!file.finish(&error))
        return failed(file, platform::FileReason(shown, error));
    return {true, false, {}};
}

} // namespace update
