#pragma once
// What the settings logic needs of the catalogue: bound statements on the program's one connection.
// The dialogs hand in the data module; the logic itself needs no window and no core object.
#include <QList>
#include <QString>
#include <QVariantList>
#include <stdexcept>

namespace settings {

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The rows of a query; throws CatalogueError on any failure.
    virtual QList<QVariantList> rows(const QString& sql, const QVariantList& params = {}) = 0;
    // A statement without rows; throws CatalogueError on any failure.
    virtual void execute(const QString& sql, const QVariantList& params = {}) = 0;
};

// The dialog's transaction: begun on creation, ended by Commit or Rollback; one left open is
// rolled back, so an opening that ends any other way changes nothing.
class SessionTransaction {
public:
    explicit SessionTransaction(Catalogue& db);
    ~SessionTransaction();
    SessionTransaction(const SessionTransaction&) = delete;
    SessionTransaction& operator=(const SessionTransaction&) = delete;

    bool open() const { return m_open; }
    void Commit();     // throws CatalogueError; the transaction stays open then
    void Rollback();   // never throws

private:
    Catalogue& m_db;
    bool m_open = false;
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
