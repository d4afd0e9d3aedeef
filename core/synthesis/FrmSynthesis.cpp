/*
 * A modal dialog that combines up to MaxLoads loads, each with coordinates Lx, Ly, Lz and a mass
 * m, into the total mass and the mass-weighted mean of each coordinate. ShowFor and ShowForForm
 * make the dialog or reuse it for the same owner. The constructor takes each caller column's unit
 * and copies the caller's current values into row 1. Calculate validates and sums, and OK writes
 * the totals back into the caller's controls, converting units as needed. Editing a row clears the
 * totals through m_enteredText and m_resultsValid; m_axisCount decides which coordinate columns
 * take part.
 */
#include "core/synthesis/FrmSynthesis.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/FormServices.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/units/UnitManag.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/Formats.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

// QPointer turns null when the dialog is destroyed, which is how ShowFor knows it must build a new
// one.
QPointer<TFrmSynthesis> FrmSynthesis;

namespace {

constexpr int kWidth = 560;
// The dialog's height is 248 + 22 per shown row; two rows give 292.
constexpr int kBaseHeight = 248;   // the dialog's height without load rows
constexpr int kRowHeight = 22;
constexpr int kHeaderHeight = 33;  // column captions and unit buttons above row 1
constexpr int kColumnWidth = 96;
constexpr int kNumberWidth = 64;
// This is used both as each field's decimal setting and as the digits written by fixedText, so
// typed and computed values look alike.
constexpr int kResultDecimals = 2;

// These names build the object names "Pnl"/"Lbl"/"SB"/"Edt" + name, with a row number where there
// is one (for example EdtLy3).
const char* const kColumnNames[4] = {"Lx", "Ly", "Lz", "m"};

// Without BaseClass, both helpers return null, and every caller checks before use.
const TXMLLan* language() { return BaseClass ? BaseClass->Lan : nullptr; }
TUnitManag* unitManager() { return BaseClass ? BaseClass->UnitManager : nullptr; }

QString messageText(const char* id) { return MessageTextOrBuiltIn(language(), QLatin1String(id)); }

// Returns null for a missing button, a missing Para, or an ItemIndex outside Pops; otherwise it
// returns the unit entry the button currently shows.
const TSinglePop* popOf(const TSpeedButtonEx* button) {
    if (!button || !button->Para || button->ItemIndex < 0 || button->ItemIndex >= int(button->Para->Pops.size()))
        return nullptr;
    return &button->Para->Pops[size_t(button->ItemIndex)];
}

void renewCaption(TSpeedButtonEx* button) {
    if (const TSinglePop* pop = popOf(button))
        button->setCaption(TUnitManag::UnitCaption(*pop, language()));
}

// Reads only combo boxes, rich edits and line edits; any other widget gives an empty text.
QString controlText(const QWidget* control) {
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* edit = qobject_cast<const TRichEdit*>(control))
        return edit->toPlainText();
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    return QString();
}

// Sets the caller's input as typing would leave it, so its own change handlers run.
void setControlText(QWidget* control, const QString& text) {
    // A non-editable combo selects the entry matching the text; with no match, findText gives -1
    // and no entry is selected.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* edit = qobject_cast<TRichEdit*>(control)) {
        edit->setPlainText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    }
}

QString fixedText(double v) { return platform::floatToStrFixed(v, 15, kResultDecimals); }

// Focus that moves inside the dialog; not the dialog losing or regaining activation.
bool isFieldFocusChange(const QEvent* event) {
    // Switching windows or opening a popup neither takes a new text snapshot nor runs the range
    // check.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Each row is 22 pixels high with a 1-pixel margin; the panel is returned so the call can wrap
// own(...).
TPanel* rowPanel(TPanel* panel) {
    panel->setFixedHeight(kRowHeight);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    return panel;
}

} // namespace

