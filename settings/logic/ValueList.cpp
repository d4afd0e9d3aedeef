/*
 * Presents one CommonValue list, picked by series, parameter and unit variant, as a two-column Qt
 * table model whose edits go straight to the catalogue. A typed cell turns its row into a single
 * pending copy held as text. post checks that copy with CheckValueRow and a SortNo look-up, then
 * inserts or updates it and calls refresh. refresh reads the list again and keeps view indexes on
 * their records. A new row exists only as the pending copy, shown after the stored rows, until it
 * is first stored, and editing any other row first tries to store the pending one.
 */
#include "settings/logic/ValueList.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace settings {

namespace {
// The four placeholders take series, parameter, unit category and sub-unit category, in that
// order.
const QString kListWhere = QStringLiteral(
    "SeriesID=? AND ParaID=? AND UnitCategoryID=? AND SubUnitCategoryID=?");
}

// Fifteen significant digits in 'g' form: 0.1 shows as 0.1, while 1e20 shows as 1e+20.
QString ValueText(double value) { return QString::number(value, 'g', 15); }

// Only the first failing check is returned, and each result names the column to correct.
CheckResult CheckValueRow(const QString& sortNoText, const QString& valueText, const UnitVariant& unit) {
    if (sortNoText.trimmed().isEmpty())
        return {QStringLiteral("MSG0020"), {}, ValueListModel::SortNoColumn};
    if (valueText.trimmed().isEmpty())
        return {QStringLiteral("MSG0020"), {}, ValueListModel::ValueColumn};
    bool ok = false;
    // Text such as "2.5" fails toInt and gets the same MSG0021 as an out-of-range number.
    const int sortNo = sortNoText.trimmed().toInt(&ok);
    if (!ok || sortNo < kSortNoMin || sortNo > kSortNoMax)
        return {QStringLiteral("MSG0021"), QStringLiteral("1-10000"), ValueListModel::SortNoColumn};
    const double value = valueText.trimmed().toDouble(&ok);
    // NaN would pass both range comparisons, because each comparison is false, so isfinite has to
    // be tested first.
    if (!ok || !std::isfinite(value) || value < unit.inputMin || value > unit.inputMax)
        return {QStringLiteral("MSG0017"), unit.rangeText(), ValueListModel::ValueColumn};
    return {};
}

bool IsProtectedRecNumber(qint64 recNumber) {
    // Both ranges are inclusive.
    return (recNumber >= 104 && recNumber <= 109) || (recNumber >= 652 && recNumber <= 657);
}

ValueListModel::ValueListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The keys are set before reload because readRows selects by them. reload also drops any pending
// row.
void ValueListModel::open(Catalogue* db, int seriesId, int paraId, const UnitVariant& unit) {
    m_db = db;
    m_seriesId = seriesId;
    m_paraId = paraId;
    m_unit = unit;
    reload();
}

void ValueListModel::close() {
    // The clearing sits between the reset calls, so attached views drop all rows and editors in
    // one step.
    beginResetModel();
    m_db = nullptr;
    m_rows.clear();
    m_pending.reset();
    endResetModel();
}

QList<ValueListModel::Row> ValueListModel::readRows() const {
    QList<Row> rows;
    if (!m_db)
        return rows;
    try {
        const auto found = m_db->rows(
            QStringLiteral("SELECT RecNumber, SortNo, NumPopData FROM CommonValue WHERE ") + kListWhere +
                QStringLiteral(" ORDER BY SortNo"),
            {m_seriesId, m_paraId, m_unit.unitCategoryId, m_unit.subUnitCategoryId});
        for (const QVariantList& r : found)
            rows.append({r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toDouble()});
    } catch (const CatalogueError&) {
        // A failing query yields an empty list, not a partial one.
        rows.clear();
    }
    return rows;
}

void ValueListModel::reload() {
    beginResetModel();
    m_pending.reset();
    m_rows = readRows();
    endResetModel();
}

