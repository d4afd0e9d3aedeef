#pragma once
// One file fetched as the update server expects it: HEAD for the length, then ranged GETs in pieces
// of 2048 bytes, each checked against what was asked, written straight to the staging file.
#include <QString>
#include <QUrl>
#include <functional>

namespace update {

class UpdateHttp;

constexpr qint64 PieceSize = 2048;

struct PieceDownloadResult {
    bool ok = false;
    bool cancelled = false;
    QString error;
};

// The Range header of the piece starting at `position` of a file of `length` bytes. The end is the
// one the server has always been sent (position + 2048, or the length for the last piece); ranges
// are inclusive, so a full piece asks one byte more than it keeps.
QByteArray PieceRange(qint64 position, qint64 length);

// Fetches url into fileName (replaced). `cancelled` is asked before each piece; `progress` gets the
// position after each piece. With `signedLength` not negative, a file whose HEAD announces another
// length is refused before any piece is asked for, and no answer may carry more than that length.
// On any failure the file is removed. A write that fails is told of `shownAs` when given: a staged
// copy goes by the file it is fetched for, the one the user knows.
PieceDownloadResult DownloadInPieces(UpdateHttp& http, const QUrl& url, const QString& fileName,
                                     const std::function<bool()>& cancelled,
                                     const std::function<void(qint64 position, qint64 length)>& progress,
                                     qint64 signedLength = -1, const QString& shownAs = {});

} // namespace update
