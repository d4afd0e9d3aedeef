/*
 * Turns a form's components into "name.Property" history entries and applies such entries back to
 * the form. CollectHistoryEntries walks the form's component list in order and writes each
 * component's properties by its kinds. ApplyHistory walks the same list three times with an
 * Applier. The first pass only counts file values that parse, and list indices that no list could
 * hold; the second sets inputs; the third sets results. The file's decimal separator stays in
 * force for all three passes through SeparatorScope. ChoicesOutOfRange checks the file's
 * non-editable combo indices again against the lists as they stand.
 */
#include "core/history/HistoryForm.h"

#include "core/FormBase.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SpeedButtonEx.h"
#include "platform/Formats.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Labels with a tag in 1..kMaxLabelTag take part in history; any other tag, 0 included, leaves the
// label out of both saving and restoring.
constexpr int kMaxLabelTag = 7999;
// A file's Dec value above this bound, or below 0, is no value and is skipped on restore.
constexpr int kMaxDec = 18;

// Written for .Checked and compared case-insensitively on reading, so "true" and "FALSE" parse as
// well.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Enabled as the component's own flag: a button inside a disabled panel is still "enabled" itself.
bool ownEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// Only the exact pure red colour of the Text role counts as red; any other shade reads as not red
// and no .Font.Color entry is written.
bool isRed(const TRichEdit* edit) { return edit->palette().color(QPalette::Text) == QColor(Qt::red); }

// Sets both the Text and WindowText roles; isRed tests only Text, so a restored red edit is saved
// as red again.
void makeRed(TRichEdit* edit) {
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, Qt::red);
    pal.setColor(QPalette::WindowText, Qt::red);
    edit->setPalette(pal);
}

// One test shared by collecting and applying, so both agree on which labels take part; a
// non-QLabel with a tag in range is excluded.
bool savedLabel(const QObject* obj) {
    const int tag = tagOf(obj);
    return tag >= 1 && tag <= kMaxLabelTag && qobject_cast<const QLabel*>(obj);
}

// For example, grid "sgData", column 2, row 3 gives "sgData.Cells[2,3]".
QString cellKey(const QString& name, int col, int row) {
    return name + QStringLiteral(".Cells[%1,%2]").arg(col).arg(row);
}

// A string grid's fixed row is its header; the file counts it as its first row.
int fixedRowsOf(const QTableWidget* grid) {
    // A missing or non-integer property gives 0; any positive count gives 1, so FixedRows 2 is
    // still taken as one header row.
    bool ok = false;
    const int rows = grid->property("FixedRows").toInt(&ok);
    return ok && rows > 0 ? 1 : 0;
}

QString fileCell(const QTableWidget* grid, int col, int row) {
    const int fixed = fixedRowsOf(grid);
    // With a header, file row 0 is the horizontal header and file row r is table row r - 1 (file
    // row 3 reads item(2, col)). A missing item reads as an empty string.
    const QTableWidgetItem* item = row < fixed ? grid->horizontalHeaderItem(col) : grid->item(row - fixed, col);
    return item ? item->text() : QString();
}

// ---- value parsers: nullopt when the text is no valid value

std::optional<int> intIn(const QString& text, int min, int max) {
    // Trims, then rejects non-integers and values outside the inclusive [min, max]; for example
    // "5" with range 0..4 gives nullopt, and " 3 " gives 3.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < min || v > max)
        return std::nullopt;
    return v;
}

