#pragma once
// A disk with faults under one SQLite database file, for the tests: an SQLite VFS that is the
// system's own but for that file, registered as SQLite's default while a FaultyDisk lives, so every
// connection opened meanwhile goes through it (one already open keeps its own). Its faults:
// - refuseWritesPast(bytes): a write reaching past that many bytes of the file fails as on a full
//   disk (SQLITE_FULL), as it would on a disk that cannot give the file room to grow; a commit that
//   grows the file is so stopped part-way, after its first pages were written in place;
// - openReadOnly(): the file is opened as one the user may not write; SQLite then opens it
//   read-only, as it does when the system refuses to open it for writing.
// The file's journal and every other file are left alone. One FaultyDisk at a time.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sqlite3.h>
#include <atomic>
#include <string>

namespace testsupport {

class FaultyDisk {
public:
    explicit FaultyDisk(const QString& file) {
        // SQLite opens a file by its path with every link resolved.
        state().file = QFileInfo(file).canonicalFilePath().toStdString();
        state().limit = -1;
        state().readOnly = false;
        state().written = state().refused = 0;
        sqlite3_vfs& vfs = state().vfs;
        if (!state().system) {
            state().system = sqlite3_vfs_find(nullptr);
            vfs = *state().system;
            vfs.zName = "kvs-test-faulty-disk";
            vfs.szOsFile = int(sizeof(File)) + state().system->szOsFile;
            vfs.xOpen = &open;
            vfs.pNext = nullptr;
        }
        m_registered = sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    }
    // A connection opened through the disk keeps working after it, without its faults.
    ~FaultyDisk() {
        state().limit = -1;
        state().readOnly = false;
        if (m_registered)
            sqlite3_vfs_unregister(&state().vfs);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    bool active() const { return m_registered; }
    // -1: no limit.
    void refuseWritesPast(long long bytes) { state().limit = bytes; }
    void openReadOnly() { state().readOnly = true; }
    // Writes of the file taken and refused since the disk was made.
    int written() const { return state().written; }
    int refused() const { return state().refused; }

private:
    struct State {
        std::string file;
        std::atomic<long long> limit{-1};
        std::atomic<bool> readOnly{false};
        std::atomic<int> written{0}, refused{0};
        sqlite3_vfs* system = nullptr;
        sqlite3_vfs vfs{};   // lives as long as the process: connections opened through it may outlive the disk
    };
    static State& state() {
        static State s;
        return s;
    }

    // Our part of an open file, followed by the system VFS's own.
    struct File {
        sqlite3_file base;
        bool faulty;
        sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner(); }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* out, int flags, int* outFlags) {
        auto* file = reinterpret_cast<File*>(out);
        file->base.pMethods = nullptr;
        file->faulty = name && (flags & SQLITE_OPEN_MAIN_DB) && state().file == name;
        if (file->faulty && state().readOnly && (flags & SQLITE_OPEN_READWRITE))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int rc = state().system->xOpen(state().system, name, file->inner(), flags, outFlags);
        if (file->inner()->pMethods)
            file->base.pMethods = &methods();
        return rc;
    }

    static int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        auto* file = reinterpret_cast<File*>(f);
        if (file->faulty) {
            const long long limit = state().limit;
            if (limit >= 0 && offset + amount > limit) {
                ++state().refused;
                return SQLITE_FULL;
            }
            ++state().written;
        }
        return file->inner()->pMethods->xWrite(file->inner(), data, amount, offset);
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods io{};
            io.iVersion = 3;
            io.xClose = [](sqlite3_file* f) {
                sqlite3_file* i = inner(f);
                const int rc = i->pMethods->xClose(i);
                f->pMethods = nullptr;
                return rc;
            };
            io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xRead(inner(f), b, n, o); };
            io.xWrite = &write;
            io.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return inner(f)->pMethods->xTruncate(inner(f), s); };
            io.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
            io.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return inner(f)->pMethods->xFileSize(inner(f), s); };
            io.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
            io.xUnlock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
            io.xCheckReservedLock = [](sqlite3_file* f, int* r) { return inner(f)->pMethods->xCheckReservedLock(inner(f), r); };
            io.xFileControl = [](sqlite3_file* f, int op, void* a) { return inner(f)->pMethods->xFileControl(inner(f), op, a); };
            io.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
            io.xDeviceCharacteristics = [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); };
            io.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
                return inner(f)->pMethods->xShmMap(inner(f), p, s, e, m);
            };
            io.xShmLock = [](sqlite3_file* f, int o, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), o, n, flags); };
            io.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
            io.xShmUnmap = [](sqlite3_file* f, int d) { return inner(f)->pMethods->xShmUnmap(inner(f), d); };
            io.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return inner(f)->pMethods->xFetch(inner(f), o, n, p); };
            io.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), o, p); };
            return io;
        }();
        return m;
    }

    bool m_registered = false;
};

// Leaves beside the database file at `path` the journal a writer leaves when it is killed after
// `change` and before its commit: the file as it was, the journal's first bytes never written (SQLite
// writes them only just before it changes the file), so SQLite ignores it. False when it could not.
inline bool LeaveKilledWritersJournal(const QString& path, const char* change) {
    const QString journal = path + QStringLiteral("-journal");
    QByteArray bytes;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, change, nullptr, nullptr, nullptr) == SQLITE_OK;
    QFile written(journal);
    ok = ok && written.open(QIODevice::ReadOnly);
    if (ok)
        bytes = written.readAll();
    written.close();
    sqlite3_close(db);   // rolls back and removes the journal, as no kill would
    QFile left(journal);
    return ok && !bytes.isEmpty() && bytes.at(0) == '\0' && left.open(QIODevice::WriteOnly) &&
           left.write(bytes) == bytes.size();
}

} // namespace testsupport
