// The version list's reader on any bytes: what it keeps must be safe to use as a path below the
// program folder, every kept table name one the catalogue may hold, and every kept digest a whole
// SHA-256.
#include "fuzz/FuzzSupport.h"

#include "update/logic/TableSync.h"
#include "update/logic/VersionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const update::VersionList list = update::ParseVersionList(bytes);
    if (list.Files.size() + list.Refused.size() > 2 * update::MaxListEntries)
        fuzz::Fail("more entries than the limit");
    for (const update::TFileInfo& f : list.Files) {
        const QString path = f.relativePath();
        if (update::SafeRelativePath(path) != path)
            fuzz::Fail("an unsafe path was kept");
        if (path.split(u'/').contains(QStringLiteral("..")) || path.startsWith(u'/'))
            fuzz::Fail("a path leaves the program folder");
        if (!f.Sha256.isEmpty() && f.Sha256.size() != 32)
            fuzz::Fail("a digest of the wrong size");
    }
    for (const update::SignedTable& t : list.Tables) {
        if (!update::ValidIdentifier(t.Name))
            fuzz::Fail("a table name the catalogue cannot hold was kept");
        if (t.Sha256.size() != 32)
            fuzz::Fail("a table digest of the wrong size");
    }
    // The signature check must refuse these bytes as they stand (no key signed them).
    if (update::VerifyListSignature(bytes, bytes, QByteArray(32, '\x01')))
        fuzz::Fail("bytes verified against a key that signed nothing");
    return 0;
}
