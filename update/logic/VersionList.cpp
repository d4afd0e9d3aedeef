#include "update/logic/VersionList.h"

#include "platform/IniFile.h"

#include <QFile>
#include <sodium.h>

namespace update {

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Item n (from 1) of a ';'-separated entry, trimmed; empty when missing.
QString item(const QString& entry, int n) { return entry.section(u';', n - 1, n - 1).trimmed(); }

bool readEntry(const QString& entry, bool addFile, TFileInfo& out) {
    const QString path = SafeRelativePath(item(entry, 1));
    if (path.isEmpty())
        return false;
    const qsizetype slash = path.lastIndexOf(u'/');
    out.SubDir = slash < 0 ? QString() : path.left(slash);
    out.FileName = path.mid(slash + 1);
    out.DateText = item(entry, 2);
    out.SizeText = item(entry, 3);
    const QString digest = item(entry, 4);
    if (!digest.isEmpty()) {
        out.Sha256 = QByteArray::fromHex(digest.toLatin1());
        if (digest.size() != 64 || out.Sha256.size() != 32)
            return false;
    }
    out.UpToDate = addFile;
    out.AddFile = addFile;
    return true;
}

void readSection(const platform::IniFile& ini, const QString& section, bool addFile, VersionList& list) {
    const int count = qBound(0, ini.readInteger(section, QStringLiteral("FileCount"), 0), MaxListEntries);
    for (int i = 1; i <= count; ++i) {
        const QString entry = ini.readString(section, QStringLiteral("FileName[%1]").arg(i));
        TFileInfo file;
        if (readEntry(entry, addFile, file))
            list.Files << file;
        else
            list.Refused << entry;
    }
}

} // namespace

SpecialFile specialFile(const TFileInfo& file) {
    if (file.FileName.compare(ProgramFileName, Qt::CaseInsensitive) == 0)
        return SpecialFile::Program;
    if (file.FileName.compare(DatabaseFileName, Qt::CaseInsensitive) == 0)
        return SpecialFile::Database;
    if (file.FileName.compare(SettingsFileName, Qt::CaseInsensitive) == 0)
        return SpecialFile::Settings;
    return SpecialFile::None;
}

QString SafeRelativePath(const QString& path) {
    if (path.isEmpty() || path.size() > 255 || path.startsWith(u'/') || path.startsWith(u'\\') || path.contains(u':'))
        return {};
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return {};
    QString normal = path;
    normal.replace(u'\\', u'/');
    const QStringList parts = normal.split(u'/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == u"." || part == u"..")
            return {};
    return normal;
}

VersionList ParseVersionList(const QByteArray& text) {
    const platform::IniFile ini = platform::IniFile::fromText(text);
    VersionList list;
    readSection(ini, QStringLiteral("FileInfo"), false, list);
    readSection(ini, QStringLiteral("AddFile"), true, list);
    list.IniFileVersion = ini.readString(QStringLiteral("FileVersion"), QStringLiteral("IniFileVersion"));
    const int kept = qBound(0, ini.readInteger(QStringLiteral("VersionInfo"), QStringLiteral("InfoCount"), 0),
                            MaxListEntries);
    for (int i = 1; i <= kept; ++i) {
        const QString entry = ini.readString(QStringLiteral("VersionInfo"), QStringLiteral("InfoString[%1]").arg(i));
        list.KeptValues << TVersionInfo{item(entry, 1), item(entry, 2), QString()};
    }
    return list;
}

bool VerifyListSignature(const QByteArray& list, const QByteArray& signatureText, const QByteArray& publicKey) {
    if (!sodiumReady() || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    const QByteArray signature = QByteArray::fromBase64(signatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (signature.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(list.constData()),
                                       static_cast<unsigned long long>(list.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

QByteArray BuiltInPublicKey() {
    // Set by the build (KVS_UPDATE_PUBLIC_KEY): the key of the machine that signs the lists.
    return QByteArray::fromHex(KVS_UPDATE_PUBLIC_KEY);
}

QByteArray Sha256(const QByteArray& data) {
    QByteArray out(crypto_hash_sha256_BYTES, '\0');
    if (!sodiumReady())
        return {};
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(out.data()),
                       reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<unsigned long long>(data.size()));
    return out;
}

QByteArray Sha256OfFile(const QString& fileName) {
    QFile f(fileName);
    if (!sodiumReady() || !f.open(QIODevice::ReadOnly))
        return {};
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    while (!f.atEnd()) {
        const QByteArray piece = f.read(1 << 16);
        if (piece.isEmpty() && f.error() != QFileDevice::NoError)
            return {};
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(piece.constData()),
                                  static_cast<unsigned long long>(piece.size()));
    }
    QByteArray out(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256_final(&state, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

} // namespace update
