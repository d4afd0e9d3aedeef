#pragma once
// One popular-value list of the catalogue (table CommonValue: the values of one series parameter in
// one unit, ordered by SortNo) as a two-column table model, with the checks every stored value
// passes. A value that fails its check stays pending in the model, as typed, for the user to
// correct; it is stored only once it passes.
#include "settings/logic/Catalogue.h"

#include <QAbstractTableModel>
#include <QList>
#include <optional>

namespace settings {

// The unit variant a list belongs to, with its input range as the catalogue gives it.
struct UnitVariant {
    int unitCategoryId = 0;
    int subUnitCategoryId = 0;
    double inputMin = 0.0;
    double inputMax = 0.0;
    QString minText, maxText;   // the limits as shown
    QString rangeText() const { return minText + QStringLiteral(" - ") + maxText; }
};

// Why a row was not stored: a message ID of the language file and the text that follows it. An
// empty ID with databaseError set: the catalogue refused the statement, and the change was dropped;
// with fileRefused set: the catalogue file refused it (a full disk, a size limit), and the row stays
// pending as typed, to be stored again.
struct CheckResult {
    QString messageId;
    QString suffix;
    int column = -1;           // the cell to correct
    bool databaseError = false;
    bool fileRefused = false;
    bool ok() const { return messageId.isEmpty() && !databaseError && !fileRefused; }
};

inline constexpr int kSortNoMin = 1;
inline constexpr int kSortNoMax = 10000;

// The checks of one row that need no look-up, in the order they run: both cells filled, SortNo
// within 1 to 10000, the value within the unit's input range (both limits allowed).
CheckResult CheckValueRow(const QString& sortNoText, const QString& valueText, const UnitVariant& unit);

// Rows the Delete button leaves alone.
bool IsProtectedRecNumber(qint64 recNumber);

class ValueListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { SortNoColumn = 0, ValueColumn = 1 };
    enum class DeleteOutcome { Deleted, Protected, LastRow, Failed };

    explicit ValueListModel(QObject* parent = nullptr);

    // Loads the list; a failing query leaves it empty.
    void open(Catalogue* db, int seriesId, int paraId, const UnitVariant& unit);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const UnitVariant& unit() const { return m_unit; }

    // Appends SortNo = last SortNo + 1 with the lower range limit and stores it.
    CheckResult addValue();
    DeleteOutcome deleteRow(int row);

    // A row being edited or inserted that has not been stored (it failed its check).
    bool hasPending() const { return m_pending.has_value(); }
    int pendingRow() const;
    // Stores the pending row (checks first); ok when there is none.
    CheckResult postPending();
    void cancelPending();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The column headings are the language's (the language engine sets them).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A typed cell is stored at once when its row passes; otherwise it stays pending and
    // checkFailed tells why (also when the catalogue file refused it).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    struct Row {
        qint64 recNumber = 0;
        int sortNo = 0;
        double value = 0.0;
    };
    const QList<Row>& rows() const { return m_rows; }

signals:
    void checkFailed(const settings::CheckResult& result);

private:
    struct Pending {
        int row = -1;              // -1: a new row, shown last
        QString sortNo, value;
        int sortNoBeforeEdit = 0;
    };
    QList<Row> readRows() const;
    // The list read afresh as a new list: the view forgets its cell and any editor.
    void reload();
    // The list read again after a store or delete, keeping the rows shown as the rows they are (a new
    // row stored as storedNewRow), so the view keeps its current cell and the focus.
    void refresh(std::optional<qint64> storedNewRow = std::nullopt);
    CheckResult post();
    bool sortNoExists(int sortNo) const;
    qint64 nextRecNumber() const;

    Catalogue* m_db = nullptr;
    int m_seriesId = 0;
    int m_paraId = 0;
    UnitVariant m_unit;
    QList<Row> m_rows;
    std::optional<Pending> m_pending;
    QString m_headings[2] = {QStringLiteral("No."), QStringLiteral("Data")};
};

QString ValueText(double value);

} // namespace settings
