#pragma once
// Loading a shared library at run time. Only absolute paths are accepted: a bare name would go
// through the system's search order and could pick up a library from somewhere else.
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

} // namespace platform
