/*
 * Wraps dlopen, dlsym and dlclose around one handle per SharedLibrary and keeps the loader's last
 * message in m_error. LibraryExport builds on it: it holds one export's address and loads the
 * library again only when the path or the file's identity differs from the last load.
 */
#include "platform/SharedLibrary.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace platform {

namespace {
// dlerror hands back the pending message and clears it; with no message this gives an empty
// string.
QString lastDlError() {
    const char* text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}
} // namespace

SharedLibrary::~SharedLibrary() {
    unload();
}

bool SharedLibrary::load(const QString& absolutePath) {
    unload();
    m_error.clear();
    if (absolutePath.isEmpty() || !QDir::isAbsolutePath(absolutePath)) {
        m_error = QStringLiteral("not an absolute path: ") + absolutePath;
        return false;
    }
    // RTLD_LOCAL keeps this library's symbols out of lookups made for libraries loaded later.
    m_handle = dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        m_error = lastDlError();
        return false;
    }
    return true;
}

void* SharedLibrary::symbol(const char* name) {
    if (!m_handle || !name)
        return nullptr;
    dlerror();   // a stale error must not be read as this look-up's
    void* address = dlsym(m_handle, name);
    if (!address)
        m_error = lastDlError();
    return address;
}

void SharedLibrary::unload() {
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

void* LibraryExport::resolve(const QString& absolutePath, LibraryStatus& status) {
    FileIdentity now;
    // A vanished file drops the loaded copy, so the old mapping is never used for a file that is
    // gone.
    if (!identityOf(absolutePath, now)) {
        unload();
        status = LibraryStatus::LibraryMissing;
        return nullptr;
    }
    if (m_path != absolutePath || !(m_identity == now) || !m_library.isLoaded()) {
        // Unloaded first: the loader would otherwise hand back the old object for the same name.
        unload();
        if (!m_library.load(absolutePath)) {
            status = LibraryStatus::LibraryMissing;
            return nullptr;
        }
        m_path = absolutePath;
        m_identity = now;
        // The export is looked up once per load; later calls return the stored address, including
        // a null one, until a reload.
        m_address = m_library.symbol(m_exportName);
    }
    status = m_address ? LibraryStatus::Ok : LibraryStatus::ExportMissing;
    return m_address;
}

void LibraryExport::unload() {
    m_library.unload();
    m_address = nullptr;
    m_path.clear();
}

} // namespace platform
