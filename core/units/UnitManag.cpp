/*
 * Connects the unit tables and parameter limits loaded from the catalogue to the forms' unit
 * buttons, their combo boxes and their rich edits. The constructor loads the unit categories
 * first, then the common parameters, then the user schemes. Each series' parameters are appended
 * on demand, and each TSinglePop keeps pointers into those tables. A bound button carries its
 * parameter, its current unit (ItemIndex) and its default unit (DefaultItemIndex). CurNum holds
 * the value in the default unit for inputs and in the shown unit for results. Typed text is read
 * and converted into CurNum, and the range checks judge that text against the limits of the unit
 * shown and warn in the language's texts.
 */
#include "core/units/UnitManag.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/FormBase.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/units/UnitConvert.h"
#include "core/widgets/SpeedButtonEx.h"
#include "platform/Formats.h"

#include <QComboBox>
#include <QSignalBlocker>
#include "core/widgets/RichEditNew.h"

#include <algorithm>
#include <cmath>

// Starts as a no-op, so it can be called before anyone has installed a real receiver for the
// unit-button hint.
std::function<void(const QString&)> UnitHintSink = [](const QString&) {};

namespace {

// Fixed statements; the language of the rows and the parameter kinds are bound like any value.
const QString kUnitCategorySql = QStringLiteral(
    "select UnitCategoryId,SubUnitCategoryId,UnitName,MultiPlier,AddNum from UnitCategory "
    "order by UnitCategoryId,SubUnitCategoryId");
// Common parameters carry no Confine column. appendRow gives them confine 0, and their SeriesID is
// 0.
const QString kCommonParaSql = QStringLiteral(
    "select ParaId,UnitCategoryID,SubUnitCategoryID,IsDefaultUnit,Avail_DecPoint,InputMin,InputMax,LanId,"
    "DefNum from ParaInfo where ParaType=? and LanId=? order by ParaId,UnitCategoryID,SubUnitCategoryID");
// Joined with the popular values: a unit variant without any popular value is not loaded.
const QString kSeriesParaSql = QStringLiteral(
    "select A.SeriesID,A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,A.IsDefaultUnit,A.Avail_DecPoint,"
    "A.InputMin,A.InputMax,A.Confine,A.LanId,A.DefNum,B.NumPopData from ParaInfo as A,CommonValue as B "
    "where A.ParaType=? and A.ParaId=B.ParaId and A.UnitCategoryID=B.UnitCategoryID "
    "and A.SubUnitCategoryID=B.SubUnitCategoryID and A.LanId=B.LanId and A.SeriesID=B.SeriesID "
    "and A.LanId=? and A.SeriesID=? "
    "order by A.ParaId,A.UnitCategoryID,A.SubUnitCategoryID,B.NumPopData");

// ParaType values bound into the statements. 1 selects common parameters and 0 selects series
// parameters.
constexpr int kCommonParaType = 1;
constexpr int kSeriesParaType = 0;
// Unit category whose Fahrenheit entry is shown by its fixed rule (see isFahrenheit).
constexpr int kTemperatureCategory = 6;
// Caps the rows kept: 127 units per category and 127 popular values per unit variant. Further rows
// are dropped silently.
constexpr int kMaxEntries = 127;   // units per category and popular values per variant

// Category ids are stored as int8_t. A row whose ids fall outside -128..127 is skipped rather than
// truncated.
bool fitsInt8(int v) {
    return v >= -128 && v <= 127;
}

int intAt(const QueryRows& rows, int row, const QString& column) {
    return rows.value(row, column).toInt();
}
double doubleAt(const QueryRows& rows, int row, const QString& column) {
    return rows.value(row, column).toDouble();
}

bool unitFreedom() {
    return !BaseClass || BaseClass->UnitFreedom;
}
int defaultSchemeId() {
    return BaseClass ? BaseClass->DefaultSchemeID : 0;
}
const TXMLLan* appLanguage() {
    return BaseClass ? BaseClass->Lan : nullptr;
}
QString messageText(const TXMLLan* lan, const char* id) {
    return lan ? lan->GetMessageText(QLatin1String(id)) : QString();
}

// Returns nullptr for a missing button, a button with no parameter or an index outside Pops.
// Callers can therefore pass DefaultItemIndex or ItemIndex unchecked.
const TSinglePop* popAt(const TSpeedButtonEx* button, int index) {
    if (!button || !button->Para || index < 0 || index >= int(button->Para->Pops.size()))
        return nullptr;
    return &button->Para->Pops[size_t(index)];
}
const TSinglePop* currentPop(const TSpeedButtonEx* button) {
    return button ? popAt(button, button->ItemIndex) : nullptr;
}

// A pop without a unit record converts as identity (multiplier 1, addNum 0).
double multiplierOf(const TSinglePop& pop) {
    return pop.UnitItem ? pop.UnitItem->MultiPlier : 1.0;
}
double addNumOf(const TSinglePop& pop) {
    return pop.UnitItem ? pop.UnitItem->AddNum : 0.0;
}
// Fahrenheit is shown by its fixed rule, not by the stored (rounded) factors.
bool isFahrenheit(const TSinglePop& pop) {
    // Matches by category and unit name, so Fahrenheit entries of any other category keep using
    // their stored factors.
    return pop.SingleUnit && pop.SingleUnit->UnitCategoryId == kTemperatureCategory && pop.UnitItem &&
           (pop.UnitItem->UnitName == QLatin1String("F") || pop.UnitItem->UnitName == QLatin1String("degF"));
}
double fromBase(const TSinglePop& pop, double base) {
    return units::FromBase(base, multiplierOf(pop), addNumOf(pop), isFahrenheit(pop));
}

// The form that owns a component: the first ancestor TForm that lists it.
TForm* owningForm(const QObject* component) {
    // Walks up the parent chain from the component's parent. An ancestor form that does not list
    // the component is passed over.
    for (QObject* p = component ? component->parent() : nullptr; p; p = p->parent())
        if (auto* form = qobject_cast<TForm*>(p); form && form->componentIndex(component) >= 0)
            return form;
    return nullptr;
}

// The control's tag holds the component index of its unit button; the Bind* methods set it. A tag
// that names no button gives nullptr.
TSpeedButtonEx* buttonOf(const QObject* control, const TForm* form) {
    return form ? qobject_cast<TSpeedButtonEx*>(form->component(tagOf(control))) : nullptr;
}

// A read-only rich edit marks a result field. Results keep CurNum in the unit shown, unlike
// inputs.
bool isResultField(const TSpeedButtonEx* button) {
    auto* edit = qobject_cast<TRichEdit*>(button->ResultControl.data());
    return edit && edit->isReadOnly();
}

// The blocker keeps the combo's change signals from firing while the text is set from code.
void setComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker block(combo);
    combo->setCurrentText(text);
}
void setEditText(TRichEdit* edit, const QString& text) {
    const QSignalBlocker block(edit);
    edit->setPlainText(text);
}

