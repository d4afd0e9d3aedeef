#pragma once
// A program folder, an update server on 127.0.0.1 serving signed version lists, and the key pair
// of the test fixture (made from a fixed seed: the program's own key is not used here).
#include "support/FakeUpdateServer.h"
#include "support/QStringPrinter.h"
#include "update/logic/TableSync.h"
#include "update/logic/UpdateRun.h"

#include "core/DataModule.h"
#include "platform/FileTimes.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sodium.h>

namespace update {
// A run's outcome by name in failure messages.
inline void PrintTo(RunOutcome outcome, std::ostream* os) {
    switch (outcome) {
    case RunOutcome::Finished: *os << "Finished"; return;
    case RunOutcome::BackToFolder: *os << "BackToFolder"; return;
    case RunOutcome::Failed: *os << "Failed"; return;
    }
    *os << "RunOutcome(" << int(outcome) << ')';
}
} // namespace update

namespace updatetest {

struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    explicit KeyPair(char seedByte = 7) {
        EXPECT_GE(sodium_init(), 0);
        const QByteArray seed(crypto_sign_SEEDBYTES, seedByte);
        crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                                 reinterpret_cast<unsigned char*>(secretKey.data()),
                                 reinterpret_cast<const unsigned char*>(seed.constData()));
    }
    QByteArray sign(const QByteArray& text) const {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(text.constData()), text.size(),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return sig.toBase64();
    }
};

inline void WriteFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(data);
}

inline QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below `folder` with its bytes.
inline QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
    }
    return out;
}

// The files made, removed or changed between two looks at a folder, sorted.
inline QStringList ChangedFiles(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    QStringList changed;
    for (const QString& name : names)
        if (before.contains(name) != after.contains(name) || before.value(name) != after.value(name))
            changed << name;
    changed.sort();
    return changed;
}

inline QByteArray Pattern(int size, char salt = 0) {
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + salt) & 0xff);
    return data;
}

// One list entry: path as the list writes it (backslash between folder and name), date, size text,
// digest and size in bytes.
struct Entry {
    QString path;
    QByteArray data;
    QString date = QStringLiteral("2026-11-02 10:15");
    bool addFile = false;
    bool withoutDigest = false;   // the fourth item (digest) left empty
    bool withoutLength = false;   // no fifth item (size in bytes)
};

// The signed entries of the catalogue's tables `names` at the versions given, as a [Tables] section.
inline QByteArray TablesSection(const QString& catalogue, const QList<QPair<QString, int>>& names) {
    TDM db(nullptr, catalogue);
    QByteArray text = "[Tables]\nTableCount=" + QByteArray::number(names.size()) + "\n";
    for (int i = 0; i < names.size(); ++i) {
        QueryRows rows;
        EXPECT_TRUE(db.QueryToData(QStringLiteral("SELECT * FROM ") + names[i].first, {}, rows)) << names[i].first.toStdString();
        text += "Table[" + QByteArray::number(i + 1) + "]=" + names[i].first.toUtf8() + ';' +
                QByteArray::number(names[i].second) + ';' + update::TableDigest(rows.columns, rows.rows).toHex() + '\n';
    }
    return text;
}

class UpdateServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path();
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/data")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/data/VorskData.db"), folder + QStringLiteral("/data/VorskData.db")));
        QFile::setPermissions(folder + QStringLiteral("/data/VorskData.db"), QFile::ReadOwner | QFile::WriteOwner);
        WriteFile(folder + QStringLiteral("/AppSet.ini"), "[System]\nIniFileVersion=5\nDefaultLanguage=German\n");
        settings.UrlInfo.Url = server.base();
        settings.FilePath = QStringLiteral("KVSUpdate");
    }

    // Serves the files and a list naming them; signs it with `signer` (the fixture's key by default).
    // Each list carries the next sequence number, unless `sequenceNumber` names one.
    QByteArray Publish(const QList<Entry>& entries, const QByteArray& extra = {}, const KeyPair* signer = nullptr,
                       qint64 sequenceNumber = -1) {
        QByteArray list = "[FileInfo]\n";
        QByteArray add = "[AddFile]\n";
        int files = 0, adds = 0;
        for (const Entry& e : entries) {
            QByteArray line = e.path.toUtf8() + ';' + e.date.toUtf8() + ';' + QByteArray::number(e.data.size()) + " B";
            if (!e.withoutDigest || !e.withoutLength)
                line += ';' + (e.withoutDigest ? QByteArray() : update::Sha256(e.data).toHex());
            if (!e.withoutLength)
                line += ';' + QByteArray::number(e.data.size());
            line += '\n';
            if (e.addFile)
                add += "FileName[" + QByteArray::number(++adds) + "]=" + line;
            else
                list += "FileName[" + QByteArray::number(++files) + "]=" + line;
            server.setFile(QStringLiteral("KVSUpdate/") + QString(e.path).replace(u'\\', u'/'), e.data);
        }
        list += "FileCount=" + QByteArray::number(files) + "\n" + add + "FileCount=" + QByteArray::number(adds) + "\n";
        sequence = sequenceNumber >= 0 ? sequenceNumber : sequence + 1;
        const QByteArray sequenceLine = "ListSequence=" + QByteArray::number(sequence) + '\n';
        if (extra.contains("[FileVersion]\n"))
            list += QByteArray(extra).replace("[FileVersion]\n", "[FileVersion]\n" + sequenceLine);
        else
            list += extra + "[FileVersion]\n" + sequenceLine;
        server.setFile(QStringLiteral("KVSUpdate/Vorsk_VERSION.ini"), list);
        server.setFile(QStringLiteral("KVSUpdate/Vorsk_VERSION.ini.sig"), (signer ? *signer : keys).sign(list));
        return list;
    }

    update::RunHooks Hooks() {
        update::RunHooks h;
        h.message = [this](const QString& id, platform::MsgKind, unsigned, int arg) {
            messages << (arg >= 0 ? id + QStringLiteral(":%1").arg(arg) : id);
            return answers.isEmpty() ? int(platform::mrYes) : answers.takeFirst();
        };
        h.askProxy = [this](update::TUrlInfo&) {
            messages << QStringLiteral("proxy dialog");
            return false;
        };
        return h;
    }

    update::RunOutcome Run(update::RunHooks hooks, TDM* dm = nullptr, bool* pending = nullptr) {
        update::UpdateRun run(folder, settings, dm, std::move(hooks));
        run.PublicKey = keys.publicKey;
        run.Http.timeoutMs = 2000;
        const update::RunOutcome outcome = run.Run();
        lastError = run.LastError;
        recorded = run.SequenceRecordedIn;
        replaced = run.Replaced;
        if (pending)
            *pending = run.UpdatePending;
        return outcome;
    }

    QStringList FileRequests() const {
        QStringList out;
        for (const QString& l : server.log)
            if (!l.contains(QStringLiteral("Vorsk_VERSION")) && !l.contains(QStringLiteral("VorskWebService")))
                out << l;
        return out;
    }

    // FileRequests told one line per file ("<path>: <n> requests"), in the order first asked for: a
    // catalogue fetched in some 700 pieces is one line of a failure message, not 700.
    QStringList FileRequestsPerFile() const {
        QStringList paths;
        QMap<QString, int> count;
        for (const QString& request : FileRequests()) {
            const QString path = request.section(u' ', 1, 1);
            if (!count.contains(path))
                paths << path;
            ++count[path];
        }
        QStringList out;
        for (const QString& path : paths)
            out << QStringLiteral("%1: %2 requests").arg(path).arg(count.value(path));
        return out;
    }

    QTemporaryDir dir;
    QString folder;
    FakeUpdateServer server;
    KeyPair keys;
    update::UpdateSettings settings;
    QStringList messages;
    QList<int> answers;
    QString lastError;
    QStringList recorded;   // where the last run recorded the list's sequence
    QStringList replaced;   // of the last run
    qint64 sequence = 0;   // of the last list published
};

} // namespace updatetest
