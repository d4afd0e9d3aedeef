/*
 * Stores the update proxy password in the desktop keyring through QKeychain and falls back to a
 * copy held in memory. proxyPasswords returns the installed store, or the built-in keyring store
 * when none is installed.
 */
#include "update/ProxyPassword.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace update {

namespace {

const QString Service = QStringLiteral("KVS");
const QString Key = QStringLiteral("update proxy");

class KeyringStore : public ProxyPasswordStore {
public:
    QString read() override {
        if (m_keyringWorks) {
            QKeychain::ReadPasswordJob job(Service);
            // The job lives on the stack, so it must not delete itself when it finishes.
            job.setAutoDelete(false);
            job.setKey(Key);
            if (run(job))
                return job.textData();
        }
        return m_session;
    }
    void write(const QString& password) override {
        // The session copy is set first, so a later read returns this password even when the
        // keyring write fails.
        m_session = password;
        if (!m_keyringWorks)
            return;
        QKeychain::WritePasswordJob job(Service);
        job.setAutoDelete(false);
        job.setKey(Key);
        job.setTextData(password);
        run(job);
    }

private:
    // A keyring that does not answer (no desktop session) counts as missing for the rest of the run.
    bool run(QKeychain::Job& job) {
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        // The loop ends when the job finishes or after three seconds, whichever comes first.
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        job.start();
        loop.exec();
        if (job.error() == QKeychain::NoError)
            return true;
        // A missing entry is an ordinary answer and keeps the keyring in use; any other error
        // turns it off.
        if (job.error() != QKeychain::EntryNotFound)
            m_keyringWorks = false;
        return false;
    }

    bool m_keyringWorks = true;
    QString m_session;
};

ProxyPasswordStore* g_store = nullptr;

} // namespace

ProxyPasswordStore& proxyPasswords() {
    static KeyringStore keyring;
    return g_store ? *g_store : keyring;
}

void setProxyPasswordStore(ProxyPasswordStore* store) { g_store = store; }

} // namespace update
