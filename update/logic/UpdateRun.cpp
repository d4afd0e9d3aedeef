#include "update/logic/UpdateRun.h"

#include "core/DataModule.h"
#include "platform/AtomicFile.h"
#include "platform/FileReason.h"
#include "platform/FileTimes.h"
#include "platform/FileWriter.h"
#include "platform/IniFile.h"
#include "update/logic/PieceDownload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QProcess>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace update {

namespace {

const QStringList UserTables{QStringLiteral("CommonValue"), QStringLiteral("UnitSchemeMaster"),
                             QStringLiteral("UnitSchemeDetail")};

QString join(const QString& folder, const QString& relative) { return folder + u'/' + relative; }

// Release.ini and the local list are the run's own, every byte of them: a link in their place becomes
// a file of its own, and the file it pointed at (the settings file, say) is never written over.
constexpr platform::LinkInPlace RunsOwnFile = platform::LinkInPlace::Replaced;

// Replaces `to` by `from` in one step; 0, or the system's error number.
int replaceFile(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

// 0 when the running user may write `path`, or the system's error number.
int writeAccess(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno; }

// The sequence of the list the release in `folder` was published with; 0 when it names none.
qint64 releaseSequenceOf(const QString& folder) {
    bool ok = false;
    const qint64 sequence = platform::IniFile(join(folder, ReleaseFileName)).readString(ReleaseSection, SequenceKey).toLongLong(&ok);
    return ok && sequence > 0 ? sequence : 0;
}

// A file counts as current only with the bytes the list signs, whatever its date says.
bool sameBytes(const QString& path, const TFileInfo& file) {
    return QFileInfo(path).size() == file.Length && Sha256OfFile(path) == file.Sha256;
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

int CompareFiles(const QString& folder, QList<TFileInfo>& files, bool tablesFromService, int tablesToSync,
                 const QString& listIniVersion, const QString& localIniVersion, qint64 listSequence) {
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
        if (kind == SpecialFile::Database && tablesFromService) {
            ++current;
            if (tablesToSync < 1)
                f.UpToDate = true;
        } else if (kind == SpecialFile::Settings) {
            if (listIniVersion == localIniVersion) {
                f.UpToDate = true;
                ++current;
            }
        } else if (f.relativePath() == ReleaseFileName && listSequence > 0 && releaseSequenceOf(folder) >= listSequence) {
            // The folder's Release.ini is written by the build or by the last run, never with the
            // list's date: it is current when it holds the list's floor.
            f.UpToDate = true;
            ++current;
        } else if (platform::fileStamp(path) == f.DateText && (kind == SpecialFile::Database || sameBytes(path, f))) {
            // The catalogue goes by its date alone: its bytes carry the user's own tables.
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
            *error = QStringLiteral("the new catalogue cannot be opened");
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
            *error = WriteFailureReason(db, e);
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
    : Settings(std::move(settings)), ProgramFolder(folder), m_folder(std::move(folder)), m_dm(dm),
      m_hooks(std::move(hooks)) {}

UpdateRun::~UpdateRun() = default;

bool UpdateRun::inProgramFolder() const {
    const QString here = QFileInfo(m_folder).canonicalFilePath();
    const QString program = QFileInfo(ProgramFolder).canonicalFilePath();
    return here.isEmpty() || program.isEmpty() ? QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath()) ==
                                                     QDir::cleanPath(QFileInfo(ProgramFolder).absoluteFilePath())
                                               : here == program;
}

TDM* UpdateRun::openCatalogue() {
    if (inProgramFolder() || !m_dm)
        return m_dm;
    if (!tablesFromService())
        return nullptr;
    // Another folder's tables go into that folder's catalogue, found where the program keeps its own.
    const QString relative = QDir(ProgramFolder).relativeFilePath(m_dm->databasePath());
    const QString path = join(m_folder, relative.startsWith(QStringLiteral("..")) ? QStringLiteral("data/") + DatabaseFileName : relative);
    if (!QFileInfo(path).isFile() || !StaysInside(m_folder, path))
        return nullptr;
    m_ownCatalogue = std::make_unique<TDM>(nullptr, path);
    return m_ownCatalogue->connected() ? m_ownCatalogue.get() : nullptr;
}

int UpdateRun::ask(const char* id, platform::MsgKind kind, unsigned buttons, int arg) {
    // Once the user stopped the run nothing more is shown: the wizard may already be on its last page.
    if (cancelled() || !m_hooks.message)
        return platform::mrNo;
    return m_hooks.message(QLatin1String(id), kind, buttons, arg);
}

bool UpdateRun::askProxy() {
    return !cancelled() && m_hooks.askProxy && m_hooks.askProxy(Settings.UrlInfo) && Http.ApplyProxy(Settings.UrlInfo);
}

bool UpdateRun::refuse(const QString& reason, const char* message) {
    LastError = reason;
    ask(message, platform::MsgKind::Warning, platform::mbOK);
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
    if (specialFile(file) == SpecialFile::Program && inProgramFolder())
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
    if (List.Sequence == 0)
        return refuse(QStringLiteral("the version list carries no sequence number"));
    // A list signed before the one installed, or before the release the folder or the running
    // program came with, would roll the files back to what it names.
    bool ok = false;
    qint64 installed = platform::IniFile(join(m_folder, SettingsFileName))
                           .readString(SequenceIniSection, SequenceIniKey).toLongLong(&ok);
    installed = ok ? installed : 0;
    const qint64 floor = std::max({installed, ReleaseSequence, releaseSequenceOf(m_folder), releaseSequenceOf(ProgramFolder)});
    if (List.Sequence < floor)
        return refuse(QStringLiteral("the version list (sequence %1) is older than the one installed or released (%2)")
                          .arg(List.Sequence)
                          .arg(floor),
                      "MSG0077");
    m_listText = list.body;
    return true;
}

bool UpdateRun::writeLocalList() {
    const QString local = join(m_folder, LocalListName);
    if (!insideFolder(local))
        return false;
    QString error;
    if (!platform::WriteFileAtomically(local, m_listText, &error, RunsOwnFile)) {
        LastError = platform::FileReason(local, error);
        return false;
    }
    return true;
}

bool UpdateRun::insideFolder(const QString& path) {
    if (StaysInside(m_folder, path))
        return true;
    LastError = platform::FileReason(path, QStringLiteral("leads out of the program folder"));
    return false;
}

bool UpdateRun::catalogueWithinFileSizeLimit() {
    // A commit the limit refuses is rolled back by writing the catalogue's pages again, which the
    // limit refuses as well: the catalogue would stay half-written beside its journal, and the
    // program, started under the same limit, could not open it.
    const QString catalogue = m_catalogue->databasePath();
    if (!platform::ExceedsFileSizeLimit(QFileInfo(catalogue).size()))
        return true;
    LastError = platform::FileReason(catalogue, QStringLiteral("cannot be written, so the tables could not be copied: ") +
                                                    platform::SystemReason(EFBIG));
    return false;
}

bool UpdateRun::download() {
    const bool skipDatabase = tablesFromService();
    int total = TablesToSync, done = 0;
    for (const TFileInfo& f : List.Files)
        total += f.UpToDate ? 0 : 1;
    if (m_hooks.totalProgress)
        m_hooks.totalProgress(0, total);
    removeStaging();
    // Nothing is fetched for a file that could not be put in place, nor when the sequence could not
    // be stored once it is.
    QStringList written{join(m_folder, SettingsFileName)};
    if (releaseSequenceOf(m_folder) < List.Sequence)
        written << join(m_folder, ReleaseFileName);
    for (const TFileInfo& f : List.Files)
        if (!f.UpToDate)
            written << target(f);
    for (const QString& path : written)
        if (!insideFolder(path))
            return false;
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
        if (!insideFolder(path))
            return false;
        const PieceDownloadResult got = DownloadInPieces(Http, fileUrl(f.relativePath()), path, m_hooks.cancelled,
                                                         m_hooks.fileProgress, f.Length, target(f));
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

QList<int> UpdateRun::toPlace() const {
    const bool skipDatabase = tablesFromService();
    QList<int> out;
    for (int i = 0; i < List.Files.size(); ++i)
        if (!List.Files[i].UpToDate && !(skipDatabase && specialFile(List.Files[i]) == SpecialFile::Database))
            out << i;
    return out;
}

bool UpdateRun::prepareFiles() {
    // Everything that can fail without touching the program folder.
    for (int i : toPlace()) {
        const TFileInfo& f = List.Files[i];
        if (!insideFolder(target(f)))
            return false;
        // The staged copy is written, the file it becomes is named: the user knows no other.
        QString error;
        if (specialFile(f) == SpecialFile::Settings) {
            const platform::IniFile old(target(f));
            platform::IniFile fresh(staged(f));
            for (const TVersionInfo& kept : List.KeptValues)
                if (old.valueExists(kept.Section, kept.Key) &&
                    !fresh.writeString(kept.Section, kept.Key, old.readString(kept.Section, kept.Key), &error)) {
                    LastError = platform::FileReason(target(f), QStringLiteral("kept values not written: ") + error);
                    return false;
                }
            // The sequence is stored before anything is placed; the new settings file keeps it.
            if (!fresh.writeString(SequenceIniSection, SequenceIniKey, QString::number(List.Sequence), &error))
                return sequenceNotWritten(target(f), error);
        } else if (f.relativePath() == ReleaseFileName && releaseSequenceOf(join(m_folder, StagingFolderName)) < List.Sequence) {
            // Nor may the Release.ini placed lower the floor already stored.
            if (!platform::WriteFileAtomically(staged(f), ReleaseFileText(List.Sequence), &error))
                return sequenceNotWritten(target(f), error);
        } else if (specialFile(f) == SpecialFile::Database && QFileInfo::exists(target(f)) &&
                   !CarryUserTables(target(f), staged(f), &error)) {
            LastError = platform::FileReason(target(f), QStringLiteral("the user's own tables not carried over: ") + error);
            return false;
        }
    }
    return true;
}

bool UpdateRun::placeFiles() {
    for (int i : toPlace()) {
        const TFileInfo& f = List.Files[i];
        const bool database = specialFile(f) == SpecialFile::Database;
        const bool reconnect = database && m_catalogue && m_catalogue->connected() &&
                               QFileInfo(m_catalogue->databasePath()).absoluteFilePath() == QFileInfo(target(f)).absoluteFilePath();
        if (reconnect)
            m_catalogue->Disconnect();
        if (specialFile(f) == SpecialFile::Program)
            QFile::setPermissions(staged(f), QFile::permissions(staged(f)) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                 QFileDevice::ExeOther);
        const int notPlaced = replaceFile(staged(f), target(f));
        if (reconnect)
            m_catalogue->ConnectDatabase();
        if (notPlaced) {
            LastError = platform::FileReason(target(f), QStringLiteral("not replaced: ") + platform::SystemReason(notPlaced));
            return false;
        }
        Replaced << f.relativePath();
        platform::restoreFileTime(target(f), f.DateText);
        if (specialFile(f) == SpecialFile::Program && inProgramFolder())
            UpdatePending = true;
    }
    removeStaging();
    return true;
}

bool UpdateRun::sequenceStoreWritable() {
    // Checked as the writes that store the sequence will need it: the file (a link's target, unless
    // the link itself is replaced) when it is there, and the folder it is written in, which takes the
    // temporary file that replaces it. 0 when they may, or the system's error number.
    const auto notReplaceable = [](const QString& path, platform::LinkInPlace link) {
        const bool replacedLink = link == platform::LinkInPlace::Replaced && QFileInfo(path).isSymLink();
        if (replacedLink || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()))
            return writeAccess(QFileInfo(path).absolutePath());
        const QFileInfo file(QFileInfo(path).canonicalFilePath());
        if (file.filePath().isEmpty())
            return ENOENT;   // a link to nothing
        if (file.isDir())
            return EISDIR;
        const int denied = writeAccess(file.filePath());
        return denied ? denied : writeAccess(file.absolutePath());
    };
    // The folder takes the Release.ini that records the list it will hold.
    const QString release = join(m_folder, ReleaseFileName);
    if (releaseSequenceOf(m_folder) < List.Sequence) {
        if (const int denied = notReplaceable(release, RunsOwnFile))
            return sequenceNotKept(release, platform::SystemReason(denied));
    }
    const QString ini = join(m_folder, SettingsFileName);
    if (!QFileInfo::exists(ini) && !QFileInfo(ini).isSymLink())
        return true;   // a folder without settings gets none from the update
    if (const int denied = notReplaceable(ini, platform::LinkInPlace::Followed))
        return sequenceNotKept(ini, platform::SystemReason(denied));
    return true;
}

bool UpdateRun::sequenceNotKept(const QString& path, const QString& reason) {
    LastError = platform::FileReason(path, QStringLiteral("cannot be written, so the list's sequence number could not be kept: ") + reason);
    return false;
}

bool UpdateRun::sequenceNotWritten(const QString& path, const QString& reason) {
    LastError = platform::FileReason(path, QStringLiteral("the list's sequence number not written: ") + reason);
    return false;
}

bool UpdateRun::storeSequence() {
    // The folder remembers the list it is given, settings file or not (a folder chosen with Change
    // has none): its Release.ini is the floor of every later run there.
    const QString release = join(m_folder, ReleaseFileName);
    if (releaseSequenceOf(m_folder) < List.Sequence) {
        if (!insideFolder(release))
            return false;
        QString error;
        if (!platform::WriteFileAtomically(release, ReleaseFileText(List.Sequence), &error, RunsOwnFile))
            return sequenceNotWritten(release, error);
        SequenceRecordedIn << ReleaseFileName;
    }
    const QString ini = join(m_folder, SettingsFileName);
    if (!QFileInfo::exists(ini))
        return true;   // a folder without settings gets none from the update
    if (!insideFolder(ini))
        return false;
    // The settings file keeps the time stamp it had, as with every write of the program's own.
    const QString stamp = platform::fileStamp(ini);
    QString error;
    if (!platform::IniFile(ini).writeString(SequenceIniSection, SequenceIniKey, QString::number(List.Sequence), &error))
        return sequenceNotWritten(ini, error);
    SequenceRecordedIn << SettingsFileName;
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
    const bool serviceOk = !tablesFromService() || connectService();
    if (m_hooks.status)
        m_hooks.status(1, {});
    if (!serviceOk) {
        ask("MSG0074", platform::MsgKind::Warning, platform::mbOK, 2);
        return RunOutcome::Failed;
    }
    // A failed or stopped run leaves neither its list nor half a download behind.
    const auto failed = [this](RunOutcome outcome = RunOutcome::Failed) {
        removeStaging();
        QFile::remove(join(m_folder, LocalListName));
        return outcome;
    };
    if (!fetchList())
        return failed();

    std::optional<TableSync> sync;
    m_catalogue = openCatalogue();
    if (tablesFromService() && m_catalogue) {
        sync.emplace(*m_catalogue, m_service);
        TablesToSync = sync->ListTablesToSync(m_hooks.cancelled);
    }
    if (m_hooks.status)
        m_hooks.status(2, {});
    // Nothing is written before this point: a refusal here leaves the folder as it was.
    if (TablesToSync > 0 && !catalogueWithinFileSizeLimit())
        return failed();
    if (!writeLocalList())
        return failed();

    const QString localIni = platform::IniFile(join(m_folder, SettingsFileName))
                                 .readString(QStringLiteral("System"), QStringLiteral("IniFileVersion"));
    const int compared =
        CompareFiles(m_folder, List.Files, tablesFromService(), TablesToSync, List.IniFileVersion, localIni, List.Sequence);
    bool files = true;
    if (compared == -1) {
        ask("MSG0071", platform::MsgKind::Information, platform::mbOK);
        files = false;
    } else if (compared == 0 && TablesToSync == 0 && releaseSequenceOf(m_folder) >= List.Sequence) {
        if (ask("MSG0066", platform::MsgKind::Information, platform::mbYes | platform::mbNo) != platform::mrYes)
            return failed();
        for (TFileInfo& f : List.Files)
            f.UpToDate = tablesFromService() && specialFile(f) == SpecialFile::Database;
    } else if (compared == 0) {
        // Only the tables, or the floor the folder records, are new: no file is fetched.
        for (TFileInfo& f : List.Files)
            f.UpToDate = true;
    }

    // Every step that can fail comes before the first file is replaced: the files fetched and
    // checked, the tables' rows fetched, checked and written in a transaction not yet committed,
    // the settings file and Release.ini found writable. A refusal up to here changes nothing.
    if (files && !(download() && prepareFiles()))
        return failed();
    if (TablesToSync > 0 && !sync->FetchTables(List.Tables, m_hooks.cancelled)) {
        LastError = sync->lastError;
        return failed();
    }
    if (files && !sequenceStoreWritable())
        return failed();
    if (TablesToSync > 0) {
        SyncHooks hooks{m_hooks.cancelled, m_hooks.rowProgress, {}};
        int done = 0;
        hooks.tableDone = [&] {
            if (m_hooks.totalProgress)
                m_hooks.totalProgress(++done, TablesToSync);
        };
        if (!sync->WriteTables(hooks)) {
            LastError = sync->lastError;
            return failed();
        }
    }
    if (cancelled())
        return failed();   // the tables' transaction goes with `sync`

    // The floor is stored before the first file is placed, in Release.ini and then AppSet.ini. A
    // failure after the store (AppSet.ini not written, a file that will not take its place, the
    // commit refused, the program killed) leaves the floor raised: the folder refuses every list
    // older than this one, SequenceRecordedIn says where it was written, and this list offered
    // again puts right whatever differs.
    if (files && !storeSequence())
        return failed();
    // From here on the run replaces; when a step fails, Replaced says what it had replaced.
    if (files && !placeFiles())
        return failed();
    if (TablesToSync > 0) {
        const bool committed = sync->Commit();
        const QString catalogue = QDir(m_folder).relativeFilePath(m_catalogue->databasePath());
        for (const QString& table : sync->Copied)
            Replaced << QStringLiteral("%1 (table %2)").arg(catalogue, table);
        if (!committed) {
            LastError = sync->lastError;
            return failed();
        }
    }
    if (!files)
        return failed(RunOutcome::BackToFolder);
    // The list stays only for the exit that puts a waiting program file in place.
    if (!UpdatePending)
        QFile::remove(join(m_folder, LocalListName));
    return RunOutcome::Finished;
}

bool FinishPendingUpdate(const QString& folder, bool restart) {
    const QString waiting = join(folder, PendingProgramName);
    const QString program = join(folder, ProgramFileName);
    if (!QFileInfo::exists(waiting) || replaceFile(waiting, program) != 0)
        return false;
    QFile::remove(join(folder, LocalListName));
    if (restart)
        QProcess::startDetached(program, {}, folder);
    return true;
}

} // namespace update