void ValueListModel::refresh(std::optional<qint64> storedNewRow) {
    // This covers a pending new row that this refresh is not storing, as after deleteRow. The
    // fresh read cannot contain that row, so it is removed from the view first.
    if (m_pending && m_pending->row < 0 && !storedNewRow) {
        // A new row that was never stored goes: what is read holds only stored rows.
        const int last = int(m_rows.size());
        beginRemoveRows({}, last, last);
        m_pending.reset();
        endRemoveRows();
    }
    QList<qint64> shown;   // the record of each row as shown now
    for (const Row& r : m_rows)
        shown.append(r.recNumber);
    // A new row that post has just inserted is matched under the RecNumber it was stored with.
    if (m_pending && m_pending->row < 0)
        shown.append(*storedNewRow);
    const QList<Row> fresh = readRows();
    QHash<qint64, int> freshRow;
    for (int i = 0; i < fresh.size(); ++i)
        freshRow.insert(fresh.at(i).recNumber, i);
    // A record added or gone, seen as a different count or an unknown RecNumber, means the indexes
    // cannot be carried over, so the model resets.
    const bool sameRecords = fresh.size() == shown.size() &&
                             std::all_of(shown.begin(), shown.end(), [&](qint64 r) { return freshRow.contains(r); });
    if (!sameRecords) {
        beginResetModel();
        m_pending.reset();
        m_rows = fresh;
        endResetModel();
        return;
    }
    // The rows whose text changes: the one that was pending, and any the catalogue now has otherwise.
    QList<qint64> changed;
    if (m_pending)
        changed.append(shown.at(pendingRow()));
    for (const Row& r : m_rows) {
        // sameRecords guarantees that every shown record has an entry in freshRow.
        const Row& now = fresh.at(freshRow.value(r.recNumber));
        if (now.sortNo != r.sortNo || now.value != r.value)
            changed.append(r.recNumber);
    }
    // The same records, perhaps in another order (a position changed): every index follows its record,
    // so the view keeps its current cell, its selection and an editor open on it.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    m_pending.reset();
    m_rows = fresh;
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.append(index(freshRow.value(shown.value(i.row())), i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
    // Only those rows: a change told for all of them would also set an editor open on another row back
    // to the catalogue's text, losing what is being typed there.
    for (const qint64 record : changed) {
        const int row = freshRow.value(record);
        emit dataChanged(index(row, SortNoColumn), index(row, ValueColumn));
    }
}

int ValueListModel::pendingRow() const {
    if (!m_pending)
        return -1;
    // A new row sits just past the stored rows: with four stored rows it is row 4.
    return m_pending->row < 0 ? int(m_rows.size()) : m_pending->row;
}

int ValueListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Only a pending new row adds a line; a pending edit reuses its own row.
    return int(m_rows.size()) + (m_pending && m_pending->row < 0 ? 1 : 0);
}

int ValueListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ValueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (m_pending && index.row() == pendingRow())
        return index.column() == SortNoColumn ? m_pending->sortNo : m_pending->value;
    if (index.row() >= m_rows.size())
        return {};
    const Row& r = m_rows.at(index.row());
    return index.column() == SortNoColumn ? QString::number(r.sortNo) : ValueText(r.value);
}

QVariant ValueListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < 2 ? QVariant(m_headings[section]) : QVariant();
}

