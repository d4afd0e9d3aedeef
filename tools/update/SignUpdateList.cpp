// Signs the update server's version list, on the machine that keeps the signing key.
//
//   kvs_update_sign keygen <secret key file>
//       makes an Ed25519 key pair, writes the secret key (readable by its owner only; an existing
//       file is never replaced) and prints the public key for the build (-DKVS_UPDATE_PUBLIC_KEY=...)
//   kvs_update_sign sign <secret key file> <update folder> [sequence] [--catalogue <catalogue file>]
//       stamps every FileName[i] entry of <update folder>/Vorsk_VERSION.ini with the SHA-256 and the
//       size in bytes of the file it names (its fourth and fifth items), sets ListSequence of section
//       FileVersion (by default one more than the list's and never below the current Unix time), and
//       writes the list and its signature Vorsk_VERSION.ini.sig beside it. With a catalogue (the
//       SQLite file the web service answers from) the section Tables is written anew: every table
//       its Version table names, with that version and the digest of its rows. The folder's
//       Release.ini is written with the same sequence: the release's floor, below which the program
//       takes no list (an entry naming it is stamped with the file as written).
#include "platform/AtomicFile.h"
#include "platform/FileReason.h"
#include "platform/FileWriter.h"
#include "update/logic/TableSync.h"
#include "update/logic/VersionList.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <sodium.h>
#include <utility>

namespace {

const QString ListName = QStringLiteral("Vorsk_VERSION.ini");

int fail(const QString& message) {
    std::fprintf(stderr, "kvs_update_sign: %s\n", message.toUtf8().constData());
    return 1;
}

QByteArray publicKeyOf(const QByteArray& secretKey) {
    return secretKey.right(crypto_sign_PUBLICKEYBYTES);   // libsodium keeps it in the secret key's second half
}

int keygen(const QString& secretFile) {
    QByteArray pk(crypto_sign_PUBLICKEYBYTES, '\0'), sk(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(pk.data()), reinterpret_cast<unsigned char*>(sk.data()));
    platform::FileWriter out;
    QString error;
    if (!out.openNewPrivate(secretFile, &error)) {
        const QString kept = error == platform::SystemReason(EEXIST) ? QStringLiteral(" (an existing key is never replaced)") : QString();
        return fail(platform::FileReason(secretFile, QStringLiteral("not written") + kept + QStringLiteral(": ") + error));
    }
    const QByteArray text = sk.toHex() + '\n';
    sodium_memzero(sk.data(), size_t(sk.size()));
    if (!out.write(text, &error) || !out.finish(&error)) {
        out.discard();   // half a key is no key, and would stand in the way of the next keygen
        return fail(platform::FileReason(secretFile, QStringLiteral("not written: ") + error));
    }
    std::printf("%s\n", pk.toHex().constData());
    return 0;
}

bool readSecretKey(const QString& secretFile, QByteArray& sk) {
    QFile in(secretFile);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    sk = QByteArray::fromHex(in.read(4 * crypto_sign_SECRETKEYBYTES).trimmed());
    return sk.size() == crypto_sign_SECRETKEYBYTES;
}

// The list's lines with every file entry stamped and the sequence set, and, when `tables` is given,
// its Tables section replaced by them; false with the reason. `release` is Release.ini as it will be
// written.
bool stamp(const QString& folder, const QByteArray& bytes, qint64 sequence, const QList<update::SignedTable>* tables,
           const QByteArray& release, QByteArray& out, QString& error) {
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    QString section;
    qsizetype sequenceSection = -1, sequenceLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const bool cr = line.endsWith(u'\r');
        const QString text = line.trimmed();
        if (text.startsWith(u'[')) {
            section = text.mid(1, text.indexOf(u']') - 1).trimmed();
            if (section.compare(update::SequenceSection, Qt::CaseInsensitive) == 0 && sequenceSection < 0)
                sequenceSection = i;
        }
        if (tables && section.compare(update::TablesSection, Qt::CaseInsensitive) == 0) {
            lines.removeAt(i--);   // written anew below
            continue;
        }
        if (text.startsWith(u'['))
            continue;
        const qsizetype eq = text.indexOf(u'=');
        if (eq <= 0 || text.startsWith(u';'))
            continue;
        const QString key = text.left(eq).trimmed();
        if (i > sequenceSection && sequenceSection >= 0 && sequenceLine < 0 &&
            section.compare(update::SequenceSection, Qt::CaseInsensitive) == 0 &&
            key.compare(update::SequenceKey, Qt::CaseInsensitive) == 0) {
            sequenceLine = i;
            continue;
        }
        const bool files = section.compare(u"FileInfo", Qt::CaseInsensitive) == 0 ||
                           section.compare(u"AddFile", Qt::CaseInsensitive) == 0;
        if (!files || !key.startsWith(u"FileName[", Qt::CaseInsensitive))
            continue;
        QStringList items = text.mid(eq + 1).split(u';');
        const QString path = update::SafeRelativePath(items.value(0).trimmed());
        if (path.isEmpty()) {
            error = key + QStringLiteral(": not a path below the program folder: ") + items.value(0);
            return false;
        }
        const QString file = folder + u'/' + path;
        const QFileInfo info(file);
        const bool isRelease = path == update::ReleaseFileName;
        const QByteArray digest = isRelease ? update::Sha256(release) : update::Sha256OfFile(file);
        if ((!isRelease && !info.isFile()) || digest.size() != 32) {
            error = key + QStringLiteral(": ") + file + QStringLiteral(" cannot be read");
            return false;
        }
        while (items.size() < 3)
            items << QString();
        items = items.mid(0, 3);
        items << QString::fromLatin1(digest.toHex()) << QString::number(isRelease ? release.size() : info.size());
        lines[i] = key + u'=' + items.join(u';') + (cr ? QStringLiteral("\r") : QString());
    }
    const QString sequenceText = update::SequenceKey + u'=' + QString::number(sequence);
    if (sequenceLine >= 0)
        lines[sequenceLine] = sequenceText + (lines[sequenceLine].endsWith(u'\r') ? QStringLiteral("\r") : QString());
    else if (sequenceSection >= 0)
        lines.insert(sequenceSection + 1, sequenceText);
    else {
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        lines << u'[' + update::SequenceSection + u']' << sequenceText << QString();
    }
    if (tables) {
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        lines << u'[' + update::TablesSection + u']' << update::TableCountKey + u'=' + QString::number(tables->size());
        for (qsizetype i = 0; i < tables->size(); ++i)
            lines << QStringLiteral("Table[%1]=%2;%3;%4")
                         .arg(i + 1)
                         .arg((*tables)[i].Name)
                         .arg((*tables)[i].Version)
                         .arg(QString::fromLatin1((*tables)[i].Sha256.toHex()));
        lines << QString();
    }
    out = lines.join(u'\n').toUtf8();
    return true;
}

