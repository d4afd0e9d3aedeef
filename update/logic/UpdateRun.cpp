#include "update/logic/UpdateRun.h"

#include "core/DataModule.h"
#include "platform/AtomicFile.h"
#include "platform/FileTimes.h"
#include "platform/IniFile.h"
#include "update/logic/PieceDownload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QProcess>
#include <QStorageInfo>
#include <cstdio>
#include <optional>

namespace update {

namespace {

const QStringList UserTables{QStringLiteral("CommonValue"), QStringLiteral("UnitSchemeMaster"),
                             QStringLiteral("UnitSchemeDetail")};

QString join(const QString& folder, const QString& relative) { return folder + u'/' + relative; }

// Replaces `to` by `from` in one step.
bool replaceFile(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QStringList columnsOf(TDM& db, const QString& schema, const QString& table) {
    QueryRows info;
    QStringList names;
    if (db.QueryToData(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, QuoteIdentifier(table)), {}, info))
        for (int r = 0; r < info.rows.size(); ++r)
            names << info.value(r, QStringLiteral("name")).toString();
    return names;
}

} // namespace

bool IsOffline() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    const auto* info = QNetworkInformation::instance();
    return info && info->reachability() == QNetworkInformation::Reachability::Disconnected;
}

bool IsLocalFixedFolder(const QString& folder) {
    static const QStringList remote{"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "davfs", "fuse.davfs2"};
    const QStorageInfo storage(folder);
    return QFileInfo(folder).isDir() && storage.isValid() && storage.isReady() && !storage.isReadOnly() &&
           !remote.contains(QString::fromLatin1(storage.fileSystemType()));
}

int CompareFiles(const QString& folder, QList<TFileInfo>& files, int downloadModle, int tablesToSync,
                 const QString& listIniVersion, const QString& localIniVersion) {
    int present = 0, current = 0;
    for (TFileInfo& f : files) {
        const QString path = join(folder, f.relativePath());
        const SpecialFile kind = specialFile(f);
        if (!QFileInfo::exists(path)) {
            if (f.UpToDate) {   // a file fetched only when missing
                f.UpToDate = false;
                ++present;
            }
            continue;
        }
        ++present;
        if (kind == SpecialFile::Database && downloadModle != 0) {
            ++current;
            if (tablesToSync < 1)
                f.UpToDate = true;
        } else if (kind == SpecialFile::Settings) {
            if (listIniVersion == localIniVersion) {
                f.UpToDate = true;
                ++current;
            }
        } else if (platform::fileStamp(path) == f.DateText) {
            f.UpToDate = true;
            ++current;
        }
    }
    if (present != files.size())
        return -1;
    return current == files.size() ? 0 : 1;
}

bool CarryUserTables(const QString& from, const QString& into, QString* error) {
    TDM db(nullptr, into);
    if (!db.connected()) {
        if (error)
            *error = QStringLiteral("new catalogue unreadable");
        return false;
    }
    try {
        db.Execute(QStringLiteral("ATTACH DATABASE ? AS old"), {from});
        db.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        for (const QString& table : UserTables) {
            const QStringList newColumns = columnsOf(db, QStringLiteral("main"), table);
            const QStringList oldColumns = columnsOf(db, QStringLiteral("old"), table);
            QStringList common;
            for (const QString& c : newColumns)
                if (oldColumns.contains(c, Qt::CaseInsensitive))
                    common << QuoteIdentifier(c);
            if (common.isEmpty())
                continue;
            const QString list = common.join(u',');
            db.Execute(QStringLiteral("DELETE FROM main.") + QuoteIdentifier(table));
            db.Execute(QStringLiteral("INSERT INTO main.%1(%2) SELECT %2 FROM old.%1").arg(QuoteIdentifier(table), list));
        }
        db.Execute(QStringLiteral("COMMIT"));
        db.Disconnect();
    } catch (const DatabaseError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool StaysInside(const QString& folder, const QString& path) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    QString probe = QFileInfo(path).absoluteFilePath();
    for (QFileInfo at(probe); !at.exists() && !at.isSymLink(); at = QFileInfo(probe)) {
        const QString parent = at.absolutePath();
        if (parent == probe)
            return false;
        probe = parent;
    }
    const QString real = QFileInfo(probe).canonicalFilePath();
    return !real.isEmpty() && (real == root || real.startsWith(root + u'/'));
}

UpdateRun::UpdateRun(QString folder, UpdateSettings settings, TDM* dm, RunHooks hooks)
    : Settings(std::move(settings)), m_folder(std::move(folder)), m_dm(dm), m_hooks(std::move(hooks)) {}

int UpdateRun::ask(const char* id, platform::MsgKind kind, unsigned buttons, int arg) {
    // Once the user stopped the run nothing more is shown: the wizard may already be on its last page.
    if (cancelled() || !m_hooks.message)
        return platform::mrNo;
    return m_hooks.message(QLatin1String(id), kind, buttons, arg);
}

bool UpdateRun::askProxy() {
    return !cancelled() && m_hooks.askProxy && m_hooks.askProxy(Settings.UrlInfo) && Http.ApplyProxy(Settings.UrlInfo);
}

bool UpdateRun::refuse(const QString& reason) {
    LastError = reason;
    ask("MSG0076", platform::MsgKind::Warning, platform::mbOK);
    return false;
}

void UpdateRun::removeStaging() const {
    // A link put in its place is removed as a link: its target is never emptied.
    const QString staging = join(m_folder, StagingFolderName);
    if (QFileInfo(staging).isSymLink())
        QFile::remove(staging);
    else
        QDir(staging).removeRecursively();
}

QUrl UpdateRun::fileUrl(const QString& relativePath) const {
    QString path = Settings.FilePath;
    QStringList encoded;
    for (const QString& part : relativePath.split(u'/'))
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return QUrl(DownloadBase(Settings.UrlInfo.Url) + path + u'/' + encoded.join(u'/'));
}

QString UpdateRun::target(const TFileInfo& file) const {
    if (specialFile(file) == SpecialFile::Program)
        return join(m_folder, file.SubDir.isEmpty() ? PendingProgramName : file.SubDir + u'/' + PendingProgramName);
    return join(m_folder, file.relativePath());
}

QString UpdateRun::staged(const TFileInfo& file) const {
    return join(m_folder, StagingFolderName + u'/' + file.relativePath());
}

bool UpdateRun::connectService() {
    const QUrl wsdl(WsdlAddress(Settings.UrlInfo.Url));
    if (m_service.Bind(wsdl)) {
        if (const auto code = m_service.GetDataSetBySql(QStringLiteral("SELECT ParaID FROM CommonValue WHERE ParaID = 1")))
            return *code == 0;
    }
    LastError = m_service.lastError();
    // Not reached: perhaps a proxy is needed. New values count only once the service answers through them.
    if (!askProxy())
        return false;
    return m_service.Bind(wsdl) &&
           m_service.GetDataSetBySql(QStringLiteral("SELECT ParaID FROM CommonValue WHERE ParaID = 1")) == 0;
}

bool UpdateRun::fetchList() {
    const QUrl url(DownloadBase(Settings.UrlInfo.Url) + Settings.FilePath + u'/' + VersionListName);
    const QUrl sigUrl(url.toString() + SignatureSuffix);
    HttpReply list = Http.get(url, {}, MaxListBytes);
    if (!list.tooLarge && (!list.ok || list.status != 200)) {
        LastError = list.ok ? QStringLiteral("%1: status %2").arg(VersionListName).arg(list.status) : list.error;
        if (!askProxy())
            return false;
        list = Http.get(url, {}, MaxListBytes);
    }
    if (cancelled())
        return false;
    if (list.tooLarge)
        return refuse(VersionListName + QStringLiteral(": ") + list.error);
    if (!list.ok || list.status != 200) {
        LastError = list.ok ? QStringLiteral("%1: status %2").arg(VersionListName).arg(list.status) : list.error;
        return false;
    }
    const HttpReply signature = Http.get(sigUrl, {}, MaxListBytes);
    if (cancelled())
        return false;
    if (!signature.ok || signature.status != 200 || !VerifyListSignature(list.body, signature.body, PublicKey))
        return refuse(QStringLiteral("the version list's signature does not check"));
    List = ParseVersionList(list.body);
    QStringList refused = List.Refused;
    for (const TFileInfo& f : List.Files)
        if (Unverifiable(f))
            refused << f.relativePath() + QStringLiteral(" (no digest or size)");
    if (!refused.isEmpty())
        return refuse(QStringLiteral("the version list names files it may not: ") + refused.join(QStringLiteral(" | ")));
    // A list signed earlier and offered again would roll the files back to what it names.
    bool ok = false;
    const qint64 installed = platform::IniFile(join(m_folder, SettingsFileName))
                                 .readString(SequenceIniSection, SequenceIniKey).toLongLong(&ok);
    if (List.Sequence <= (ok ? installed : 0))
        return refuse(QStringLiteral("the version list (sequence %1) is not newer than the one installed (%2)")
                          .arg(List.Sequence).arg(ok ? installed : 0));
    const QString local = join(m_folder, LocalListName);
    if (!StaysInside(m_folder, local))
        return refuse(local + QStringLiteral(": leads out of the program folder"));
    return platform::WriteFileAtomically(local, list.body, &LastError);
}

bool UpdateRun::download() {
    const bool skipDatabase = Settings.DownloadModle == 1;
    int total = TablesToSync, done = 0;
    for (const TFileInfo& f : List.Files)
        total += f.UpToDate ? 0 : 1;
    if (m_hooks.totalProgress)
        m_hooks.totalProgress(0, total);
    removeStaging();
    // Nothing is fetched for a file that could not be put in place.
    for (const TFileInfo& f : List.Files)
        if (!f.UpToDate && !StaysInside(m_folder, target(f))) {
            LastError = target(f) + QStringLiteral(": leads out of the program folder");
            return false;
        }
    for (int i = 0; i < List.Files.size(); ++i) {
        if (cancelled())
            return false;
        const TFileInfo& f = List.Files[i];
        if (f.UpToDate || (skipDatabase && specialFile(f) == SpecialFile::Database))
            continue;
        if (m_hooks.status)
            m_hooks.status(3, f.FileName);
        const QString path = staged(f);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!StaysInside(m_folder, path)) {
            LastError = path + QStringLiteral(": leads out of the program folder");
            return false;
        }
        const PieceDownloadResult got = DownloadInPieces(Http, fileUrl(f.relativePath()), path,
                                                         m_hooks.cancelled, m_hooks.fileProgress, f.Length);
        if (!got.ok) {
            LastError = got.error;
            return false;
        }
        if (Sha256OfFile(path) != f.Sha256) {
            LastError = f.relativePath() + QStringLiteral(": the file is not the one the list names");
            return false;
        }
        if (m_hooks.fileDone)
            m_hooks.fileDone(i);
        if (m_hooks.totalProgress)
            m_hooks.totalProgress(++done, total);
    }
    return true;
}

bool UpdateRun::placeFiles() {
    const bool skipDatabase = Settings.DownloadModle == 1;
    QList<int> toPlace;
    for (int i = 0; i < List.Files.size(); ++i)
        if (!List.Files[i].UpToDate && !(skipDatabase && specialFile(List.Files[i]) == SpecialFile::Database))
            toPlace << i;

    // First everything that can fail without touching the program folder.
    for (int i : toPlace) {
        const TFileInfo& f = List.Files[i];
        if (!StaysInside(m_folder, target(f))) {
            LastError = target(f) + QStringLiteral(": leads out of the program folder");
            return false;
        }
        if (specialFile(f) == SpecialFile::Settings) {
            const platform::IniFile old(target(f));
            platform::IniFile fresh(staged(f));
            for (const TVersionInfo& kept : List.KeptValues)
                if (old.valueExists(kept.Section, kept.Key) &&
                    !fresh.writeString(kept.Section, kept.Key, old.readString(kept.Section, kept.Key))) {
                    LastError = QStringLiteral("AppSet.ini: kept values not written");
                    return false;
                }
        } else if (specialFile(f) == SpecialFile::Database && QFileInfo::exists(target(f)) &&
                   !CarryUserTables(target(f), staged(f), &LastError)) {
            return false;
        }
    }
    for (int i : toPlace) {
        const TFileInfo& f = List.Files[i];
        const bool database = specialFile(f) == SpecialFile::Database;
        const bool reconnect = database && m_dm && m_dm->connected() &&
                               QFileInfo(m_dm->databasePath()).absoluteFilePath() == QFileInfo(target(f)).absoluteFilePath();
        if (reconnect)
            m_dm->Disconnect();
        if (specialFile(f) == SpecialFile::Program)
            QFile::setPermissions(staged(f), QFile::permissions(staged(f)) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                 QFileDevice::ExeOther);
        const bool placed = replaceFile(staged(f), target(f));
        if (reconnect)
            m_dm->ConnectDatabase();
        if (!placed) {
            LastError = target(f) + QStringLiteral(": not replaced");
            return false;
        }
        platform::restoreFileTime(target(f), f.DateText);
        if (specialFile(f) == SpecialFile::Program)
            UpdatePending = true;
    }
    removeStaging();
    return true;
}

bool UpdateRun::storeSequence() {
    const QString ini = join(m_folder, SettingsFileName);
    if (!StaysInside(m_folder, ini)) {
        LastError = ini + QStringLiteral(": leads out of the program folder");
        return false;
    }
    // The settings file keeps the time stamp it had, as with every write of the program's own.
    const QString stamp = platform::fileStamp(ini);
    if (!platform::IniFile(ini).writeString(SequenceIniSection, SequenceIniKey, QString::number(List.Sequence))) {
        LastError = ini + QStringLiteral(": the list's sequence number not written");
        return false;
    }
    platform::restoreFileTime(ini, stamp);
    return true;
}

RunOutcome UpdateRun::Run() {
    if (m_hooks.status)
        m_hooks.status(0, {});
    if (IsOffline()) {
        ask("MSG0065", platform::MsgKind::Information, platform::mbOK);
        return RunOutcome::Failed;
    }
    if (!Http.ApplyProxy(Settings.UrlInfo) && !askProxy())
        return RunOutcome::Failed;
    const bool serviceOk = Settings.DownloadModle == 0 || connectService();
    if (m_hooks.status)
        m_hooks.status(1, {});
    if (!serviceOk) {
        ask("MSG0074", platform::MsgKind::Warning, platform::mbOK, 2);
        return RunOutcome::Failed;
    }
    if (!fetchList()) {
        QFile::remove(join(m_folder, LocalListName));
        return RunOutcome::Failed;
    }

    std::optional<TableSync> sync;
    if (Settings.DownloadModle != 0 && m_dm) {
        sync.emplace(*m_dm, m_service);
        TablesToSync = sync->ListTablesToSync(m_hooks.cancelled);
    }
    if (m_hooks.status)
        m_hooks.status(2, {});

    const QString localIni = platform::IniFile(join(m_folder, SettingsFileName))
                                 .readString(QStringLiteral("System"), QStringLiteral("IniFileVersion"));
    const int compared = CompareFiles(m_folder, List.Files, Settings.DownloadModle, TablesToSync, List.IniFileVersion, localIni);
    bool failed = false;
    bool backToFolder = false;
    if (compared == -1) {
        ask("MSG0071", platform::MsgKind::Information, platform::mbOK);
        failed = backToFolder = true;
    } else if (compared == 0 && TablesToSync == 0) {
        if (ask("MSG0066", platform::MsgKind::Information, platform::mbYes | platform::mbNo) == platform::mrYes) {
            for (TFileInfo& f : List.Files)
                f.UpToDate = Settings.DownloadModle != 0 && specialFile(f) == SpecialFile::Database;
        } else {
            failed = true;
        }
    }
    if (!failed && !(download() && placeFiles()))
        failed = true;
    if (TablesToSync > 0 && (!failed || backToFolder)) {
        SyncHooks hooks{m_hooks.cancelled, m_hooks.rowProgress, {}};
        int done = 0;
        hooks.tableDone = [&] {
            if (m_hooks.totalProgress)
                m_hooks.totalProgress(++done, TablesToSync);
        };
        if (!sync->SyncTables(hooks)) {
            LastError = sync->lastError;
            failed = true;
            backToFolder = false;
        }
    }
    if (!failed && storeSequence())
        return RunOutcome::Finished;
    // A failed or stopped run leaves neither its list nor half a download behind.
    removeStaging();
    QFile::remove(join(m_folder, LocalListName));
    return backToFolder ? RunOutcome::BackToFolder : RunOutcome::Failed;
}

bool FinishPendingUpdate(const QString& folder, bool restart) {
    const QString waiting = join(folder, PendingProgramName);
    const QString program = join(folder, ProgramFileName);
    if (!QFileInfo::exists(waiting) || !replaceFile(waiting, program))
        return false;
    QFile::remove(join(folder, LocalListName));
    if (restart)
        QProcess::startDetached(program, {}, folder);
    return true;
}

} // namespace update