bool ValueListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    // Only the two column headings can be set; row headings are always computed.
    if (orientation != Qt::Horizontal || section < 0 || section >= 2 || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    m_headings[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ValueListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ValueListModel::setData(const QModelIndex& at, const QVariant& value, int role) {
    if (!m_db || !at.isValid() || role != Qt::EditRole)
        return false;
    // post may reorder rows, so a plain index could point at another record afterwards.
    const QPersistentModelIndex cell(at);   // follows its record when storing another row moves it
    if (m_pending && cell.row() != pendingRow()) {
        // Another row waits for its correction: it is stored first or nothing moves on.
        const CheckResult first = post();
        if (!first.ok()) {
            emit checkFailed(first);
            return false;
        }
    }
    // The persistent index is converted back after the possible post, so row is where the edited
    // record now sits.
    const QModelIndex index = cell;
    const int row = index.row();
    if (!m_pending) {
        // Without a pending row there is no new line, so a row past the stored rows is refused.
        if (row >= m_rows.size())
            return false;
        const Row& r = m_rows.at(row);
        // The original SortNo is kept so that keeping it unchanged is not reported as a duplicate.
        m_pending = Pending{row, QString::number(r.sortNo), ValueText(r.value), r.sortNo};
    }
    const QString text = value.toString();
    if (index.column() == SortNoColumn)
        m_pending->sortNo = text;
    else
        m_pending->value = text;
    emit dataChanged(index, index);
    // Each cell is posted at once. A database error has already dropped the change through
    // cancelPending and is not signalled; check failures and file refusals are. true is returned
    // in every case, so the view keeps showing the pending text.
    const CheckResult result = post();
    if (!result.ok() && !result.databaseError)
        emit checkFailed(result);
    return true;
}

CheckResult ValueListModel::postPending() {
    if (!m_pending)
        return {};
    return post();
}

void ValueListModel::cancelPending() {
    if (!m_pending)
        return;
    // Whether the row was a new one must be read before the reset loses it.
    const bool inserted = m_pending->row < 0;
    if (inserted)
        beginRemoveRows({}, int(m_rows.size()), int(m_rows.size()));
    const int row = m_pending->row;
    m_pending.reset();
    if (inserted)
        endRemoveRows();
    else
        emit dataChanged(index(row, 0), index(row, 1));
}

CheckResult ValueListModel::post() {
    if (!m_pending || !m_db)
        return {};
    // The pending row is copied because cancelPending and refresh reset m_pending during this
    // call.
    const Pending p = *m_pending;
    CheckResult result = CheckValueRow(p.sortNo, p.value, m_unit);
    const int sortNo = p.sortNo.trimmed().toInt();
    // When an existing row keeps its SortNo, the duplicate look-up is skipped; otherwise it would
    // find the row itself. A new row is always looked up.
    const bool sameSortNo = p.row >= 0 && sortNo == p.sortNoBeforeEdit;
    if (result.ok() && !sameSortNo && sortNoExists(sortNo))
        result = {QStringLiteral("MSG0019"), {}, SortNoColumn};
    if (!result.ok())
        return result;
    const double value = p.value.trimmed().toDouble();
    std::optional<qint64> inserted;
    try {
        if (p.row < 0) {
            // A new row gets its RecNumber here, and that number is passed to refresh to match the
            // row afterwards.
            inserted = nextRecNumber();
            m_db->execute(QStringLiteral("INSERT INTO CommonValue (RecNumber, SeriesID, ParaID, UnitCategoryID, "
                                         "SubUnitCategoryID, SortNo, NumPopData, LanID, ParaDisName) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, 1033, '')"),
                          {*inserted, m_seriesId, m_paraId, m_unit.unitCategoryId, m_unit.subUnitCategoryId,
                           sortNo, value});
        } else {
            m_db->execute(QStringLiteral("UPDATE CommonValue SET SortNo=?, NumPopData=? WHERE RecNumber=?"),
                          {sortNo, value, m_rows.at(p.row).recNumber});
        }
    } catch (const CatalogueError& e) {
        CheckResult failed;
        // A refusal by the file leaves the row pending as typed; any other catalogue error drops
        // the change.
        if (!e.fileReason().isEmpty()) {
            failed.fileRefused = true;   // kept as typed: stored once the catalogue takes it
            failed.column = ValueColumn;
            return failed;
        }
        cancelPending();
        failed.databaseError = true;
        return failed;
    }
    refresh(inserted);
    return {};
}

CheckResult ValueListModel::addValue() {
    if (!m_db)
        return {};
    if (m_pending) {
        // A pending row that fails its check blocks the new row, and its failure is returned.
        if (const CheckResult first = post(); !first.ok())
            return first;
    }
    // Rows are ordered by SortNo, so the last one is the highest: 7 gives a new SortNo of 8, and
    // an empty list gives 1.
    const int last = m_rows.isEmpty() ? 0 : m_rows.last().sortNo;
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    // The new row starts at the lower range limit. sortNoBeforeEdit is not consulted for new rows.
    m_pending = Pending{-1, QString::number(last + 1), m_unit.minText, 0};
    endInsertRows();
    // If the new row is refused, for instance because SortNo 10001 is out of range, it stays
    // pending for correction.
    return post();
}

ValueListModel::DeleteOutcome ValueListModel::deleteRow(int row) {
    if (!m_db || row < 0)
        return DeleteOutcome::Failed;
    if (m_pending && row == pendingRow() && m_pending->row < 0) {
        cancelPending();   // a new row never stored: dropping it is the delete
        return DeleteOutcome::Deleted;
    }
    if (row >= m_rows.size())
        return DeleteOutcome::Failed;
    // Protected records are reported before the last-row rule.
    if (IsProtectedRecNumber(m_rows.at(row).recNumber))
        return DeleteOutcome::Protected;
    // The list must keep at least one stored row.
    if (m_rows.size() <= 1)
        return DeleteOutcome::LastRow;
    try {
        m_db->execute(QStringLiteral("DELETE FROM CommonValue WHERE RecNumber=?"), {m_rows.at(row).recNumber});
    } catch (const CatalogueError&) {
        return DeleteOutcome::Failed;
    }
    // Only that row goes: the view keeps the other rows and its place among them.
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    // A pending edit of the deleted row is dropped, and a pending edit below it shifts up one row.
    if (m_pending && m_pending->row == row)
        m_pending.reset();
    else if (m_pending && m_pending->row > row)
        --m_pending->row;
    endRemoveRows();
    refresh();
    return DeleteOutcome::Deleted;
}

bool ValueListModel::sortNoExists(int sortNo) const {
    try {
        const auto found = m_db->rows(QStringLiteral("SELECT 1 FROM CommonValue WHERE ") + kListWhere +
                                          QStringLiteral(" AND SortNo=?"),
                                      {m_seriesId, m_paraId, m_unit.unitCategoryId, m_unit.subUnitCategoryId, sortNo});
        return !found.isEmpty();
    } catch (const CatalogueError&) {
        return true;   // no value goes in while the look-up cannot run
    }
}

qint64 ValueListModel::nextRecNumber() const {
    try {
        // The maximum is taken over the whole table, not just this list: a highest RecNumber of
        // 657 gives 658. On an empty table MAX is NULL, which toLongLong turns into 0.
        const auto found = m_db->rows(QStringLiteral("SELECT MAX(RecNumber + 1) FROM CommonValue"));
        return found.isEmpty() ? 0 : found.first().value(0).toLongLong();
    } catch (const CatalogueError&) {
        return 0;
    }
}

} // namespace settings