// Any other text, empty text included, is no value; the property is then skipped, or not counted
// in the count phase.
std::optional<bool> checkedValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(kTrue, Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(kFalse, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// "-1" and any other number but 0 enable, "0" disables; True and False are read too.
std::optional<bool> enabledValue(const QString& text) {
    // True and False are checked first, so "True" never falls through to the number parse; "abc"
    // and "1.5" give nullopt.
    if (const auto b = checkedValue(text))
        return b;
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v != 0;
}

// Rejects text that strToFloat cannot read, and infinities or NaN, so CurNum never receives a
// non-finite value.
std::optional<double> numberValue(const QString& text) {
    double v = 0;
    if (!platform::strToFloat(text, v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Count tallies without touching the form; Inputs sets the non-result components; Results sets the
// result components.
enum class Phase { Count, Inputs, Results };

// Results come back last: read-only fields, labels and the buttons whose state a calculation sets.
bool isResultComponent(const QObject* obj) {
    // Any label counts as a result here, saved or not; a rich edit counts as one only while it is
    // read-only, so an editable one is an input.
    const unsigned kinds = vclKinds(obj);
    if (kinds & (vkLabel | vkSpeedButtonEx | vkSkinButton))
        return true;
    if (kinds & vkRichEdit)
        if (auto* edit = qobject_cast<const TRichEdit*>(obj))
            return edit->isReadOnly();
    return false;
}

// One Applier serves one pass over the component list. It holds a reference to the document, which
// must outlive it. Its counters only grow in the Count phase.
class Applier {
public:
    Applier(const HistoryDocument& doc, Phase phase) : m_doc(doc), m_phase(phase) {}

    // Number of file values that parsed during the Count phase; it stays 0 for an Applier of any
    // other phase.
    int usable() const { return m_usable; }
    // List entries the file names that no list of a form could hold (counted in the count phase).
    int impossible() const { return m_impossible; }

    void component(QObject* obj) {
        // In the Count phase every component is visited. In the other phases a component is
        // handled only when its result-ness matches the phase.
        if (m_phase != Phase::Count && isResultComponent(obj) != (m_phase == Phase::Results))
            return;
        const unsigned kinds = vclKinds(obj);
        const QString name = obj->objectName();
        if (kinds & vkEdit)
            if (auto* edit = qobject_cast<QLineEdit*>(obj))
                text(name + QStringLiteral(".Text"), [edit](const QString& t) { edit->setText(t); });
        // A component can also carry vkrichEditNew; it is then handled here and again below, and
        // its .Text is applied in both places.
        if (kinds & vkRichEdit)
            if (auto* edit = qobject_cast<TRichEdit*>(obj)) {
                // Red marks a result out of range; black leaves the colour as the form has it.
                prop<bool>(name + QStringLiteral(".Font.Color"), QString(),
                           [](const QString& t) { return std::optional<bool>(t.trimmed() == QLatin1String("Red")); },
                           [edit](bool red) { if (red) makeRed(edit); });
                // Colour is set before the text, and only ever toward red, so an edit the form has
                // already made red stays red.
                text(name + QStringLiteral(".Text"), [edit](const QString& t) { edit->setPlainText(t); });
            }
        // A missing .Dec falls back to 2; a value outside 0..kMaxDec leaves the edit's Dec
        // unchanged.
        if (kinds & vkrichEditNew)
            if (auto* edit = qobject_cast<TrichEditNew*>(obj))
                prop<int>(name + QStringLiteral(".Dec"), QStringLiteral("2"),
                          [](const QString& t) { return intIn(t, 0, kMaxDec); },
                          [edit](int dec) { edit->setDec(dec); });
        // savedLabel has already checked that the object is a QLabel, so this cast cannot give
        // null.
        if ((kinds & vkLabel) && savedLabel(obj)) {
            auto* label = qobject_cast<QLabel*>(obj);
            text(name + QStringLiteral(".Caption"), [label](const QString& t) { label->setText(t); });
        }
        // A missing .Checked defaults to False, so the apply phases uncheck a button that the file
        // does not name.
        if (kinds & (vkRadioButton | vkCheckBox))
            if (auto* button = qobject_cast<QAbstractButton*>(obj))
                prop<bool>(name + QStringLiteral(".Checked"), kFalse, checkedValue, [button](bool on) {
                    // A radio button that becomes checked runs its click handler, as a click would:
                    // the form's mounting (picture frame, inputs, rows) follows the restored choice.
                    const bool becomesChecked = on && !button->isChecked();
                    button->setChecked(on);
                    // Check boxes are set without a clicked signal; only radio buttons run their
                    // click handler.
                    if (becomesChecked && qobject_cast<QRadioButton*>(button))
                        emit button->clicked(true);
                });
        if (kinds & vkComboBox)
            if (auto* combo = qobject_cast<QComboBox*>(obj)) {
                // An editable combo restores its typed text, defaulting to "0"; its item index is
                // neither read nor counted.
                if (combo->isEditable())
                    text(name + QStringLiteral(".Text"), [combo](const QString& t) { combo->setEditText(t); });
                else {
                    // Registered before prop so that an out-of-reach index makes ApplyHistory
                    // refuse the whole file. For example, "-2" is refused even though the prop
                    // call below would merely skip it.
                    impossibleUnless(name + QStringLiteral(".ItemIndex"), -1, history::MaxListEntries - 1);
                    // Checked against the combo's current count: with three items, "3" is skipped
                    // and "-1" clears the selection.
                    prop<int>(name + QStringLiteral(".ItemIndex"), QStringLiteral("0"),
                              [combo](const QString& t) { return intIn(t, -1, combo->count() - 1); },
                              [combo](int i) { combo->setCurrentIndex(i); });
                }
            }
        if (kinds & vkSpeedButtonEx)
            if (auto* button = qobject_cast<TSpeedButtonEx*>(obj))
                unitButton(button, name);
        // A missing .Enabled defaults to True.
        if (kinds & vkSkinButton)
            if (auto* w = qobject_cast<QWidget*>(obj))
                prop<bool>(name + QStringLiteral(".Enabled"), kTrue, enabledValue,
                           [w](bool on) { w->setEnabled(on); });
        if (kinds & vkStringGrid)
            if (auto* grid = qobject_cast<QTableWidget*>(obj))
                stringGrid(grid, name);
        // The index is checked against the page count; a missing value selects page 0.
        if (kinds & vkPageControl)
            if (auto* pages = qobject_cast<QTabWidget*>(obj))
                prop<int>(name + QStringLiteral(".ActivePageIndex"), QStringLiteral("0"),
                          [pages](const QString& t) { return intIn(t, 0, pages->count() - 1); },
                          [pages](int i) { pages->setCurrentIndex(i); });
    }

private:
    // One property: counted when the file has a valid value; applied (the value, or the default
    // when the file lacks the key) outside the count phase. Answers the value taken.
    template <class T, class Parse, class Set>
    std::optional<T> prop(const QString& key, const QString& def, Parse parse, Set set) {
        const std::optional<QString> raw = m_doc.value(key);
        if (m_phase == Phase::Count) {
            const std::optional<T> v = raw ? std::optional<T>(parse(*raw)) : std::nullopt;
            if (v)
                ++m_usable;
            return v;
        }
        const std::optional<T> v = parse(raw ? *raw : def);
        if (v)
            set(*v);
        return v;
    }

    // A whole number the file gives for the key outside [min, max] is a choice nothing can hold.
    void impossibleUnless(const QString& key, int min, int max) {
        if (m_phase != Phase::Count)
            return;
        const std::optional<QString> raw = m_doc.value(key);
        bool ok = false;
        const qlonglong v = raw ? raw->trimmed().toLongLong(&ok) : 0;
        if (ok && (v < min || v > max))
            ++m_impossible;
    }

    // Every string is a valid value, so any present text key counts as usable; a missing one gets
    // def, which is "0" unless the caller passes another.
    template <class Set>
    void text(const QString& key, Set set, const QString& def = QStringLiteral("0")) {
        prop<QString>(key, def, [](const QString& t) { return std::optional<QString>(t); }, set);
    }

    // The caption defaults to empty and is trimmed before it is set.
    void unitButton(TSpeedButtonEx* button, const QString& name) {
        text(name + QStringLiteral(".Caption"), [button](const QString& t) { button->setCaption(t.trimmed()); },
             QString());
        prop<bool>(name + QStringLiteral(".Enabled"), kTrue, enabledValue,
                   [button](bool on) { button->setEnabled(on); });
        // A missing .CurNum sets 0.
        prop<double>(name + QStringLiteral(".CurNum"), QStringLiteral("0"), numberValue,
                     [button](double v) { button->CurNum = v; });
        // Without a parameter the button steps through no units, so only a negative index is wrong.
        const int units = button->Para ? int(button->Para->Pops.size()) : 0;
        prop<int>(name + QStringLiteral(".ItemIndex"), QStringLiteral("0"),
                  [button, units](const QString& t) {
                      return button->Para ? intIn(t, 0, units - 1) : intIn(t, 0, std::numeric_limits<int>::max());
                  },
                  [button](int i) { button->ItemIndex = i; });
    }

    // The file's RowCount includes the header row: RowCount 5 with a header gives 4 table rows.
    // The Count phase sizes its cell loop from the file's counts, falling back to the grid's size
    // when those are absent or invalid. The apply phases use the grid's size after the counts have
    // been set.
    void stringGrid(QTableWidget* grid, const QString& name) {
        const int fixed = fixedRowsOf(grid);
        // Builds a parser that accepts 1..most; for example, a RowCount of 0 is no value.
        const auto count = [](int most) { return [most](const QString& t) { return intIn(t, 1, most); }; };
        const std::optional<int> rows =
            prop<int>(name + QStringLiteral(".RowCount"), QStringLiteral("1"), count(history::MaxGridRows),
                      [grid, fixed](int n) { grid->setRowCount(std::max(0, n - fixed)); });
        const std::optional<int> cols =
            prop<int>(name + QStringLiteral(".ColCount"), QStringLiteral("1"), count(history::MaxGridColumns),
                      [grid](int n) { grid->setColumnCount(n); });
        const int rowCount = m_phase == Phase::Count ? rows.value_or(grid->rowCount() + fixed) : grid->rowCount() + fixed;
        const int colCount = m_phase == Phase::Count ? cols.value_or(grid->columnCount()) : grid->columnCount();
        // The heading row keeps the texts the form gave it.
        for (int c = 0; c < colCount; ++c)
            for (int r = fixed; r < rowCount; ++r)
                text(cellKey(name, c, r), [grid, c, r = r - fixed](const QString& t) {
                    auto* item = grid->item(r, c);
                    // Missing cells get a new item, which the grid then owns; cell texts are
                    // trimmed before they are set.
                    if (!item)
                        grid->setItem(r, c, item = new QTableWidgetItem);
                    item->setText(t.trimmed());
                });
    }

    const HistoryDocument& m_doc;
    Phase m_phase;
    int m_usable = 0;
    int m_impossible = 0;
};

// Sets the given separator for its lifetime and restores the one in use when destroyed, including
// on ApplyHistory's early return. It is not copyable, so the separator is restored exactly once.
class SeparatorScope {
public:
    explicit SeparatorScope(QChar separator) : m_saved(platform::decimalSeparator()) {
        platform::setDecimalSeparator(separator);
    }
    ~SeparatorScope() { platform::setDecimalSeparator(m_saved); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    QChar m_saved;
};

// Writes "-1" or "0", which enabledValue reads back. The widget's own flag is used, so a button
// inside a disabled panel is saved as enabled.
QString enabledText(const QWidget* w) { return ownEnabled(w) ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace

// Entries come out in component-list order, and each component's properties in a fixed order; null
// components are skipped. A component with several kinds writes the properties of each kind.
QList<HistoryEntry> CollectHistoryEntries(const TForm& form) {
    QList<HistoryEntry> out;
    auto add = [&out](const QString& key, const QString& value) { out.append(HistoryEntry{key, value}); };
    for (int i = 0; i < form.componentCount(); ++i) {
        QObject* obj = form.component(i);
        if (!obj)
            continue;
        const unsigned kinds = vclKinds(obj);
        const QString name = obj->objectName();
        if (kinds & vkEdit)
            if (auto* edit = qobject_cast<QLineEdit*>(obj))
                add(name + QStringLiteral(".Text"), edit->text());
        if (kinds & vkRichEdit)
            if (auto* edit = qobject_cast<TRichEdit*>(obj)) {
                add(name + QStringLiteral(".Text"), edit->toPlainText());
                if (isRed(edit))
                    add(name + QStringLiteral(".Font.Color"), QStringLiteral(" Red"));
            }
        if (kinds & vkrichEditNew)
            if (auto* edit = qobject_cast<TrichEditNew*>(obj)) {
                add(name + QStringLiteral(".Text"), edit->toPlainText());
                add(name + QStringLiteral(".Dec"), QString::number(edit->Dec()));
            }
        if ((kinds & vkLabel) && savedLabel(obj))
            add(name + QStringLiteral(".Caption"), qobject_cast<QLabel*>(obj)->text());
        if (kinds & (vkRadioButton | vkCheckBox))
            if (auto* button = qobject_cast<QAbstractButton*>(obj))
                add(name + QStringLiteral(".Checked"), button->isChecked() ? kTrue : kFalse);
        if (kinds & vkComboBox)
            if (auto* combo = qobject_cast<QComboBox*>(obj)) {
                if (combo->isEditable())
                    add(name + QStringLiteral(".Text"), combo->currentText());
                else
                    add(name + QStringLiteral(".ItemIndex"), QString::number(combo->currentIndex()));
            }
        if (kinds & vkSpeedButtonEx)
            if (auto* button = qobject_cast<TSpeedButtonEx*>(obj)) {
                add(name + QStringLiteral(".Caption"), button->Caption());
                add(name + QStringLiteral(".Enabled"), enabledText(button));
                // Written with the decimal separator in use at the time of saving.
                add(name + QStringLiteral(".CurNum"), platform::floatToStr(button->CurNum));
                add(name + QStringLiteral(".ItemIndex"), QString::number(button->ItemIndex));
            }
        if (kinds & vkSkinButton)
            if (auto* w = qobject_cast<QWidget*>(obj))
                add(name + QStringLiteral(".Enabled"), enabledText(w));
        if (kinds & vkStringGrid)
            if (auto* grid = qobject_cast<QTableWidget*>(obj)) {
                // Includes the header row, so restoring subtracts it again.
                const int rows = grid->rowCount() + fixedRowsOf(grid);
                add(name + QStringLiteral(".RowCount"), QString::number(rows));
                add(name + QStringLiteral(".ColCount"), QString::number(grid->columnCount()));
                // Cells are written column by column, each column from file row 0, which is the
                // header when the grid has one.
                for (int c = 0; c < grid->columnCount(); ++c)
                    for (int r = 0; r < rows; ++r)
                        add(cellKey(name, c, r), fileCell(grid, c, r));
            }
        if (kinds & vkPageControl)
            if (auto* pages = qobject_cast<QTabWidget*>(obj))
                add(name + QStringLiteral(".ActivePageIndex"), QString::number(pages->currentIndex()));
    }
    return out;
}

// If the count pass finds no usable value, or any list index that no list could hold, the function
// answers 0 and the form is not touched. Otherwise the inputs and then the results are applied,
// and the answer is the count from the first pass, even if a value that counted is later skipped
// as out of range.
int ApplyHistory(TForm& form, const HistoryDocument& doc) {
    // Kept alive for all three passes, so every number is read with the file's separator.
    const SeparatorScope separator(doc.decimalSeparator());
    Applier counter(doc, Phase::Count);
    for (int i = 0; i < form.componentCount(); ++i)
        if (QObject* obj = form.component(i))
            counter.component(obj);
    if (counter.usable() == 0 || counter.impossible() > 0)
        return 0;
    // Each pass gets a fresh Applier, so the counters of the count pass are not affected.
    for (Phase phase : {Phase::Inputs, Phase::Results}) {
        Applier applier(doc, phase);
        for (int i = 0; i < form.componentCount(); ++i)
            // A change handler may delete a component; the list answers null for it then.
            if (QObject* obj = form.component(i))
                applier.component(obj);
    }
    return counter.usable();
}

// Uses the same test as the combo parser, but counts failures instead of skipping them. For
// example, with four items, "4" and "-2" count, while "-1", an absent key or non-integer text do
// not. Editable combos, and combos not marked vkComboBox, are skipped.
int ChoicesOutOfRange(const TForm& form, const HistoryDocument& doc) {
    int out = 0;
    for (int i = 0; i < form.componentCount(); ++i) {
        // qobject_cast of a null component gives null, so deleted entries are skipped too.
        const auto* combo = qobject_cast<const QComboBox*>(form.component(i));
        if (!combo || combo->isEditable() || !(vclKinds(combo) & vkComboBox))
            continue;
        const std::optional<QString> raw = doc.value(combo->objectName() + QStringLiteral(".ItemIndex"));
        bool ok = false;
        const qlonglong v = raw ? raw->trimmed().toLongLong(&ok) : 0;
        if (ok && (v < -1 || v >= combo->count()))
            ++out;
    }
    return out;
}
