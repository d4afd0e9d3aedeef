#pragma once
// One update run, without windows: the service binding, the signed version list, the comparison with
// the program folder, the downloads into a staging folder, their checks, putting them in place and
// the table synchronisation. The wizard supplies the hooks (status line, boxes, proxy dialog,
// progress, Cancel).
#include "platform/DialogService.h"
#include "update/logic/SoapClient.h"
#include "update/logic/TableSync.h"
#include "update/logic/UpdateHttp.h"
#include "update/logic/UpdateSettings.h"
#include "update/logic/VersionList.h"

#include <QString>
#include <functional>
#include <memory>

class TDM;

namespace update {

inline const QString VersionListName = QStringLiteral("Vorsk_VERSION.ini");
inline const QString SignatureSuffix = QStringLiteral(".sig");
inline const QString LocalListName = QStringLiteral("TmpVersion.ini");
inline const QString StagingFolderName = QStringLiteral(".update-staging");
// The new program file waits under this name until the program ends.
inline const QString PendingProgramName = QStringLiteral("KVS.bak");
// Where AppSet.ini keeps the sequence number of the last list a run put in place.
inline const QString SequenceIniSection = QStringLiteral("Update");
inline const QString SequenceIniKey = QStringLiteral("ListSequence");

struct RunHooks {
    std::function<void(int phase, const QString& extra)> status;
    // A box of the language file's message `id` (with `arg` in its placeholder when not negative);
    // answers the modal result.
    std::function<int(const QString& id, platform::MsgKind kind, unsigned buttons, int arg)> message;
    // The proxy dialog: true when the user confirmed new values (written into `info`).
    std::function<bool(TUrlInfo& info)> askProxy;
    std::function<bool()> cancelled;
    std::function<void(qint64 position, qint64 length)> fileProgress;
    std::function<void(int position, int maximum)> totalProgress;
    std::function<void(int index)> fileDone;         // entry `index` of Files is in the staging folder
    std::function<void(int done, int total)> rowProgress;
};

enum class RunOutcome { Finished, BackToFolder, Failed };

// True when the system knows it has no network connection (unknown counts as connected).
bool IsOffline();
// A folder on a local, writable file system (not a network share, not read-only media).
bool IsLocalFixedFolder(const QString& folder);

// -1 when a listed program file is missing, 0 when every entry is current, 1 otherwise; marks each
// entry's UpToDate. A file is current with the list's date and the size and digest it signs (the
// settings file by its IniFileVersion; Release.ini by holding at least `listSequence`; the catalogue
// by its date, or by being there when `tablesFromService`). `localIniVersion` is IniFileVersion of
// section System of the local AppSet.ini.
int CompareFiles(const QString& folder, QList<TFileInfo>& files, bool tablesFromService, int tablesToSync,
                 const QString& listIniVersion, const QString& localIniVersion, qint64 listSequence);

// Copies the user's own tables (value lists, unit schemes) of the catalogue `from` into `into`. False
// with the reason in *error, the system's words where a write failed (the file not named: the caller
// names the catalogue the user knows).
bool CarryUserTables(const QString& from, const QString& into, QString* error = nullptr);

// True when writing `path` stays inside `folder`: the path, or the nearest part of it that exists,
// resolves to a place inside the folder, so no symbolic link on the way leads out of it (a dangling
// link counts as leading out).
bool StaysInside(const QString& folder, const QString& path);

class UpdateRun {
public:
    UpdateRun(QString folder, UpdateSettings settings, TDM* dm, RunHooks hooks);
    ~UpdateRun();

    RunOutcome Run();

    QByteArray PublicKey = BuiltInPublicKey();
    // No list older than this is taken; Release.ini of the folder updated and of ProgramFolder, and
    // the sequence stored after the last run, count as well.
    qint64 ReleaseSequence = BuiltInReleaseSequence();
    UpdateHttp Http;
    UpdateSettings Settings;
    VersionList List;
    // The folder of the running program (by default the folder updated). Only there does the new
    // program file wait as KVS.bak for the program to end; another folder gets it in place at once.
    QString ProgramFolder;
    int TablesToSync = 0;
    bool UpdatePending = false;   // a new program file waits as KVS.bak
    // Why the run failed, for the page that ends it; empty when it finished or the user said No.
    QString LastError;
    // Where the run recorded List.Sequence before placing the first file (ReleaseFileName, then
    // SettingsFileName), in the order written: a run that fails afterwards leaves the floor raised.
    QStringList SequenceRecordedIn;
    // What the run replaced (paths below the folder; a catalogue table as "<catalogue> (table <name>)").
    // After a failure this and SequenceRecordedIn are all the run changed; LastError says what failed.
    QStringList Replaced;

private:
    bool connectService();
    bool fetchList();   // fetches and checks it, writes nothing
    bool writeLocalList();
    // False, with LastError saying so, when writing `path` would lead out of the folder.
    bool insideFolder(const QString& path);
    // False, with LastError naming the catalogue, under a file size limit below its size.
    bool catalogueWithinFileSizeLimit();
    // A refused table write whose catalogue could not be put back is a change of the folder.
    void noteCatalogueLeftChanged(const TableSync& sync);
    bool download();
    QList<int> toPlace() const;   // the entries of Files the run puts in place
    bool prepareFiles();
    bool placeFiles();
    // Release.ini, then AppSet.ini, can take the sequence storeSequence writes into them.
    bool sequenceStoreWritable();
    bool storeSequence();
    // False, with LastError naming the file: found unwritable before the store, or not written by it.
    bool sequenceNotKept(const QString& path, const QString& reason);
    bool sequenceNotWritten(const QString& path, const QString& reason);
    bool askProxy();
    bool refuse(const QString& reason, const char* message = "MSG0076");
    bool inProgramFolder() const;
    TDM* openCatalogue();
    void removeStaging() const;
    bool cancelled() const { return m_hooks.cancelled && m_hooks.cancelled(); }
    bool tablesFromService() const { return TablesFromService(Settings.DownloadModle); }
    int ask(const char* id, platform::MsgKind kind, unsigned buttons, int arg = -1);
    QString target(const TFileInfo& file) const;
    QString staged(const TFileInfo& file) const;
    QUrl fileUrl(const QString& relativePath) const;

    QString m_folder;
    QByteArray m_listText;   // the version list as fetched, for the local list
    TDM* m_dm;
    TDM* m_catalogue = nullptr;           // the tables' catalogue: the program's, or the folder's own
    std::unique_ptr<TDM> m_ownCatalogue;  // the updated folder's, when it is not the program's
    RunHooks m_hooks;
    VorskWebService m_service{Http};
};

// Run when the program ends with a new program file waiting: puts it in place and, when asked,
// starts the program again. False when nothing was waiting or it could not be put in place.
bool FinishPendingUpdate(const QString& folder, bool restart);

} // namespace update
