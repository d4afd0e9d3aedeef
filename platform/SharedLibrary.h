#pragma once
// Loading a shared library at run time. Only absolute paths are accepted: a bare name would go
// through the system's search order and could pick up a library from somewhere else.
#include "platform/FileTimes.h"

#include <QString>

namespace platform {

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library with every symbol resolved at once; false for a relative path or a library
    // that cannot be loaded (see errorString()). A library loaded before is unloaded first.
    bool load(const QString& absolutePath);
    bool isLoaded() const { return m_handle != nullptr; }
    // The address of an exported symbol; nullptr when it is missing or nothing is loaded.
    void* symbol(const char* name);
    void unload();
    QString errorString() const { return m_error; }

private:
    void* m_handle = nullptr;
    QString m_error;
};

// A library used through one export, kept loaded between uses. When its file is no longer the one
// loaded (device, inode, size or modification time changed), the next use loads it again, so a
// replaced library takes effect at its next use, as if it were loaded for every use.
enum class LibraryStatus { Ok, LibraryMissing, ExportMissing };

class LibraryExport {
public:
    explicit LibraryExport(const char* exportName) : m_exportName(exportName) {}
    // The export's address in the library at absolutePath (loaded first when needed); nullptr with
    // the status saying what is missing.
    void* resolve(const QString& absolutePath, LibraryStatus& status);
    void unload();

private:
    const char* m_exportName;
    QString m_path;
    FileIdentity m_identity;
    SharedLibrary m_library;
    void* m_address = nullptr;
};

} // namespace platform