// The dialog starts at its two-row size, matching the spin box's starting value and
// LayoutLoadRows(2) below.
TFrmSynthesis::TFrmSynthesis(TForm* Owner, const TGravityPara& Lx, const TGravityPara& Ly, const TGravityPara& Lz,
                             const TGravityPara& Mass, int Left, int Top)
    : TFrmShell(QStringLiteral("FrmSynthesis"), Owner, QSize(kWidth, kBaseHeight + 2 * kRowHeight)), m_owner(Owner) {
    // The widgets must exist before takeCallerUnit and SetAxes touch the unit buttons and
    // captions.
    createComponents();
    // Until Calculate succeeds, OK does nothing.
    m_resultsValid = false;
    AllowMinus = false;

    takeCallerUnit(SBLx, Lx);
    // Ly and Lz take the caller's unit only when they have a caption, the same test SetAxes uses
    // to keep those columns.
    if (!Ly.Caption.isEmpty())
        takeCallerUnit(SBLy, Ly);
    if (!Lz.Caption.isEmpty())
        takeCallerUnit(SBLz, Lz);
    takeCallerUnit(SBm, Mass);

    // For an owner named FrmNQE or FrmNQO, the mass column is headed "W".
    if (Owner && (Owner->Name() == QLatin1String("FrmNQE") || Owner->Name() == QLatin1String("FrmNQO")))
        Lblm->setText(QStringLiteral("W"));

    // Kept for showEvent, which places the modal host here each time the dialog is shown.
    m_place = QPoint(Left, Top);
    move(m_place);
    SetAxes(Lx.Caption, Ly.Caption, Lz.Caption);
    LayoutLoadRows(2);
    m_callers = {Lx, Ly, Lz, Mass};

    // The unit manager finds a field's unit button through the field's Tag.
    for (int c = 0; c < 4; ++c) {
        // Each of the column's row fields and its total carry the button's component index as
        // their Tag.
        const int index = componentIndex(columnButton(c));
        for (int row = 1; row <= MaxLoads; ++row)
            setTag(rowField(row, c), index);
        setTag(totalField(c), index);
    }

    SetPanelsDoubleBuffered(this);
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, [this](QObject* sender) { ShowControlHint(sender); });
    for (int c = 0; c < 4; ++c)
        setHint(columnButton(c), messageText("UnitButtonHint"));
    // Runs after TranslateForm, since the accessible names are built from the translated captions.
    nameFields();

    // Filling row 1 fires rowFieldChanged, which clears totals that are still empty anyway.
    for (int c = 0; c < 4; ++c)
        if (m_callers[size_t(c)].ValueControl)
            rowField(1, c)->setPlainText(controlText(m_callers[size_t(c)].ValueControl));
}

TFrmSynthesis::~TFrmSynthesis() = default;

