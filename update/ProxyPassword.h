#pragma once
// Where the proxy password lives: the desktop keyring. Without a keyring it is kept for this run of
// the program only (the user types it once per run); it is never written to AppSet.ini.
#include <QString>

namespace update {

class ProxyPasswordStore {
public:
    virtual ~ProxyPasswordStore() = default;
    virtual QString read() = 0;
    virtual void write(const QString& password) = 0;
};

// The store in use: the keyring unless a test installed another one.
ProxyPasswordStore& proxyPasswords();
// Installs a store (not owned); nullptr restores the keyring.
void setProxyPasswordStore(ProxyPasswordStore* store);

} // namespace update
