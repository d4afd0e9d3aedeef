#pragma once
// What the settings logic needs of the catalogue: bound statements on the program's one connection.
// The dialogs hand in the data module; the logic itself needs no window and no core object.
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace settings {

class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const std::string& what, QString fileReason = {})
        : std::runtime_error(what), m_fileReason(std::move(fileReason)) {}
    // Set when the catalogue file refused the statement (a full disk, a size limit, its rights), in
    // the system's words; empty when the statement was refused for what it asked.
    const QString& fileReason() const { return m_fileReason; }

private:
    QString m_fileReason;
};

class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The rows of a query; throws CatalogueError on any failure.
    virtual QList<QVariantList> rows(const QString& sql, const QVariantList& params = {}) = 0;
    // A statement without rows; throws CatalogueError on any failure.
    virtual void execute(const QString& sql, const QVariantList& params = {}) = 0;

    // The catalogue file, as the user is told of it.
    virtual QString fileName() const = 0;
    // Whether a transaction is open: SQLite ends one itself when a write fails for the file.
    virtual bool inTransaction() const = 0;
    // After a write that failed: the file put back from its journal at once; true when it is as it
    // was before the transaction.
    virtual bool restoreAfterFailedWrite() = 0;
    // Whether committing now would write the file past the process's file size limit.
    virtual bool exceedsFileSizeLimit() const = 0;
};

// The catalogue the settings dialog's pages work on while it is open: every statement goes through
// it, and every write into the dialog's one transaction. Begun on creation (or, when the catalogue
// refused that, another connection holding it past the busy time, at the first write); ended by
// Commit or Rollback; one left open is rolled back, so an opening that ends any other way changes
// nothing.
//
// A write the catalogue file refuses changes nothing of what was done before it. SQLite undoes the
// whole transaction when a write fails for the file (and leaves the file changed beside a hot
// journal when it failed part-way): the file is then put back at once and the transaction begun
// again with every change made so far, so the user's earlier changes stay and Save or leaving
// without saving still decides them. The refusal waits for the dialog in takeRefusal, and
// onRefused tells the dialog that one came, whichever statement met it.
class SessionCatalogue : public Catalogue {
public:
    explicit SessionCatalogue(Catalogue& db);
    ~SessionCatalogue() override;
    SessionCatalogue(const SessionCatalogue&) = delete;
    SessionCatalogue& operator=(const SessionCatalogue&) = delete;

    bool open() const { return m_open; }
    // Throws CatalogueError, and then the transaction stays open with every change: a commit that
    // would write past the file size limit is refused before it writes anything. An opening whose
    // transaction never began (the catalogue took none of its writes) has nothing to commit.
    void Commit();
    void Rollback();   // never throws

    // Why the catalogue file refused a write since this was last asked (the first refusal), and
    // whether the changes made before it were lost with it (they could not be made again).
    struct Refusal {
        QString reason;
        bool changesLost = false;
    };
    std::optional<Refusal> takeRefusal() { return std::exchange(m_refusal, std::nullopt); }
    // Called when a refusal comes while none waits in takeRefusal.
    std::function<void()> onRefused;

    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {}) override;
    void execute(const QString& sql, const QVariantList& params = {}) override;
    QString fileName() const override { return m_db.fileName(); }
    bool inTransaction() const override { return m_db.inTransaction(); }
    bool restoreAfterFailedWrite() override { return m_db.restoreAfterFailedWrite(); }
    bool exceedsFileSizeLimit() const override { return m_db.exceedsFileSizeLimit(); }

private:
    void begin();
    // After a refused statement: the transaction as it was before it, where SQLite ended it.
    void recover(const CatalogueError& e);
    void refused(const CatalogueError& e, bool changesLost = false);

    Catalogue& m_db;
    bool m_open = false;
    bool m_ended = false;   // committed or rolled back: the dialog is done with it
    QList<std::pair<QString, QVariantList>> m_done;   // the statements of the open transaction
    std::optional<Refusal> m_refusal;
};

// A nested step inside the dialog's transaction: kept by Release, undone when left without it.
class Savepoint {
public:
    Savepoint(Catalogue& db, const char* name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void Release();

private:
    Catalogue& m_db;
    QString m_name;
    bool m_open = false;
};

} // namespace settings