// Builds the dialog's widgets. There is a load-count row on top; below it, a grid with a
// load-number column and four value columns, each with a caption, a unit button, MaxLoads row
// fields and a read-only total; then Calculate, OK and Cancel.
void TFrmSynthesis::createComponents() {
    sbClose = own(new TLabel(panTop), QStringLiteral("sbClose"), vkLabel);
    sbClose->hide();
    LblTitle = own(new TLabel(panTop), QStringLiteral("LblTitle"), vkLabel);
    LblTitle->setText(QStringLiteral("Composite load"));
    LblTitle->setGeometry(14, 8, 300, 20);
    LabHint = own(new TLabel(Panel2), QStringLiteral("LabHint"), vkLabel);
    LabHint->setGeometry(10, 2, kWidth - 40, 18);

    PnlLoadNum = own(new TPanel(panClient), QStringLiteral("PnlLoadNum"), vkPanel);
    LblLoadNum = own(new TLabel(PnlLoadNum), QStringLiteral("LblLoadNum"), vkLabel);
    LblLoadNum->setText(QStringLiteral("Number of loads"));
    SptLoadNum = own(new QSpinBox(PnlLoadNum), QStringLiteral("SptLoadNum"), 0);
    // The range 2..MaxLoads matches the clamp in LayoutLoadRows; fewer than two loads are never
    // combined.
    SptLoadNum->setRange(2, MaxLoads);
    SptLoadNum->setValue(2);
    LblLoadNum->setBuddy(SptLoadNum);
    auto* top = new QHBoxLayout(PnlLoadNum);
    top->setContentsMargins(8, 4, 8, 4);
    top->addWidget(LblLoadNum);
    top->addWidget(SptLoadNum);
    top->addStretch(1);

    PnlGrid = own(new TPanel(panClient), QStringLiteral("PnlGrid"), vkPanel);
    auto* grid = new QHBoxLayout(PnlGrid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    Panel4 = own(new TPanel(PnlGrid), QStringLiteral("Panel4"), vkPanel);
    // Panel4 and Panel5 share the spare width equally, which keeps the fixed-width columns
    // centred.
    grid->addWidget(Panel4, 1);

    auto column = [this](TPanel* panel, int width) {
        panel->setFixedWidth(width);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return layout;
    };

    PnlNo = own(new TPanel(PnlGrid), QStringLiteral("PnlNo"), vkPanel);
    QVBoxLayout* numbers = column(PnlNo, kNumberWidth);
    LblLoadNo = own(new TLabel(PnlNo), QStringLiteral("LblLoadNo"), vkLabel);
    LblLoadNo->setText(QStringLiteral("Load"));
    LblLoadNo->setFixedHeight(kHeaderHeight);
    LblLoadNo->setAlignment(Qt::AlignCenter);
    numbers->addWidget(LblLoadNo);
    for (int k = 0; k < MaxLoads; ++k) {
        const QString n = QString::number(k + 1);
        PnlLoadRow[size_t(k)] = rowPanel(own(new TPanel(PnlNo), QStringLiteral("PnlLoad") + n, vkPanel));
        LblLoad[size_t(k)] = own(new TLabel(PnlLoadRow[size_t(k)]), QStringLiteral("LblLoad") + n, vkLabel);
        LblLoad[size_t(k)]->setText(n);
        LblLoad[size_t(k)]->setAlignment(Qt::AlignCenter);
        PnlLoadRow[size_t(k)]->layout()->addWidget(LblLoad[size_t(k)]);
        numbers->addWidget(PnlLoadRow[size_t(k)]);
    }
    PnlCompose = rowPanel(own(new TPanel(PnlNo), QStringLiteral("PnlCompose"), vkPanel));
    LblCompose = own(new TLabel(PnlCompose), QStringLiteral("LblCompose"), vkLabel);
    LblCompose->setText(QStringLiteral("Total"));
    LblCompose->setAlignment(Qt::AlignCenter);
    PnlCompose->layout()->addWidget(LblCompose);
    numbers->addWidget(PnlCompose);
    numbers->addStretch(1);
    grid->addWidget(PnlNo);

    // The pointer tables let one loop fill each column's member fields and arrays.
    TPanel** columnPanels[4] = {&PnlLx, &PnlLy, &PnlLz, &Pnlm};
    TLabel** captions[4] = {&LblLx, &LblLy, &LblLz, &Lblm};
    TSpeedButtonEx** buttons[4] = {&SBLx, &SBLy, &SBLz, &SBm};
    std::array<TPanel*, MaxLoads>* rowPanels[4] = {&PnlLxRow, &PnlLyRow, &PnlLzRow, &PnlmRow};
    std::array<TrichEditNew*, MaxLoads>* rowEdits[4] = {&EdtLxRow, &EdtLyRow, &EdtLzRow, &EdtmRow};
    TPanel** totalPanels[4] = {&Pnlx, &Pnly, &Pnlz, &PnlLoad};
    const char* const totalPanelNames[4] = {"Pnlx", "Pnly", "Pnlz", "PnlLoad"};
    TrichEditNew** totals[4] = {&EdtLx, &EdtLy, &EdtLz, &Edtm};
    const char* const totalNames[4] = {"EdtLx", "EdtLy", "EdtLz", "Edtm"};

    for (int c = 0; c < 4; ++c) {
        const QString axis = QLatin1String(kColumnNames[c]);
        TPanel* panel = *columnPanels[c] = own(new TPanel(PnlGrid), QStringLiteral("Pnl") + axis, vkPanel);
        QVBoxLayout* layout = column(panel, kColumnWidth);
        TLabel* caption = *captions[c] = own(new TLabel(panel), QStringLiteral("Lbl") + axis, vkLabel);
        caption->setText(axis);
        caption->setFixedHeight(kHeaderHeight);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TSpeedButtonEx* button = *buttons[c] = own(new TSpeedButtonEx(panel), QStringLiteral("SB") + axis, 0);
        auto* header = new QHBoxLayout;
        header->setSpacing(4);
        header->addWidget(caption, 1);
        header->addWidget(button);
        layout->addLayout(header);
        for (int k = 0; k < MaxLoads; ++k) {
            const QString n = QString::number(k + 1);
            TPanel* row = (*rowPanels[c])[size_t(k)] =
                rowPanel(own(new TPanel(panel), QStringLiteral("Pnl") + axis + n, vkPanel));
            TrichEditNew* edit = (*rowEdits[c])[size_t(k)] =
                own(new TrichEditNew(row), QStringLiteral("Edt") + axis + n, 0);
            edit->setDec(kResultDecimals);
            // The filter screens typed keys, notes the text on focus in, and runs the range check
            // on focus out.
            edit->installEventFilter(this);
            connect(edit, &TRichEdit::textChanged, this, [this, edit] { rowFieldChanged(edit); });
            row->layout()->addWidget(edit);
            layout->addWidget(row);
        }
        TPanel* totalPanel = *totalPanels[c] =
            rowPanel(own(new TPanel(panel), QLatin1String(totalPanelNames[c]), vkPanel));
        TrichEditNew* total = *totals[c] = own(new TrichEditNew(totalPanel), QLatin1String(totalNames[c]), 0);
        total->setDec(kResultDecimals);
        // Read-only totals pass untouched through eventFilter; convertColumn lifts the flag for a
        // moment.
        total->setReadOnly(true);
        totalPanel->layout()->addWidget(total);
        layout->addWidget(totalPanel);
        layout->addStretch(1);
        grid->addWidget(panel);
        caption->setBuddy(rowField(1, c));
        connect(button, &QAbstractButton::clicked, this, [this, c] { convertColumn(c); });
    }
    Panel5 = own(new TPanel(PnlGrid), QStringLiteral("Panel5"), vkPanel);
    grid->addWidget(Panel5, 1);

    PnlButtons = own(new TPanel(panClient), QStringLiteral("PnlButtons"), vkPanel);
    auto* buttonRow = new QHBoxLayout(PnlButtons);
    buttonRow->setContentsMargins(8, 6, 8, 6);
    buttonRow->addStretch(1);
    auto skin = [this, buttonRow](TSkinButton*& field, const char* name, const char* caption) {
        field = own(new TSkinButton(PnlButtons), QLatin1String(name), vkSkinButton);
        field->setSkinButtonStyle(sbsBtn);
        field->setCaption(QLatin1String(caption));
        field->setFixedWidth(100);
        buttonRow->addWidget(field);
    };
    skin(BtnCount, "BtnCount", "Calculate");
    skin(BtnOk, "BtnOk", "OK");
    skin(BtnCancel, "BtnCancel", "Cancel");
    // Calculate is enabled by updateCountButton once every used field has text, and OK by a
    // successful calculation.
    BtnCount->setEnabled(false);
    BtnOk->setEnabled(false);
    connect(BtnCount, &QAbstractButton::clicked, this, &TFrmSynthesis::BtnCountClick);
    connect(BtnOk, &QAbstractButton::clicked, this, &TFrmSynthesis::BtnOkClick);
    connect(BtnCancel, &QAbstractButton::clicked, this, &TFrmSynthesis::BtnCancelClick);

    auto* client = new QVBoxLayout(panClient);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    client->addWidget(PnlLoadNum);
    client->addWidget(PnlGrid, 1);
    client->addWidget(PnlButtons);

    SptLoadNum->installEventFilter(this);
    connect(SptLoadNum, &QSpinBox::valueChanged, this, &TFrmSynthesis::SptLoadNumChange);
}

// A caller without a unit button leaves the column with its own unit settings. Otherwise the unit
// list is shared, not copied. An out-of-range index such as 5 with three units falls back to 0.
void TFrmSynthesis::takeCallerUnit(TSpeedButtonEx* own, const TGravityPara& caller) {
    const TSpeedButtonEx* theirs = caller.UnitButton.data();
    if (!theirs)
        return;
    own->Para = theirs->Para;
    own->DefaultItemIndex = theirs->DefaultItemIndex;
    // The column starts in the caller's unit, so that the caller's text copied into row 1 and the
    // result written back mean the same as in the caller's field.
    const int units = own->Para ? int(own->Para->Pops.size()) : 0;
    own->ItemIndex = caller.UnitIndex >= 0 && caller.UnitIndex < units ? caller.UnitIndex : 0;
    renewCaption(own);
}

// A dialog kept for another owner is deleted and rebuilt. For the same owner, the existing dialog
// is shown again with the captions, units and row texts of its first construction, and the new
// column arguments are not used. AllowMinus is set on every call.
int TFrmSynthesis::ShowFor(TForm* owner, const TGravityPara& Lx, const TGravityPara& Ly, const TGravityPara& Lz,
                           const TGravityPara& Mass, int left, int top, bool allowMinus) {
    if (FrmSynthesis && FrmSynthesis->m_owner.data() != owner)
        delete FrmSynthesis.data();
    if (!FrmSynthesis)
        FrmSynthesis = new TFrmSynthesis(owner, Lx, Ly, Lz, Mass, left, top);
    FrmSynthesis->AllowMinus = allowMinus;
    return FrmSynthesis->ShowModal(owner);
}

// Finds the caller's controls by fixed object names. An axis without its input control gets an
// empty TGravityPara, with no caption, which hides that column. The mass has no caption label.
int TFrmSynthesis::ShowForForm(TForm* form, bool allowMinus) {
    if (!form)
        return platform::mrCancel;
    auto axis = [form](const char* label, const char* input, const char* unit) {
        TGravityPara p;
        auto* control = form->find<QWidget>(QLatin1String(input));
        if (!control)
            return p;
        if (label)
            if (auto* l = form->find<QLabel>(QLatin1String(label)))
                p.Caption = l->text();
        p.ValueControl = control;
        p.UnitButton = form->find<TSpeedButtonEx>(QLatin1String(unit));
        p.UnitIndex = p.UnitButton ? p.UnitButton->ItemIndex : 0;
        return p;
    };
    auto* anchor = form->find<QWidget>(QStringLiteral("Panel17"));
    // The dialog opens 5 pixels right of and 100 pixels below Panel17, or the form itself when
    // there is no Panel17.
    const QPoint origin = (anchor ? anchor : static_cast<QWidget*>(form))->mapToGlobal(QPoint(0, 0));
    return ShowFor(form, axis("LblLx", "CBLx", "SBLx"), axis("LblLy", "CBLy", "SBLy"), axis("LblLz", "CBLz", "SBLz"),
                   axis(nullptr, "CBLoad", "SBLoad"), origin.x() + 5, origin.y() + 100, allowMinus);
}

// Deletes the dialog only when it belongs to this owner, so closing one form leaves another form's
// dialog alone.
void TFrmSynthesis::FreeFor(const QObject* owner) {
    if (FrmSynthesis && FrmSynthesis->m_owner.data() == owner)
        delete FrmSynthesis.data();
}

int TFrmSynthesis::loadCount() const { return SptLoadNum->value(); }

// Rows count from 1 and columns from 0 to 3 (Lx, Ly, Lz, m); anything else gives null.
TrichEditNew* TFrmSynthesis::rowField(int row, int column) const {
    if (row < 1 || row > MaxLoads)
        return nullptr;
    const auto k = size_t(row - 1);
    switch (column) {
    case 0: return EdtLxRow[k];
    case 1: return EdtLyRow[k];
    case 2: return EdtLzRow[k];
    case 3: return EdtmRow[k];
    default: return nullptr;
    }
}

TrichEditNew* TFrmSynthesis::totalField(int column) const {
    switch (column) {
    case 0: return EdtLx;
    case 1: return EdtLy;
    case 2: return EdtLz;
    case 3: return Edtm;
    default: return nullptr;
    }
}

TLabel* TFrmSynthesis::columnCaption(int column) const {
    switch (column) {
    case 0: return LblLx;
    case 1: return LblLy;
    case 2: return LblLz;
    case 3: return Lblm;
    default: return nullptr;
    }
}

TSpeedButtonEx* TFrmSynthesis::columnButton(int column) const {
    switch (column) {
    case 0: return SBLx;
    case 1: return SBLy;
    case 2: return SBLz;
    case 3: return SBm;
    default: return nullptr;
    }
}

bool TFrmSynthesis::columnInUse(int column) const {
    // Lx and m are always used; Ly is used with two or more axes, and Lz only with three.
    return column == 0 || column == 3 || (column == 1 && m_axisCount >= 2) || (column == 2 && m_axisCount == 3);
}

// A screen reader reads each field by the column and the load it stands under, as the grid shows
// them ("Lx, Load 2", "m, Total"), and each unit button by its column. The captions are final here:
// the columns take the caller's, the headings the language's, once, when the dialog is made.
void TFrmSynthesis::nameFields() {
    const TLabel* captions[4] = {LblLx, LblLy, LblLz, Lblm};
    for (int c = 0; c < 4; ++c) {
        const QString column = captions[c]->text().trimmed() + QStringLiteral(", ");
        accessibility::NameAfterCaptionTellingOwnText(columnButton(c), captions[c]);
        for (int row = 1; row <= MaxLoads; ++row)
            rowField(row, c)->setAccessibleName(column + LblLoadNo->text().trimmed() + QLatin1Char(' ') +
                                                LblLoad[size_t(row - 1)]->text().trimmed());
        totalField(c)->setAccessibleName(column + LblCompose->text().trimmed());
    }
}

// Lz is hidden when its caption is empty; Ly is hidden as well only when both are empty. A caption
// for Lz alone therefore keeps all three columns.
void TFrmSynthesis::SetAxes(const QString& LxCaption, const QString& LyCaption, const QString& LzCaption) {
    LblLx->setText(LxCaption);
    LblLy->setText(LyCaption);
    LblLz->setText(LzCaption);
    // The side panels share the width of a hidden column (their layout stretch is equal).
    m_axisCount = 3;
    if (LzCaption.isEmpty()) {
        m_axisCount = 2;
        PnlLz->hide();
        if (LyCaption.isEmpty()) {
            m_axisCount = 1;
            PnlLy->hide();
        }
    }
}

void TFrmSynthesis::LayoutLoadRows(int n) {
    // The count is clamped to 2..MaxLoads; three rows make the dialog and its modal host 248 + 66
    // = 314 pixels high.
    n = qBound(2, n, int(MaxLoads));
    for (int k = 1; k <= MaxLoads; ++k) {
        const bool shown = k <= n;
        PnlLoadRow[size_t(k - 1)]->setVisible(shown);
        for (int c = 0; c < 4; ++c)
            rowField(k, c)->parentWidget()->setVisible(shown);
    }
    const int height = kBaseHeight + kRowHeight * n;
    setFixedHeight(height);
    if (QWidget* host = ModalHostOf(this)) {
        host->setFixedHeight(height);
        host->resize(host->width(), height);
    }
}

// Only the shown rows and used columns are checked; a field holding only spaces counts as empty.
bool TFrmSynthesis::AllInputsFilled() const {
    for (int row = 1; row <= loadCount(); ++row)
        for (int c = 0; c < 4; ++c)
            if (columnInUse(c) && rowField(row, c)->toPlainText().trimmed().isEmpty())
                return false;
    return true;
}

// Enabling Calculate never enables OK; only a successful calculation does that.
void TFrmSynthesis::updateCountButton() {
    if (AllInputsFilled()) {
        BtnCount->setEnabled(true);
    } else {
        BtnCount->setEnabled(false);
        BtnOk->setEnabled(false);
    }
}

// Totals on show are valid only for the rows they came from; without them OK has nothing to write.
void TFrmSynthesis::clearTotals() {
    for (int c = 0; c < 4; ++c)
        totalField(c)->clear();
    m_resultsValid = false;
    BtnOk->setEnabled(false);
}

void TFrmSynthesis::SptLoadNumChange() {
    // An empty text while typing, or a value of 1 or less, is ignored; the layout changes only on
    // a count the spin box can hold.
    if (SptLoadNum->cleanText().isEmpty() || SptLoadNum->value() <= 1)
        return;
    LayoutLoadRows(SptLoadNum->value());
    updateCountButton();
    clearTotals();
}

void TFrmSynthesis::rowFieldChanged(TrichEditNew* field) {
    // The text is compared with its state at focus in, so a change that brings a field back to
    // that text keeps the totals.
    if (field->toPlainText().trimmed() != m_enteredText)
        clearTotals();
}

void TFrmSynthesis::BtnCountClick() {
    const int n = loadCount();
    // Sums in extended precision; each column in the unit it shows.
    long double sum[4] = {0, 0, 0, 0};
    long double weight = 0;
    for (int row = 1; row <= n; ++row) {
        double value[4] = {0, 0, 0, 0};
        for (int c = 0; c < 4; ++c) {
            if (!columnInUse(c))
                continue;
            const QString text = rowField(row, c)->toPlainText().trimmed();
            // An empty text leaves the value at 0; unused columns stay 0 and add nothing to the
            // sums.
            if (!text.isEmpty() && !platform::strToFloat(text, value[c])) {
                ShowLangMessageDlg(text + messageText("MSGConvertError"), messageText("MSG001"),
                                   platform::MsgKind::Warning, platform::mbOK, DlgButtonTexts, 1, true);
                return;
            }
            // A row outside its limits is no load the form could take: the range check that leaving
            // the field runs says why and sends the user there.
            const TSinglePop* pop = popOf(columnButton(c));
            if (pop && !TUnitManag::WithinInputLimits(*pop, value[c])) {
                clearTotals();
                if (TUnitManag* um = unitManager())
                    um->CheckEditRange(rowField(row, c), this, language());
                return;
            }
        }
        weight += value[3];
        for (int c = 0; c < 3; ++c)
            sum[c] += static_cast<long double>(value[3]) * value[c];
    }
    const double total = double(weight);
    // A total mass of zero, which 5 and -5 give when minus is allowed, or an overflow, ends the
    // calculation without a result or a message.
    if (total == 0.0 || !std::isfinite(total))
        return;
    double centre[3];
    for (int c = 0; c < 3; ++c) {
        centre[c] = double(sum[c] / weight);
        if (!std::isfinite(centre[c]))
            return;
    }
    for (int c = 0; c < 3; ++c)
        totalField(c)->setPlainText(columnInUse(c) ? fixedText(centre[c]) : QString());
    Edtm->setPlainText(fixedText(total));
    // OK writes the totals into the form's fields: each must lie within that field's range.
    const double totals[4] = {centre[0], centre[1], centre[2], total};
    for (int c = 0; c < 4; ++c) {
        const TSinglePop* pop = popOf(columnButton(c));
        if (columnInUse(c) && pop && !TUnitManag::WithinInputLimits(*pop, totals[c])) {
            m_resultsValid = false;
            BtnOk->setEnabled(false);
            // The message names the column as the total label plus the caption, for example "Total
            // Lx". The totals stay visible but cannot be taken.
            const QString column = LblCompose->text() + QLatin1Char(' ') + columnCaption(c)->text();
            ShowLangMessageDlg(column + QStringLiteral(": ") +
                                   TUnitManag::RangeMessage(*pop, columnButton(c)->text(), language()),
                               messageText("MSG001"), platform::MsgKind::Warning, platform::mbOK, DlgButtonTexts, 1,
                               true);
            return;
        }
    }
    BtnOk->setEnabled(true);
    m_resultsValid = true;
}

// Writes one total into the caller's control. The caller's unit button is first switched to this
// column's unit, and its popular values are refilled when it changes. If the two buttons still
// show different units, the value is converted into the caller's unit. A total that is no number
// is written as text, and CurNum is left unchanged.
void TFrmSynthesis::writeBack(int column) {
    const TGravityPara& caller = m_callers[size_t(column)];
    if (!caller.ValueControl)
        return;
    TSpeedButtonEx* mine = columnButton(column);
    TSpeedButtonEx* theirs = caller.UnitButton.data();
    QString shown = totalField(column)->toPlainText().trimmed();
    double value = 0;
    const bool number = platform::strToFloat(shown, value);
    if (theirs) {
        // The unit first: the caller reads its new text in the unit its button then shows.
        const int before = theirs->ItemIndex;
        if (TUnitManag* um = unitManager()) {
            um->SelectUnit(theirs, mine->ItemIndex, language());
            if (theirs->ItemIndex != before)
                um->FillPopularValues(theirs);
        }
        const TSinglePop* from = popOf(mine);
        const TSinglePop* to = popOf(theirs);
        if (number && theirs->ItemIndex != mine->ItemIndex && from && to) {
            value = TUnitManag::ConvertUnit(*from, *to, value);
            shown = fixedText(value);
        }
    }
    // The text is set as typing would set it, so the caller's own change handlers react.
    setControlText(caller.ValueControl, shown);
    if (theirs && number)
        theirs->CurNum = TUnitManag::InputToCurNum(theirs, value);
}

void TFrmSynthesis::BtnOkClick() {
    if (!m_resultsValid)
        return;
    // Only used columns are written back, so a caller's fields for hidden axes stay as they were.
    for (int c = 0; c < 4; ++c)
        if (columnInUse(c))
            writeBack(c);
    EndModalForm(this, platform::mrOk);
}

void TFrmSynthesis::BtnCancelClick() { EndModalForm(this, platform::mrCancel); }

// Converts the column's nonempty total and every shown row field through the unit manager. A field
// holding no number stops the run.
void TFrmSynthesis::convertColumn(int column) {
    TUnitManag* um = unitManager();
    TSpeedButtonEx* button = columnButton(column);
    if (!um || !button || !button->Para)
        return;
    QList<TrichEditNew*> fields;
    if (!totalField(column)->toPlainText().trimmed().isEmpty())
        fields << totalField(column);
    for (int row = 1; row <= loadCount(); ++row)
        fields << rowField(row, column);
    const int remembered = button->ItemIndex;
    for (TrichEditNew* field : std::as_const(fields)) {
        // Each field starts from the same unit, not from the one an earlier field's cycle left on
        // the button.
        button->ItemIndex = remembered;
        button->ResultControl = field;
        // Every field, the total too, holds a value in the column's unit: the unit manager converts
        // it as an input (a read-only field would count as a result already in the unit shown).
        const bool readOnly = field->isReadOnly();
        field->setReadOnly(false);
        const bool read = um->ReadInputValue(field, this);
        if (read)
            um->CycleUnit(button, language());
        field->setReadOnly(readOnly);
        if (!read)
            return;   // a text that is no number stops the conversion, silently
    }
}

void TFrmSynthesis::ShowControlHint(QObject* sender) {
    if (LabHint)
        LabHint->setText(hintOf(sender));
}

void TFrmSynthesis::CloseButtonMouseMove(QObject*) {
    if (LabHint && sbClose)
        LabHint->setText(hintOf(sbClose));
}

void TFrmSynthesis::showEvent(QShowEvent* event) {
    // The host is moved after the base showEvent, so the stored place is not overridden by the
    // base class's own placement.
    TFrmShell::showEvent(event);
    if (QWidget* host = ModalHostOf(this))
        host->move(m_place);
}

bool TFrmSynthesis::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SptLoadNum) {
        if (event->type() == QEvent::KeyPress) {
            // Only digits and Backspace (and the editing keys, which carry no text).
            const auto* key = static_cast<QKeyEvent*>(event);
            // Printable characters other than digits are swallowed, for example '-' or '.'.
            for (const QChar ch : key->text())
                if (ch.isPrint() && !ch.isDigit())
                    return true;
        }
        return false;
    }
    auto* field = qobject_cast<TrichEditNew*>(watched);
    // Read-only totals and every other widget go to the base filter.
    if (!field || field->isReadOnly())
        return TFrmShell::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key combinations with Ctrl, Alt or Meta pass unfiltered.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();   // Enter moves on, as in every numeric field
            return true;
        }
        for (const QChar ch : key->text())
            if (ch.isPrint() && TBaseClass::EditKeyFilter(ch, AllowMinus).isNull())
                return true;
        return false;
    }
    case QEvent::KeyRelease:
        // The Calculate button's state is renewed after every key in a row field.
        updateCountButton();
        return false;
    case QEvent::FocusIn:
        // The text at focus in is what rowFieldChanged compares against.
        if (isFieldFocusChange(event))
            m_enteredText = field->toPlainText().trimmed();
        return false;
    case QEvent::FocusOut:
        if (isFieldFocusChange(event))
            if (TUnitManag* um = unitManager())
                um->CheckEditRange(field, this, language());
        return false;
    default:
        return false;
    }
}