void warn(const QString& text, const QString& caption, const QString& buttonTexts) {
    ShowLangMessageDlg(text, caption, platform::MsgKind::Warning, platform::mbOK, buttonTexts, 1, true);
}

// The box for a text that is not a number: the input followed by the conversion message.
void warnNotANumber(const QString& input, const TXMLLan* lan) {
    warn(input.trimmed() + messageText(lan, "MSGConvertError"), messageText(lan, "MSG001"), DlgButtonTexts);
}

// The box for a value outside its range, naming the range in the unit shown.
void warnOutOfRange(const TSinglePop& pop, const TSpeedButtonEx* button, const TXMLLan* lan, const QString& caption) {
    // The dialog is given three button texts (yes, no, OK) separated by ';'.
    const QString buttons = messageText(lan, "MSGYES") + QLatin1Char(';') + messageText(lan, "MSGNO") +
                            QLatin1Char(';') + messageText(lan, "MSGOK");
    warn(TUnitManag::RangeMessage(pop, button ? button->text() : QString(), lan), caption, buttons);
}

void showUnitHint() {
    // Shows nothing when unit freedom is off or when the sink is empty.
    if (!unitFreedom() || !UnitHintSink)
        return;
    UnitHintSink(messageText(appLanguage(), "UnitButtonHint"));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Tables and loading

TUnitManag::TUnitManag(int languageId) : m_languageId(languageId) {
    // Units must be loaded before parameters: appendRow looks up each pop's category and unit
    // record in m_units.
    loadUnitCategories();
    loadCommonParameters();
    InputValid = true;
    // Loaded last; InputValid starts true before any check runs.
    LoadSchemes();
}

TUnitManag::~TUnitManag() = default;

// The pointers that appendRow keeps to TSingleUnit and TUnitItem point into m_units, so they stay
// valid only while m_units is not refilled.
void TUnitManag::loadUnitCategories() {
    m_units.clear();
    QueryRows rows;
    if (DM)
        DM->QueryToXML(kUnitCategorySql, {}, rows);
    for (int r = 0; r < rows.rows.size(); ++r) {
        const int cat = intAt(rows, r, QStringLiteral("UnitCategoryId"));
        const int sub = intAt(rows, r, QStringLiteral("SubUnitCategoryId"));
        if (!fitsInt8(cat) || !fitsInt8(sub))
            continue;
        // Rows arrive ordered by category, so a new TSingleUnit starts each time the category id
        // changes. A category split across the order would appear twice.
        if (m_units.empty() || m_units.back().UnitCategoryId != cat) {
            TSingleUnit unit;
            unit.UnitCategoryId = int8_t(cat);
            m_units.push_back(std::move(unit));
        }
        TSingleUnit& unit = m_units.back();
        // Once a category holds 127 units, its later rows are skipped.
        if (unit.Count >= kMaxEntries)
            continue;
        TUnitItem item;
        item.SubUnitCategoryId = int8_t(sub);
        // Unit names are cut to 255 characters.
        item.UnitName = rows.value(r, QStringLiteral("UnitName")).toString().left(255);
        item.MultiPlier = doubleAt(rows, r, QStringLiteral("MultiPlier"));
        item.AddNum = doubleAt(rows, r, QStringLiteral("AddNum"));
        unit.Units.push_back(std::move(item));
        ++unit.Count;
    }
}

// Turns one query row into the parameter list. A new TSinglePara starts when ParaId differs from
// the last row's. Within it, a new TSinglePop starts for each sub-unit not yet seen. Series rows
// also append their popular value to the last pop. This depends on the ORDER BY clause, which
// keeps rows of one parameter and one sub-unit together. For example, rows (P5, sub 1, 10), (P5,
// sub 1, 20), (P5, sub 2, 3) give one parameter with pops [sub 1: 10, 20] and [sub 2: 3].
void TUnitManag::appendRow(const QueryRows& rows, int r, bool seriesRow, ParaLoad& load) {
    const int paraId = intAt(rows, r, QStringLiteral("ParaId"));
    const int cat = intAt(rows, r, QStringLiteral("UnitCategoryID"));
    const int sub = intAt(rows, r, QStringLiteral("SubUnitCategoryID"));

    if (!load.lastParaId || *load.lastParaId != paraId) {
        // Parameters are held by unique_ptr, so a TSinglePara stays at the same address when more
        // are appended, and buttons keep pointing to it.
        auto para = std::make_unique<TSinglePara>();
        para->ParaId = paraId;
        para->LanId = intAt(rows, r, QStringLiteral("LanId"));
        para->SeriesID = seriesRow ? intAt(rows, r, QStringLiteral("SeriesID")) : 0;
        para->SingleUnit = FindUnitCategory(cat);
        m_params.push_back(std::move(para));
        load.lastParaId = paraId;
        load.subsSeen.clear();
    }
    TSinglePara& para = *m_params.back();
    if (std::find(load.subsSeen.begin(), load.subsSeen.end(), sub) == load.subsSeen.end()) {
        load.subsSeen.push_back(sub);
        TSinglePop pop;
        pop.IsDefaultUnit = intAt(rows, r, QStringLiteral("IsDefaultUnit"));
        // Decimal places are clamped to 0..18.
        pop.Avail_DecPoint = int8_t(std::clamp(intAt(rows, r, QStringLiteral("Avail_DecPoint")), 0, 18));
        pop.InputMin = doubleAt(rows, r, QStringLiteral("InputMin"));
        pop.InputMax = doubleAt(rows, r, QStringLiteral("InputMax"));
        pop.Confine = seriesRow ? intAt(rows, r, QStringLiteral("Confine")) : 0;
        pop.DefNum = doubleAt(rows, r, QStringLiteral("DefNum"));
        // Either lookup gives nullptr when the category or unit is unknown. The helpers above then
        // convert as identity.
        pop.UnitItem = FindUnitRecord(cat, sub);
        pop.SingleUnit = para.SingleUnit;
        para.Pops.push_back(std::move(pop));
    }
    if (seriesRow) {
        // Later rows of the same sub-unit add only their popular value here; their other columns
        // are ignored.
        TSinglePop& pop = para.Pops.back();
        if (pop.PopCount < kMaxEntries) {
            pop.PopData.push_back(doubleAt(rows, r, QStringLiteral("NumPopData")));
            ++pop.PopCount;
        }
    }
}

void TUnitManag::loadCommonParameters() {
    QueryRows rows;
    if (DM)
        DM->QueryToXML(kCommonParaSql, {kCommonParaType, CatalogueLanguage}, rows);
    ParaLoad load;
    for (int r = 0; r < rows.rows.size(); ++r)
        appendRow(rows, r, false, load);
}

// Drops every series' parameters and reloads only the common ones. Series are then loaded again on
// their next request.
void TUnitManag::ResetParameters() {
    m_params.clear();
    m_loadedSeries.clear();
    loadCommonParameters();
}

void TUnitManag::LoadSeriesParameters(int seriesId) {
    // Loaded once per series until the parameters are reset: every form build and show asks, and
    // appending a series' rows again at each of them grew the list by kilobytes per form.
    if (m_loadedSeries.contains(seriesId))
        return;
    QueryRows rows;
    if (DM && DM->connected()) {
        DM->QueryToXML(kSeriesParaSql, {kSeriesParaType, CatalogueLanguage, seriesId}, rows);
        // A catalogue that is not connected leaves rows empty. Nothing is appended and the series
        // is not marked, so it can load later.
        m_loadedSeries.insert(seriesId);   // without a catalogue, the next call tries again
    }
    // Series parameters are appended after the common ones. FindParameter with series 0 therefore
    // meets a common parameter first.
    ParaLoad load;
    for (int r = 0; r < rows.rows.size(); ++r)
        appendRow(rows, r, true, load);
}

void TUnitManag::LoadSchemes() {
    // Several thousand rows at every start, read ahead with the catalogue's connection at start-up.
    std::vector<TSchemeRow> rows;
    // A failed read keeps the earlier rows, as the comment below says.
    if (!DM || !DM->UnitSchemeRows(rows))
        return;   // keep what was loaded before
    m_schemes = std::move(rows);
}

const TSingleUnit* TUnitManag::FindUnitCategory(int unitCategoryId) const {
    for (const TSingleUnit& u : m_units)
        if (u.UnitCategoryId == unitCategoryId)
            return &u;
    return nullptr;
}

const TUnitItem* TUnitManag::FindUnitRecord(int unitCategoryId, int subUnitCategoryId) const {
    const TSingleUnit* unit = FindUnitCategory(unitCategoryId);
    if (!unit)
        return nullptr;
    for (const TUnitItem& item : unit->Units)
        if (item.SubUnitCategoryId == subUnitCategoryId)
            return &item;
    return nullptr;
}

// Linear search for the first match. Series 0 matches a parameter of any series; any other series
// never matches a common parameter, whose SeriesID is 0.
TSinglePara* TUnitManag::FindParameter(int seriesId, int paraId) const {
    for (const auto& p : m_params)
        if (p->ParaId == paraId && (seriesId == 0 || p->SeriesID == seriesId))
            return p.get();
    return nullptr;
}

bool TUnitManag::FindSchemeUnit(int schemeId, int seriesId, int itemId, int& unitCategoryId,
                                int& subUnitCategoryId) const {
    // First matching row wins. With no match, unitCategoryId and subUnitCategoryId keep whatever
    // the caller put in them.
    for (const TSchemeRow& s : m_schemes)
        if (s.SchemeID == schemeId && s.ItemID == itemId && s.SeriesID == seriesId) {
            unitCategoryId = s.UnitCategoryID;
            subUnitCategoryId = s.SubUnitCategoryID;
            break;
        }
    return true;
}

const TSinglePara* TUnitManag::Parameter(int index) const {
    return index >= 0 && index < int(m_params.size()) ? m_params[size_t(index)].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Conversion

double TUnitManag::ToBaseUnit(const TSinglePop& pop, double value) {
    // Example: bar stored with multiplier 0.1 and addNum 0 gives 7 * 0.1 - 0 = 0.7 in the base
    // unit MPa.
    return units::ToBase(value, multiplierOf(pop), addNumOf(pop));
}

void TUnitManag::FormatFromBase(const TSinglePop& pop, QString& text, double value) {
    // Avail_DecPoint is passed as General4Text's exponent-digit argument.
    text = units::General4Text(fromBase(pop, value), pop.Avail_DecPoint);
}

// Always passes through the base unit: from the source unit into base, then out into the target
// unit.
double TUnitManag::ConvertUnit(const TSinglePop& fromPop, const TSinglePop& toPop, double value) {
    return fromBase(toPop, ToBaseUnit(fromPop, value));
}

QString TUnitManag::UnitCaption(const TSinglePop& pop, const TXMLLan* lan) {
    if (!lan || !pop.SingleUnit || !pop.UnitItem)
        return QString();
    // The language key is the two ids written one after the other, for example category 6 and
    // sub-unit 2 give "62".
    const QString key =
        QString::number(pop.SingleUnit->UnitCategoryId) + QString::number(pop.UnitItem->SubUnitCategoryId);
    return lan->GetTableText(QStringLiteral("UnitCategory"), key, QStringLiteral("UnitName"));
}

QString TUnitManag::CaptionOfUnitNamed(const QString& unitName, const TXMLLan* lan) const {
    if (!lan)
        return unitName;
    // Takes the first unit with that name in any category. Without a match, or with an empty
    // caption, the raw name is returned.
    for (const TSingleUnit& category : m_units)
        for (const TUnitItem& unit : category.Units)
            if (unit.UnitName == unitName) {
                const QString caption = lan->GetTableText(
                    QStringLiteral("UnitCategory"),
                    QString::number(category.UnitCategoryId) + QString::number(unit.SubUnitCategoryId),
                    QStringLiteral("UnitName"));
                return caption.isEmpty() ? unitName : caption;
            }
    return unitName;
}

// Converts a number typed in the current unit into the default unit. Index 0 is treated as the
// base unit, so a default at index 0 needs only ToBaseUnit. The value is returned unchanged when
// the units coincide or either pop is missing.
double TUnitManag::InputToCurNum(const TSpeedButtonEx* button, double v) {
    const TSinglePop* current = currentPop(button);
    const TSinglePop* def = popAt(button, button ? button->DefaultItemIndex : -1);
    if (!current || !def || button->DefaultItemIndex == button->ItemIndex)
        return v;
    if (button->DefaultItemIndex == 0)
        return ToBaseUnit(*current, v);
    return ConvertUnit(*current, *def, v);
}

QString TUnitManag::CurNumText(const TSpeedButtonEx* button) {
    return DefaultValueText(button, button ? button->CurNum : 0.0);
}

// The reverse of InputToCurNum: a default-unit value is shown in the current unit. A default at
// index 0 is read as base; any other default is first taken into base. Without both pops, the
// value is formatted as is with 0 exponent digits.
QString TUnitManag::DefaultValueText(const TSpeedButtonEx* button, double value) {
    const TSinglePop* current = currentPop(button);
    const TSinglePop* def = popAt(button, button ? button->DefaultItemIndex : -1);
    if (!current || !def)
        return units::General4Text(value, 0);
    QString text;
    if (button->DefaultItemIndex == button->ItemIndex)
        text = units::General4Text(value, current->Avail_DecPoint);
    else if (button->DefaultItemIndex == 0)
        FormatFromBase(*current, text, value);
    else
        FormatFromBase(*current, text, ToBaseUnit(*def, value));
    return text;
}

// ---------------------------------------------------------------------------------------------
// Unit buttons

void TUnitManag::hookMouseMove(TSpeedButtonEx* button) {
    setMouseMoveHandler(button, [](QObject*) { showUnitHint(); });
}

void TUnitManag::UnitButtonMouseMove(QObject*) {
    showUnitHint();
}

void TUnitManag::renewCaption(TSpeedButtonEx* button, const TXMLLan* lan) {
    if (const TSinglePop* pop = currentPop(button))
        button->setText(UnitCaption(*pop, lan));
}

// Picks the button's current and default units. With a default scheme, the pop whose sub-unit
// matches the scheme's unit becomes current, provided the parameter's category matches too. Every
// pop flagged IsDefaultUnit == 1 sets DefaultItemIndex, so the last flagged one wins; without a
// scheme it also becomes current. A pop that matches neither leaves ItemIndex as it was.
void TUnitManag::applyScheme(TSpeedButtonEx* button, int seriesId, int itemId) {
    if (!button->Para)
        return;
    bool found = false;
    int cat = 0;
    int sub = 0;
    if (const int scheme = defaultSchemeId(); scheme != 0)
        found = FindSchemeUnit(scheme, seriesId, itemId, cat, sub);
    const int paraCat = button->Para->SingleUnit ? button->Para->SingleUnit->UnitCategoryId : 0;
    for (int c = 0; c < int(button->Para->Pops.size()); ++c) {
        const TSinglePop& pop = button->Para->Pops[size_t(c)];
        const int popSub = pop.UnitItem ? pop.UnitItem->SubUnitCategoryId : 0;
        if (found && paraCat == cat && popSub == sub)
            button->ItemIndex = c;
        if (pop.IsDefaultUnit == 1) {
            button->DefaultItemIndex = c;
            if (!found)
                button->ItemIndex = c;
        }
    }
}

void TUnitManag::BindComboUnitButton(int seriesId, int paraId, QComboBox* combo, TSpeedButtonEx* button) {
    if (!button)
        return;
    button->Para = FindParameter(seriesId, paraId);
    button->InputControl = combo;
    hookMouseMove(button);
    // The scheme item id is the parameter id divided by ten, for example parameter 123 gives item
    // 12.
    applyScheme(button, seriesId, paraId / 10);
    // The combo's tag is set to the button's component index. buttonOf uses it to find the button
    // from the control later; without an owning form the tag is not set.
    if (const TForm* form = owningForm(button))
        setTag(combo, form->componentIndex(button));
    // Runs after the parameter and units are set, because the refresh reads them to fill the list
    // and CurNum.
    RefreshUnitButton(button, appLanguage());
}

void TUnitManag::BindEditUnitButton(int seriesId, int itemId, int paraId, TRichEdit* edit,
                                    TSpeedButtonEx* button, const TXMLLan* lan, bool common) {
    if (!button)
        return;
    // A common binding searches with series 0, which finds the common parameter loaded first.
    button->Para = FindParameter(common ? 0 : seriesId, paraId);
    button->ResultControl = edit;
    hookMouseMove(button);
    applyScheme(button, seriesId, itemId);
    renewCaption(button, lan);
    if (const TForm* form = owningForm(button))
        setTag(edit, form->componentIndex(button));
    // The first popular value is shown but CurNum is not set here; RefreshUnitButton sets both.
    if (const TSinglePop* pop = currentPop(button); pop && edit && !pop->PopData.empty())
        setEditText(edit, units::ShortText(pop->PopData.front()));
}

void TUnitManag::RefreshUnitButton(TSpeedButtonEx* button, const TXMLLan* lan) {
    if (!button)
        return;
    renewCaption(button, lan);
    const TSinglePop* pop = currentPop(button);
    // Combo: the list shows the current unit's popular values and ItemNums holds the default
    // unit's. The first entry is selected, and CurNum becomes that entry converted into the
    // default unit. Text that does not read as a number leaves CurNum unchanged.
    if (auto* combo = qobject_cast<QComboBox*>(button->InputControl.data())) {
        FillPopularValues(button);
        FillDefaultValues(button);
        if (combo->count() == 0)
            return;
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(0);
        const QString first = combo->itemText(0);
        double v = 0;
        if (units::ReadNumber(first, v))
            button->CurNum = InputToCurNum(button, v);
        combo->setCurrentText(first);
    } else if (auto* edit = qobject_cast<TRichEdit*>(button->ResultControl.data())) {
        // Only bindings with popular values are refreshed; without one the field keeps its text.
        if (!pop || pop->PopData.empty())
            return;
        const double p = pop->PopData.front();
        button->CurNum = InputToCurNum(button, p);
        setEditText(edit, units::General4Text(p, pop->Avail_DecPoint));
    }
}

void TUnitManag::FillPopularValues(TSpeedButtonEx* button) {
    auto* combo = button ? qobject_cast<QComboBox*>(button->InputControl.data()) : nullptr;
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    // Index and text are taken before clear(), which would reset them.
    const int remembered = combo->currentIndex();
    const QString editText = combo->currentText();
    combo->clear();
    if (const TSinglePop* pop = currentPop(button))
        for (double v : pop->PopData)
            combo->addItem(units::ShortText(v));
    // A fixed list keeps its former index only while it is still in range, otherwise nothing is
    // selected.
    if (!combo->isEditable())
        combo->setCurrentIndex(remembered < combo->count() ? remembered : -1);
    else
        combo->setEditText(editText);   // clearing the list must not wipe what the user typed
}

void TUnitManag::FillDefaultValues(TSpeedButtonEx* button) {
    if (!button)
        return;
    // ItemNums holds the default unit's popular values as text, with duplicate texts dropped.
    button->ItemNums.clear();
    if (const TSinglePop* def = popAt(button, button->DefaultItemIndex))
        for (double v : def->PopData) {
            const QString text = units::ShortText(v);
            if (!button->ItemNums.contains(text))
                button->ItemNums.append(text);
        }
}

// Moves to the next unit and wraps to the first after the last. An out-of-range ItemIndex also
// restarts at 0. An input keeps CurNum in the default unit and only shows it anew. A result
// converts CurNum from the old unit into the new one.
void TUnitManag::CycleUnit(TSpeedButtonEx* button, const TXMLLan* lan) {
    if (!unitFreedom() || !button || !button->Para || button->Para->Pops.empty())
        return;
    const TSinglePop* old = currentPop(button);
    int next = button->ItemIndex + 1;
    if (next < 0 || next >= int(button->Para->Pops.size()))
        next = 0;
    button->ItemIndex = next;
    renewCaption(button, lan);
    const TSinglePop* now = currentPop(button);

    if (auto* combo = qobject_cast<QComboBox*>(button->InputControl.data())) {
        FillPopularValues(button);
        // The list is refilled in the new unit, then the edit text shows CurNum converted from the
        // default unit.
        setComboText(combo, CurNumText(button));
    } else if (auto* edit = qobject_cast<TRichEdit*>(button->ResultControl.data())) {
        if (isResultField(button)) {
            // A result holds its value in the unit shown: convert from that unit, so value and unit
            // stay together whichever unit the row started in.
            if (old && now)
                button->CurNum = ConvertUnit(*old, *now, button->CurNum);
            setEditText(edit, units::General4Text(button->CurNum, now ? now->Avail_DecPoint : 0));
        } else {
            setEditText(edit, CurNumText(button));
        }
    }
}

void TUnitManag::SelectUnit(TSpeedButtonEx* button, int index, const TXMLLan* lan) {
    if (!unitFreedom() || !button)
        return;
    const int count = button->Para ? int(button->Para->Pops.size()) : 0;
    // An index outside the unit list selects the first unit. Only the caption follows; CurNum and
    // the shown text are left as they were.
    button->ItemIndex = index >= 0 && index < count ? index : 0;
    renewCaption(button, lan);
}

void TUnitManag::ShowUnitOf(TSpeedButtonEx* button, const TSpeedButtonEx* other, const TXMLLan* lan) {
    // Matches by unit-record pointer. Both buttons point into the same m_units, so the same unit
    // means the same pointer. Without a match the button is left unchanged.
    const TSinglePop* wanted = currentPop(other);
    if (!button || !button->Para || !wanted || !wanted->UnitItem)
        return;
    for (int c = 0; c < int(button->Para->Pops.size()); ++c)
        if (button->Para->Pops[size_t(c)].UnitItem == wanted->UnitItem) {
            button->ItemIndex = c;
            renewCaption(button, lan);
            return;
        }
}

// Stores a result given in the default unit in the unit shown. A current unit at index 0 is
// treated as base. Example: default bar, current MPa at index 0, 7 gives 0.7.
void TUnitManag::SetResultValue(TSpeedButtonEx* button, double value) {
    if (!button)
        return;
    const TSinglePop* def = popAt(button, button->DefaultItemIndex);
    const TSinglePop* current = currentPop(button);
    if (def && current && button->ItemIndex != button->DefaultItemIndex)
        value = button->ItemIndex != 0 ? ConvertUnit(*def, *current, value) : ToBaseUnit(*def, value);
    button->CurNum = value;
}

bool TUnitManag::ReadInputValue(QWidget* control, TForm* form) {
    TSpeedButtonEx* button = buttonOf(control, form);
    // For a combo, empty text or a lone "-" reads as 0 without a warning. Unreadable text is
    // warned about and also taken as 0.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const QString text = combo->currentText();
        const QString trimmed = text.trimmed();
        double v = 0;
        if (!trimmed.isEmpty() && trimmed != QLatin1String("-") && !units::ReadNumber(text, v)) {
            warnNotANumber(text, appLanguage());
            v = 0;
        }
        if (!button)
            return false;
        if (combo->isEditable()) {
            button->CurNum = InputToCurNum(button, v);
            return true;
        }
        // A drop-down list: its entry and the default-unit value share their position.
        const int index = combo->currentIndex();
        double stored = 0;
        if (index < 0 || index >= button->ItemNums.size())
            return false;
        if (!units::ReadNumber(button->ItemNums[index], stored))
            return false;
        button->CurNum = stored;
        return true;
    }
    if (auto* edit = qobject_cast<TRichEdit*>(control)) {
        const QString text = edit->toPlainText();
        double v = 0;
        // For a rich edit, unreadable text returns false without a warning and leaves CurNum
        // unchanged.
        if (!text.isEmpty() && text != QLatin1String("-") && !units::ReadNumber(text, v))
            return false;
        if (!button)
            return false;
        button->CurNum = InputToCurNum(button, v);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Range checks

bool TUnitManag::checkRange(QWidget* control, const QString& text, TForm* form, const TXMLLan* lan,
                            CheckKind kind, const QString& caption, bool writeBack) {
    // Shared by every range check. It sets InputValid, warns and refocuses the control on failure,
    // and updates CurNum from the text.
    InputValid = true;
    double v = 0;
    const QString trimmed = text.trimmed();
    // Nothing typed yet is no value: leaving the field writes no number into it, and Calculate
    // refuses it as missing.
    if (trimmed.isEmpty() || trimmed == QLatin1String("-"))
        return true;
    if (!units::ReadNumber(trimmed, v)) {
        // A text that is not a number stays as typed, to be corrected: never taken as 0.
        InputValid = false;
        warnNotANumber(trimmed, lan);
        control->setFocus();
        return false;
    }
    // A non-null pop implies a non-null button, so button can be dereferenced below once pop is
    // checked.
    TSpeedButtonEx* button = buttonOf(control, form);
    const TSinglePop* pop = currentPop(button);
    if (!pop)
        return true;   // an unbound field has no limits

    // x is v rewritten to 8 significant digits and read back. If reading fails, x stays v.
    double x = v;
    units::ReadNumber(platform::floatToStrGeneral(v, 8, pop->Avail_DecPoint), x);
    const double min = pop->InputMin;
    const double max = pop->InputMax;
    const int confine = pop->Confine;

    bool ok = true;
    if (kind == CheckKind::Plain) {
        ok = WithinInputLimits(*pop, v);
    } else if (kind == CheckKind::ComboEx && confine == 1) {
        ok = units::WithinConfine(x, min, max, 3);
    } else if (kind == CheckKind::ComboEx && confine == 3) {
        // Value and limits are rounded to the unit's decimals with ties to even before comparing.
        // Example: with 0 places, 12.5 becomes 12 and passes a max of 12.
        const int d = pop->Avail_DecPoint;
        ok = units::WithinConfine(units::RoundHalfEven(x, d), units::RoundHalfEven(min, d),
                                  units::RoundHalfEven(max, d), 3);
    } else if (kind == CheckKind::EditEx && confine == 3) {
        // EditEx with confine 3 uses a fixed margin of 1e-7 on each side instead of the relative
        // tolerance.
        ok = min - 0.0000001 <= x && x <= max + 0.0000001;
    } else {
        ok = units::WithinConfine(x, min, max, confine);
    }

    if (!ok) {
        InputValid = false;
        // A Plain check uses MSG001 as the caption; the Ex checks use the caller's caption.
        warnOutOfRange(*pop, button, lan, kind == CheckKind::Plain ? messageText(lan, "MSG001") : caption);
        control->setFocus();
    }

    if (!writeBack) {
        // The value used is the text as it stands.
        if (ok && button)
            button->CurNum = InputToCurNum(button, v);
        return ok;
    }
    // The field shows the value with the unit's decimals, and the value used is the value shown.
    const QString shown = units::FixedText(v, pop->Avail_DecPoint);
    double shownValue = v;
    units::ReadNumber(shown, shownValue);
    // A fixed list and a read-only edit get the new text, but their CurNum is not changed here.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        setComboText(combo, shown);
        if (combo->isEditable())
            button->CurNum = InputToCurNum(button, shownValue);
    } else if (auto* edit = qobject_cast<TRichEdit*>(control)) {
        setEditText(edit, shown);
        if (!edit->isReadOnly())
            button->CurNum = InputToCurNum(button, shownValue);
    }
    return ok;
}

bool TUnitManag::WithinInputLimits(const TSinglePop& pop, double value) {
    // The comparison takes the value as 8 significant digits, as it would be written down.
    double x = value;
    units::ReadNumber(platform::floatToStrGeneral(value, 8, pop.Avail_DecPoint), x);
    // A non-finite value fails. Otherwise the 8-digit value is judged by the pop's own confine.
    return std::isfinite(value) && units::WithinConfine(x, pop.InputMin, pop.InputMax, pop.Confine);
}

QString TUnitManag::RangeMessage(const TSinglePop& pop, const QString& unitCaption, const TXMLLan* lan) {
    // Example: Confine 2, min 0, max 10 and caption "bar" give MSG0017 + "0< " + MSGValue + " <=
    // 10bar".
    const bool lowInclusive = pop.Confine == 1 || pop.Confine == 3;
    const bool highInclusive = pop.Confine == 2 || pop.Confine == 3;
    return messageText(lan, "MSG0017") + units::ShortText(pop.InputMin) +
           (lowInclusive ? QStringLiteral("<= ") : QStringLiteral("< ")) + messageText(lan, "MSGValue") +
           (highInclusive ? QStringLiteral(" <= ") : QStringLiteral(" < ")) + units::ShortText(pop.InputMax) +
           unitCaption;
}

bool TUnitManag::CheckComboRange(QComboBox* combo, TForm* form, const TXMLLan* lan) {
    return combo && checkRange(combo, combo->currentText(), form, lan, CheckKind::Plain, QString());
}

bool TUnitManag::CheckEditRange(TRichEdit* edit, TForm* form, const TXMLLan* lan) {
    return edit && checkRange(edit, edit->toPlainText(), form, lan, CheckKind::Plain, QString());
}

bool TUnitManag::CheckComboRangeEx(const QString& caption, QComboBox* combo, TForm* form,
                                   const TXMLLan* lan) {
    return combo && checkRange(combo, combo->currentText(), form, lan, CheckKind::ComboEx, caption);
}

bool TUnitManag::CheckEditRangeEx(const QString& caption, TRichEdit* edit, TForm* form, const TXMLLan* lan) {
    return edit && checkRange(edit, edit->toPlainText(), form, lan, CheckKind::EditEx, caption);
}

// Checks a shown field before use. A fixed list is only read, never judged. Empty text and text
// that is not a finite number are refused with their own messages. Everything else goes through
// checkRange without rewriting the text.
bool TUnitManag::CheckShownInput(QWidget* control, TForm* form, const TXMLLan* lan, const QString& caption) {
    InputValid = true;
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* edit = qobject_cast<TRichEdit*>(control);
    if (!combo && !edit)
        return true;
    if (combo && !combo->isEditable()) {
        ReadInputValue(control, form);   // a list holds only its own entries
        return true;
    }
    const QString text = (combo ? combo->currentText() : edit->toPlainText()).trimmed();
    if (text.isEmpty()) {
        // A value that is not there is never taken as 0: say which one is missing, leave the field empty.
        InputValid = false;
        warn(messageText(lan, "MSGEnterValue") + caption, messageText(lan, "MSG001"), DlgButtonTexts);
        control->setFocus();
        return false;
    }
    double v = 0;
    if (!units::ReadNumber(text, v) || !std::isfinite(v)) {
        // Includes a lone "-": a sign without a number is no value.
        InputValid = false;
        warnNotANumber(text, lan);
        control->setFocus();
        return false;
    }
    return checkRange(control, text, form, lan, CheckKind::Plain, QString(), false);
}

bool TUnitManag::CheckAccelInput(const QString& caption, QComboBox* combo, TForm*, const TXMLLan* lan) {
    InputValid = true;
    if (!combo)
        return true;
    const QString trimmed = combo->currentText().trimmed();
    // Nothing typed is no value, as in every other field: leaving it writes no 0, Calculate refuses it.
    if (trimmed.isEmpty())
        return true;
    // Only whole numbers 1..5 pass. A lone "-" or a non-integer counts as 0 and fails.
    int n = 0;
    if (trimmed != QLatin1String("-")) {
        bool ok = false;
        n = trimmed.toInt(&ok);
        if (!ok)
            n = 0;
    }
    if (n > 5 || n <= 0) {
        InputValid = false;
        const QString message = messageText(lan, "MSG0017") + QStringLiteral("1<= ") +
                                messageText(lan, "MSGValue") + QStringLiteral(" <=5 G");
        const QString buttons = messageText(lan, "MSGYES") + QLatin1Char(';') + messageText(lan, "MSGNO") +
                                QLatin1Char(';') + messageText(lan, "MSGOK");
        warn(message, caption, buttons);
        combo->setFocus();
    }
    // The text is always rewritten as the integer read, for example " 3 " becomes "3" and "abc"
    // becomes "0".
    setComboText(combo, QString::number(n));
    return InputValid;
}

// New limits are given in the default unit. The default pop takes them exactly. Pop 0, the base,
// gets them converted into base, and every other pop is derived from pop 0. Example: default bar
// at index 1 with newMax 7 gives base 0.7 MPa, then each other unit converts from 0.7.
void TUnitManag::SetParaLimits(TSinglePara* para, int confine, double newMin, double newMax, bool changeMin,
                               bool changeMax) {
    if (!para || para->Pops.empty())
        return;
    auto defIt = std::find_if(para->Pops.begin(), para->Pops.end(),
                              [](const TSinglePop& p) { return p.IsDefaultUnit == 1; });
    const int defIndex = defIt == para->Pops.end() ? -1 : int(defIt - para->Pops.begin());
    if (defIndex >= 0) {
        TSinglePop& def = para->Pops[size_t(defIndex)];
        if (changeMin)
            def.InputMin = newMin;
        if (changeMax)
            def.InputMax = newMax;
        // The base must be updated before the loop below, which converts the other units from pop
        // 0.
        if (defIndex != 0) {
            TSinglePop& base = para->Pops[0];
            if (changeMin)
                base.InputMin = ToBaseUnit(def, newMin);
            if (changeMax)
                base.InputMax = ToBaseUnit(def, newMax);
        }
    }
    // With no pop flagged default, no new value is stored. The other pops are recomputed from pop
    // 0's existing limits.
    const TSinglePop& base = para->Pops[0];
    for (int i = 1; i < int(para->Pops.size()); ++i) {
        if (i == defIndex)
            continue;   // keeps the limits exactly as given
        TSinglePop& pop = para->Pops[size_t(i)];
        if (changeMin)
            pop.InputMin = ConvertUnit(base, pop, base.InputMin);
        if (changeMax)
            pop.InputMax = ConvertUnit(base, pop, base.InputMax);
    }
    // A confine of -1 leaves every pop's limit kind as it was.
    if (confine != -1)
        for (TSinglePop& pop : para->Pops)
            pop.Confine = confine;
}