int sign(const QString& secretFile, const QString& folder, const QString& sequenceArg, const QString& catalogue) {
    QByteArray sk;
    if (!readSecretKey(secretFile, sk))
        return fail(secretFile + QStringLiteral(": not a secret key made by keygen"));
    QFile in(folder + u'/' + ListName);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.fileName() + QStringLiteral(": ") + in.errorString());
    const QByteArray before = in.readAll();
    const update::VersionList old = update::ParseVersionList(before);

    qint64 sequence = qMax(old.Sequence + 1, QDateTime::currentSecsSinceEpoch());
    if (!sequenceArg.isEmpty()) {
        bool ok = false;
        sequence = sequenceArg.toLongLong(&ok);
        if (!ok || sequence < 1)
            return fail(QStringLiteral("the sequence is a whole number above 0: ") + sequenceArg);
    }
    QByteArray list;
    QString error;
    QList<update::SignedTable> tables;
    if (!catalogue.isEmpty() && !update::SignCatalogueTables(catalogue, tables, error))
        return fail(error);
    const QByteArray release = update::ReleaseFileText(sequence);
    if (!stamp(folder, before, sequence, catalogue.isEmpty() ? nullptr : &tables, release, list, error))
        return fail(error);

    // What the program will read must be what was meant: every entry checkable, nothing refused.
    const update::VersionList check = update::ParseVersionList(list);
    if (!check.Refused.isEmpty())
        return fail(QStringLiteral("the program would refuse the list: ") + check.Refused.join(QStringLiteral(" | ")));
    for (const update::TFileInfo& f : check.Files)
        if (update::Unverifiable(f))
            return fail(f.relativePath() + QStringLiteral(": no digest written (its line is not a FileName[i] entry)"));
    if (check.Sequence != sequence)
        return fail(QStringLiteral("the list's sequence number does not read back"));
    if (!catalogue.isEmpty() && check.Tables.size() != tables.size())
        return fail(QStringLiteral("the list's tables do not read back"));

    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(list.constData()), static_cast<unsigned long long>(list.size()),
                         reinterpret_cast<const unsigned char*>(sk.constData()));
    const QByteArray publicKey = publicKeyOf(sk);
    sodium_memzero(sk.data(), size_t(sk.size()));
    if (!update::VerifyListSignature(list, signature.toBase64(), publicKey))
        return fail(QStringLiteral("the signature does not check against the key's own public half"));
    const QList<std::pair<QString, QByteArray>> written{{folder + u'/' + update::ReleaseFileName, release},
                                                        {in.fileName(), list},
                                                        {in.fileName() + QStringLiteral(".sig"), signature.toBase64() + '\n'}};
    for (const auto& [file, bytes] : written)
        if (!platform::WriteFileAtomically(file, bytes, &error))
            return fail(platform::FileReason(file, error));
    std::printf("%lld files and %lld tables signed, sequence %lld, public key %s\n",
                static_cast<long long>(check.Files.size()), static_cast<long long>(check.Tables.size()),
                static_cast<long long>(sequence), publicKey.toHex().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastFileSizeLimit();
    if (sodium_init() < 0)
        return fail(QStringLiteral("libsodium could not be initialised"));
    QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    if (args.size() == 2 && args[0] == u"keygen")
        return keygen(args[1]);
    QString catalogue;
    const qsizetype option = args.indexOf(QStringLiteral("--catalogue"));
    if (option > 0 && option + 1 < args.size()) {
        catalogue = args[option + 1];
        args.remove(option, 2);
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == u"sign" && !args.contains(QStringLiteral("--catalogue")))
        return sign(args[1], args[2], args.value(3), catalogue);
    std::fprintf(stderr, "usage: kvs_update_sign keygen <secret key file>\n"
                         "       kvs_update_sign sign <secret key file> <update folder> [sequence] [--catalogue <file>]\n");
    return 2;
}
