/*
 * Holds the window shared by the two KTE variant forms. It has an input page (mounting pictures,
 * operating conditions and command buttons) and a result page that echoes the inputs beside a
 * table of judgement rows. The derived form adds its rows with AddRow and must then call
 * FinishCreate. FormShow binds the unit buttons, fills the lists and restores a history file,
 * calculating at once when one was restored. sbcacleClick checks the inputs into m_input, runs the
 * derived CalculateCandidates and moves to the result page only when that succeeds. LoadingGuard
 * marks phases in which change handlers must neither clear results nor re-read values.
 */
#include "series/kte_variants/KteVariantForm.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/FormServices.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/print/FrmPrint.h"
#include "core/synthesis/FrmSynthesis.h"
#include "core/units/CommonParameters.h"
#include "core/units/UnitConvert.h"
#include "core/units/UnitManag.h"
#include "core/widgets/ViewOnlyArea.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "series/engine/FieldLeaving.h"
#include "series/engine/SeriesFormBase.h"
#include "series/kte_variants/FrmKTE2Img.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace kte {

namespace {

// Both helpers return null when BaseClass is missing, and each caller checks before use.
TUnitManag* unitManager() { return BaseClass ? BaseClass->UnitManager : nullptr; }
const TXMLLan* language() { return BaseClass ? BaseClass->Lan : nullptr; }

// The override cursor is restored on every exit from the scope, whether by return or by exception.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Labels paint with WindowText and edits with Text, so both roles are set and the colour works on
// either kind of widget.
void setTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// Decimals of a bound row in the unit its button shows: the row's own in the default unit, the
// unit's otherwise (0.3 m/s must not read "0").
int decimalsOf(const TSpeedButtonEx* b, int rowDecimals) {
    // The row's own decimals are used when there is no button, the button has no parameters, the
    // default unit is selected, or the index lies outside Pops.
    if (!b || !b->Para || b->ItemIndex == b->DefaultItemIndex || b->ItemIndex < 0 ||
        b->ItemIndex >= int(b->Para->Pops.size()))
        return rowDecimals;
    return b->Para->Pops[std::size_t(b->ItemIndex)].Avail_DecPoint;
}

// The heading labels and every row use these pixel widths, so the columns line up. The name
// heading is kRowHeight wider to cover the "?" button in front of each name.
constexpr int kRowHeight = 22;
constexpr int kNameWidth = 250;
constexpr int kUnitWidth = 54;
constexpr int kValueWidth = 86;
constexpr int kRangeWidth = 150;
constexpr int kVerdictWidth = 72;

TSkinButton* commandButton(TSkinButton* b) {
    b->setSkinButtonStyle(sbsBtn);
    b->setMinimumWidth(96);
    return b;
}

} // namespace

// CallerKey is handed to the picture pickers and HistoryKey to the history file when saving.
TKteVariantForm::TKteVariantForm(const QString& name, const QString& callerKey, const QString& historyKey,
                                 QWidget* parent)
    : TSeriesForm(name, parent), CallerKey(callerKey), HistoryKey(historyKey) {}

// ---------------------------------------------------------------------------------------------
// Components

void TKteVariantForm::CreateInputPage() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The two pages are switched only through setCurrentIndex (0 input, 1 result), because the tab
    // bar is hidden.
    pMain = own(new TPageControl(this), QStringLiteral("pMain"), vkPageControl);
    pMain->tabBar()->hide();
    pMain->setDocumentMode(true);
    outer->addWidget(pMain);
    TabInput = own(new TTabSheet(), QStringLiteral("TabInput"), vkTabSheet);
    TabReSult = own(new TTabSheet(), QStringLiteral("TabReSult"), vkTabSheet);
    pMain->addTab(TabInput, QString());
    pMain->addTab(TabReSult, QString());

    auto* page = new QVBoxLayout(TabInput);
    auto* title = own(new TPanel(TabInput), QStringLiteral("PnlTitle"), vkPanel);
    title->setMinimumHeight(30);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    title->setFont(tf);
    page->addWidget(title);
    auto* body = new QHBoxLayout();
    page->addLayout(body, 1);

    // Left: the mounting orientation, by radio button or by picture.
    auto* group = own(new TGroupBox(TabInput), QStringLiteral("GBQFZS"), vkGroupBox);
    auto* groupGrid = new QGridLayout(group);
    // Radio i and picture i share index i. ReadInputs turns that index plus 1 into
    // Mounting_Orientation_in.
    const char* radios[4] = {"RBShuiping", "RBTianjing", "RBBi", "RBChuizhi"};
    const char* pictures[4] = {"ImgFirst", "ImgSecond", "ImgThird", "ImgForth"};
    for (int i = 0; i < 4; ++i) {
        auto* picture = own(new TImage(group), QLatin1String(pictures[i]), vkImage);
        picture->setFixedSize(180, 150);
        picture->setCenter(true);
        auto* radio = own(new TRadioButton(group), QLatin1String(radios[i]), vkRadioButton);
        // Pictures fill grid rows 0 and 2 and their radios rows 1 and 3, in column i % 2. For
        // example, i = 3 puts its picture at row 2, column 1.
        groupGrid->addWidget(picture, (i / 2) * 2, i % 2);
        groupGrid->addWidget(radio, (i / 2) * 2 + 1, i % 2, Qt::AlignHCenter);
        m_mountingRadios << radio;
        m_mountingPictures << picture;
        // A click on either the radio or the picture selects the orientation through the same
        // handler.
        connect(radio, &TRadioButton::tickedByUser, this, [this, i] { MountingClick(i); });
        connect(picture, &TImage::clicked, this, [this, i] { MountingClick(i); });
    }
    for (const char* name : pictures) {
        auto* overlay = own(new TImage(group), QLatin1String(name) + QStringLiteral("_1"), vkImage);
        overlay->hide();
    }
    body->addWidget(group, 0, Qt::AlignTop);

    // Middle: the operating conditions.
    auto* panel = own(new TPanel(TabInput), QStringLiteral("Panel17"), vkPanel);
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(4);
    int row = 0;
    auto* heading = own(new TLabel(panel), QStringLiteral("lblcondition"), vkLabel);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    grid->addWidget(heading, row++, 0, 1, 4);
    // These builders place widgets in the grid row held in row. Only numericRow and the explicit
    // ++row lines move on to the next row.
    const auto addLabel = [&](const char* name) {
        auto* l = own(new TLabel(panel), QLatin1String(name), vkLabel);
        grid->addWidget(l, row, 0);
        return l;
    };
    const auto addCombo = [&](const char* name, bool editable) {
        auto* c = own(new TComboBox(panel), QLatin1String(name), vkComboBox);
        c->setEditable(editable);
        c->setMinimumWidth(150);
        grid->addWidget(c, row, 1);
        return c;
    };
    const auto addUnit = [&](const char* name, int tag) {
        // The tag becomes the unit parameter in BindUnitButtons (tag × 10). For example, SBpress
        // with tag 9 binds parameter 90.
        auto* b = own(new TSpeedButtonEx(panel), QLatin1String(name), vkSpeedButtonEx | vkSpeedButton, tag);
        b->setMinimumWidth(48);
        grid->addWidget(b, row, 2);
        return b;
    };
    const auto numericRow = [&](const char* label, const char* combo, const char* unit, int tag, QComboBox*& c,
                                TSpeedButtonEx*& b, bool editable = true) {
        // The combo is created and assigned to c before it becomes the label's buddy.
        addLabel(label)->setBuddy(c = addCombo(combo, editable));
        b = addUnit(unit, tag);
        ++row;
    };
    numericRow("LBLPress", "CBPress", "SBpress", 9, CBPress, SBpress);
    // The stroke is not editable, so it can only be chosen from the list.
    numericRow("LblSt", "CBst", "SBSt", 10, CBst, SBSt, false);
    numericRow("LblSpeed1", "CBSpeed1", "SBSpeed1", 8, CBSpeed1, SBSpeed1);
    numericRow("LblSpeed2", "CBSpeed2", "SBSpeed2", 8, CBSpeed2, SBSpeed2);
    {
        TLabel* l = addLabel("LblLoad");
        // The load is entered in a rich edit rather than a combo. Its unit button is bound
        // separately with item 11 and parameter 110.
        CBLoad = own(new TrichEditNew(panel), QStringLiteral("CBLoad"), vkRichEdit | vkrichEditNew);
        CBLoad->setFixedHeight(24);
        l->setBuddy(CBLoad);
        grid->addWidget(CBLoad, row, 1);
        SBLoad = addUnit("SBLoad", 11);
        // This button opens the synthesis window for the form; it is not a unit button.
        auto* gravity = own(new TSpeedButtonEx(panel), QStringLiteral("SBGravity"), vkSpeedButtonEx | vkSpeedButton);
        grid->addWidget(gravity, row, 3);
        connect(gravity, &QAbstractButton::clicked, this, [this] { SBGravityClick(); });
        ++row;
    }
    addLabel("LblAdjuste1")->setBuddy(CBAdjuste1 = addCombo("CBAdjuste1", false));
    ++row;
    addLabel("LblAdjuste2")->setBuddy(CBAdjuste2 = addCombo("CBAdjuste2", false));
    ++row;
    // These hidden labels only supply captions for the joined adjuster text in CBAdjuste.
    own(new TLabel(panel), QStringLiteral("LblAdjuste1_2"), vkLabel)->hide();
    own(new TLabel(panel), QStringLiteral("LblAdjuste2_2"), vkLabel)->hide();
    CBAdjuste = own(new TrichEditNew(panel), QStringLiteral("CBAdjuste"), vkRichEdit | vkrichEditNew);
    CBAdjuste->setReadOnly(true);
    CBAdjuste->hide();
    TLabel* optionLabel = addLabel("LblOption");
    optionLabel->setBuddy(CBOption = addCombo("CBOption", false));
    ++row;
    addLabel("LblWk")->setBuddy(CBWk = addCombo("CBWk", false));
    auto* btnWk = own(new TSpeedButton(panel), QStringLiteral("btnWk"), vkSpeedButton);
    grid->addWidget(btnWk, row++, 2);
    addLabel("LblMou")->setBuddy(CBMou = addCombo("CBMou", false));
    auto* btnMou = own(new TSpeedButton(panel), QStringLiteral("btnMou"), vkSpeedButton);
    grid->addWidget(btnMou, row++, 2);
    addLabel("LblExt")->setBuddy(CBExt = addCombo("CBExt", true));
    // The acceleration has a fixed caption instead of a unit button. EchoInputs copies this
    // caption to LuExt.
    auto* unitExt = own(new TLabel(panel), QStringLiteral("LabUnitExt"), vkLabel);
    unitExt->setText(QStringLiteral("G"));
    grid->addWidget(unitExt, row++, 2);
    auto* lxyz = own(new TLabel(panel), QStringLiteral("LblLxyz"), vkLabel);
    lxyz->setFont(hf);
    grid->addWidget(lxyz, row++, 0, 1, 4);
    numericRow("LblLx", "CBLx", "SBLx", 12, CBLx, SBLx);
    numericRow("LblLy", "CBLy", "SBLy", 13, CBLy, SBLy);
    numericRow("LblLz", "CBLz", "SBLz", 14, CBLz, SBLz);
    // The stretch under the last row keeps the rows packed at the top.
    grid->setRowStretch(row, 1);
    body->addWidget(panel, 0, Qt::AlignTop);
    connect(btnWk, &QAbstractButton::clicked, this, [this] { btnWkClick(); });
    connect(btnMou, &QAbstractButton::clicked, this, [this] { btnMouClick(); });

    // Right: the product and its notes.
    auto* right = new QVBoxLayout();
    auto* pictureTitle = own(new TLabel(TabInput), QStringLiteral("LblImage_Title"), vkLabel);
    pictureTitle->hide();
    auto* product = own(new TImage(TabInput), QStringLiteral("imgKTE"), vkImage);
    product->setFixedSize(180, 150);
    product->setCenter(true);
    right->addWidget(product);
    auto* memo = own(new TMemo(TabInput), QStringLiteral("mmKTE"), vkMemo);
    memo->setReadOnly(true);
    memo->setMinimumWidth(220);
    right->addWidget(memo, 1);
    for (const char* m : {"LabMemo1", "LabMemo2", "LabMemo3", "LabMemo4"})
        own(new TLabel(TabInput), QLatin1String(m), vkLabel)->hide();
    body->addLayout(right, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    sbcacle = commandButton(own(new TSkinButton(TabInput), QStringLiteral("sbcacle"), vkSkinButton));
    auto* back = commandButton(own(new TSkinButton(TabInput), QStringLiteral("SkbReturn"), vkSkinButton));
    buttons->addWidget(sbcacle);
    buttons->addWidget(back);
    page->addLayout(buttons);
    connect(sbcacle, &QAbstractButton::clicked, this, [this] {
        // Pressing the button made the field left run its range check; a failed one said so.
        TUnitManag* um = unitManager();
        // With InputValid false but the focus outside every input, the calculation still goes
        // ahead.
        if (um && !um->InputValid && inputOf(QApplication::focusWidget()))
            return;
        sbcacleClick();
    });
    // The synthesis window is released before the form returns.
    connect(back, &QAbstractButton::clicked, this, [this] {
        TFrmSynthesis::FreeFor(this);
        SkbReturnClick();
    });
}

void TKteVariantForm::CreateResultPageTop() {
    auto* page = new QVBoxLayout(TabReSult);
    auto* title = own(new TPanel(TabReSult), QStringLiteral("Panel81"), vkPanel);
    title->setMinimumHeight(30);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    title->setFont(tf);
    page->addWidget(title);
    auto* body = new QHBoxLayout();
    page->addLayout(body, 1);

    // Left: the conditions calculated.
    auto* echo = new QGridLayout();
    // The echo grid is a layout without a panel. Its labels and edits are created as children of
    // TabReSult.
    echo->setVerticalSpacing(2);
    auto* heading = own(new TLabel(TabReSult), QStringLiteral("Label12"), vkLabel);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    int row = 0;
    echo->addWidget(heading, row++, 0, 1, 3);
    struct Echo {
        const char* label;
        const char* edit;
        const char* unit;
    };
    // An entry without an edit is a bold sub-heading (the overhang heading). An entry without a
    // unit gets no unit button.
    const Echo echoes[] = {
        {"Labqf", "edtqf", nullptr},         {"LabPress", "edtPress", "LuPress"}, {"LabSt", "edtSt", "LuSt"},
        {"LabSpeed1", "edtSpeed1", "LuSpeed1"}, {"LabSpeed2", "edtSpeed2", "LuSpeed2"}, {"LabLoad", "edtLoad", "LuLoad"},
        {"LabAdjuste1", "edtAdjuste1", nullptr}, {"LabAdjuste2", "edtAdjuste2", nullptr},
        {"LabOption", "edtOption", nullptr}, {"LabWk", "edtWk", nullptr}, {"LabMou", "edtMou", nullptr},
        {"LabExt", "edtExt", "LuExt"},       {"Labxyz", nullptr, nullptr},   {"LabLx", "edtLx", "LuLx"},
        {"LabLy", "edtLy", "LuLy"},          {"LabLz", "edtLz", "LuLz"},
    };
    for (const Echo& e : echoes) {
        auto* l = own(new TLabel(TabReSult), QLatin1String(e.label), vkLabel);
        echo->addWidget(l, row, 0);
        if (e.edit) {
            auto* ed = own(new TrichEditNew(TabReSult), QLatin1String(e.edit), vkRichEdit | vkrichEditNew);
            ed->setReadOnly(true);
            ed->setFixedSize(150, 22);
            l->setBuddy(ed);
            echo->addWidget(ed, row, 1);
        } else {
            l->setFont(hf);
        }
        if (e.unit) {
            auto* u = own(new TSpeedButtonEx(TabReSult), QLatin1String(e.unit), vkSpeedButtonEx | vkSpeedButton);
            u->setMinimumWidth(48);
            echo->addWidget(u, row, 2);
        }
        ++row;
    }
    echo->setRowStretch(row, 1);
    body->addLayout(echo);

    // The right-hand column holds Label3, the scrolling row table, the summary Label11 and the
    // notes box, in that order.
    m_resultColumn = new QVBoxLayout();
    body->addLayout(m_resultColumn, 1);
    Label3 = own(new TLabel(TabReSult), QStringLiteral("Label3"), vkLabel);
    Label3->setFont(hf);
    own(new TLabel(TabReSult), QStringLiteral("Label1"), vkLabel)->hide();
    own(new TLabel(TabReSult), QStringLiteral("Label2"), vkLabel)->hide();
    own(new TLabel(TabReSult), QStringLiteral("Label11_1"), vkLabel)->hide();
    own(new TLabel(TabReSult), QStringLiteral("Label11_2"), vkLabel)->hide();

    // The detail table: headings and rows in fixed columns.
    auto* scroll = own(new QScrollArea(TabReSult), QStringLiteral("sbReSult"), vkNone);
    scroll->setWidgetResizable(true);
    // The scroll area is made view-only: the result table is only shown, never edited.
    MakeViewOnly(scroll);
    m_rowsHost = own(new TPanel(), QStringLiteral("panReSultMain"), vkPanel);
    m_rowsLayout = new QVBoxLayout(m_rowsHost);
    m_rowsLayout->setSpacing(1);
    m_rowsLayout->setContentsMargins(2, 2, 2, 2);
    auto* head = new QHBoxLayout();
    // The heading widths match the row columns built in AddRow: the "?" button and the name, then
    // unit, value, range and verdict.
    const std::pair<const char*, int> heads[] = {{"LblName", kNameWidth + kRowHeight}, {"LblUnit", kUnitWidth},
                                                  {"LblValue", kValueWidth}, {"LblMax", kRangeWidth},
                                                  {"LblValueResult", kVerdictWidth}};
    for (const auto& [name, width] : heads) {
        auto* l = own(new TLabel(m_rowsHost), QLatin1String(name), vkLabel);
        l->setFixedWidth(width);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(hf);
        head->addWidget(l);
    }
    head->addStretch(1);
    m_rowsLayout->addLayout(head);
    scroll->setWidget(m_rowsHost);
    // The minimum width is the sum of all columns plus 50 pixels for margins and the scroll bar.
    scroll->setMinimumWidth(kNameWidth + kUnitWidth + kValueWidth + kRangeWidth + kVerdictWidth + kRowHeight + 50);
    m_resultColumn->addWidget(Label3);
    m_resultColumn->addWidget(scroll, 1);
    Label11 = own(new TLabel(TabReSult), QStringLiteral("Label11"), vkLabel);
    m_resultColumn->addWidget(Label11);
    auto* notes = own(new TGroupBox(TabReSult), QStringLiteral("GroupBox2"), vkGroupBox);
    auto* notesLayout = new QVBoxLayout(notes);
    auto* memo = own(new TMemo(notes), QStringLiteral("Memo1"), vkMemo);
    memo->setReadOnly(true);
    memo->setMaximumHeight(60);
    notesLayout->addWidget(memo);
    m_resultColumn->addWidget(notes);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    skbPrint = own(new TSkinButton(TabReSult), QStringLiteral("skbPrint"), vkSkinButton);
    skbSave = own(new TSkinButton(TabReSult), QStringLiteral("skbSave"), vkSkinButton);
    auto* back = own(new TSkinButton(TabReSult), QStringLiteral("btnReturn2"), vkSkinButton);
    auto* cancel = own(new TSkinButton(TabReSult), QStringLiteral("btnCancel"), vkSkinButton);
    for (TSkinButton* b : {skbPrint, skbSave, back, cancel})
        buttons->addWidget(commandButton(b));
    page->addLayout(buttons);
    connect(skbPrint, &QAbstractButton::clicked, this, [this] { skbPrintClick(); });
    connect(skbSave, &QAbstractButton::clicked, this, [this] { skbSaveClick(); });
    // Going back keeps the results. They are cleared only by the input handlers or the next
    // calculation.
    connect(back, &QAbstractButton::clicked, this, [this] { pMain->setCurrentIndex(0); });
    connect(cancel, &QAbstractButton::clicked, this, [this] {
        TFrmSynthesis::FreeFor(this);
        SkbReturnClick();
    });

    // For each echo unit "LuX", the echo edit is "edtX" and the input button is "SBX". For
    // example, "LuSpeed1" pairs with edtSpeed1 and SBSpeed1. LuExt is left out because the
    // acceleration has no unit button.
    for (const char* lu : {"LuPress", "LuSt", "LuSpeed1", "LuSpeed2", "LuLoad", "LuLx", "LuLy", "LuLz"}) {
        static const std::pair<const char*, const char*> map[] = {
            {"LuPress", "SBpress"}, {"LuSt", "SBSt"}, {"LuSpeed1", "SBSpeed1"}, {"LuSpeed2", "SBSpeed2"},
            {"LuLoad", "SBLoad"},   {"LuLx", "SBLx"}, {"LuLy", "SBLy"},         {"LuLz", "SBLz"}};
        for (const auto& [from, to] : map)
            if (qstrcmp(from, lu) == 0) {
                // lu + 2 skips the "Lu" prefix. The captured pointers refer to string literals, so
                // they stay valid for the lambda's lifetime.
                const QString echoName = QStringLiteral("edt") + QLatin1String(lu + 2);
                auto* button = find<TSpeedButtonEx>(QLatin1String(lu));
                const char* input = to;
                connect(button, &QAbstractButton::clicked, this, [this, input, echoName, lu] {
                    EchoUnitClick(find<TSpeedButtonEx>(QLatin1String(input)), echoName.toLatin1().constData(), lu);
                });
            }
    }
}

// For example, key "5" makes panel "pReSult5" and key "Add1" makes "pAdd1". Bound rows also get
// hidden min and max unit buttons and edits (maxPrefix + key + "Max"/"Min") through which the
// range limits are converted like the value.
TKteVariantForm::RowWidgets& TKteVariantForm::AddRow(const QString& key, bool bound, const char* maxPrefix) {
    RowWidgets r;
    r.key = key;
    const bool add = key.startsWith(QLatin1String("Add"));
    r.panel = own(new TPanel(m_rowsHost), (add ? QStringLiteral("p") : QStringLiteral("pReSult")) + key, vkPanel);
    auto* h = new QHBoxLayout(r.panel);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    r.name = own(new TLabel(r.panel), QStringLiteral("LblName") + key, vkLabel);
    r.name->setFixedWidth(kNameWidth);
    r.name->setWordWrap(true);
    // The hidden label "LblName<key>_" receives the row's explanation text from the language file.
    r.explainText = own(new TLabel(r.panel), QStringLiteral("LblName") + key + QLatin1Char('_'), vkLabel);
    r.explainText->hide();
    r.explain = own(new TSpeedButtonEx(r.panel), QStringLiteral("SBShuoming") + key, vkSpeedButtonEx | vkSpeedButton);
    r.explain->setText(QStringLiteral("?"));
    r.explain->setFixedSize(kRowHeight, kRowHeight);
    // The explanation button stays disabled until ShowRow marks the row NG.
    r.explain->setEnabled(false);
    r.unitPanel = own(new TPanel(r.panel), QStringLiteral("PnlUnit") + key, vkPanel);
    r.unitPanel->setFixedSize(kUnitWidth, kRowHeight);
    auto* uh = new QHBoxLayout(r.unitPanel);
    uh->setContentsMargins(0, 0, 0, 0);
    r.unit = own(new TSpeedButtonEx(r.unitPanel), QStringLiteral("SBUnit") + key, vkSpeedButtonEx | vkSpeedButton);
    uh->addWidget(r.unit);
    if (bound) {
        const QString maxBase = QLatin1String(maxPrefix) + key;
        r.unitMax = own(new TSpeedButtonEx(r.panel), QStringLiteral("SBUnit") + key + QStringLiteral("Max"),
                        vkSpeedButtonEx | vkSpeedButton);
        r.unitMin = own(new TSpeedButtonEx(r.panel), QStringLiteral("SBUnit") + key + QStringLiteral("Min"),
                        vkSpeedButtonEx | vkSpeedButton);
        r.hiddenMax = own(new TrichEditNew(r.panel), maxBase + QStringLiteral("Max"), vkRichEdit | vkrichEditNew);
        r.hiddenMin = own(new TrichEditNew(r.panel), maxBase + QStringLiteral("Min"), vkRichEdit | vkrichEditNew);
        r.hiddenMax->setReadOnly(true);
        r.hiddenMin->setReadOnly(true);
        for (QWidget* w : {static_cast<QWidget*>(r.unitMax), static_cast<QWidget*>(r.unitMin),
                           static_cast<QWidget*>(r.hiddenMax), static_cast<QWidget*>(r.hiddenMin)})
            w->hide();
    }
    // Value, range and verdict are read-only fields of the shared column widths.
    const auto field = [&](const QString& name, int width) {
        auto* e = own(new TrichEditNew(r.panel), name, vkRichEdit | vkrichEditNew);
        e->setReadOnly(true);
        e->setFixedSize(width, kRowHeight);
        return e;
    };
    r.value = field(QStringLiteral("EdtValue") + key, kValueWidth);
    r.range = field(QStringLiteral("EdtMax") + key, kRangeWidth);
    r.verdict = field(QStringLiteral("EdtResult") + key, kVerdictWidth);
    h->addWidget(r.explain);
    h->addWidget(r.name);
    h->addWidget(r.unitPanel);
    h->addWidget(r.value);
    h->addWidget(r.range);
    h->addWidget(r.verdict);
    h->addStretch(1);
    m_rowsLayout->addWidget(r.panel);
    // The row is stored before connecting. The click handlers look it up again by key through
    // Row() when clicked, rather than holding this local copy.
    m_rows.push_back(r);
    RowWidgets& stored = m_rows.back();
    const QString k = key;
    // The info box shows the row's name together with its hidden explanation text.
    connect(stored.explain, &QAbstractButton::clicked, this, [this, k] {
        if (RowWidgets* row = Row(k); row && BaseClass)
            BaseClass->ShowInfoBox(row->name->text(), row->explainText->text());
    });
    // Only bound rows can cycle their unit. The other rows keep the fixed caption their definition
    // gives.
    if (bound)
        connect(stored.unit, &QAbstractButton::clicked, this, [this, k] {
            if (RowWidgets* row = Row(k))
                ResultUnitClick(*row);
        });
    return stored;
}

void TKteVariantForm::FinishCreate() {
    // Called after the derived form has added every row. The stretch then sits below the last row,
    // and the naming loop below covers every row.
    m_rowsLayout->addStretch(1);
    ConnectInputHandlers();
    // FormCreate: the series' parameters, the texts, the notes.
    SetPanelsDoubleBuffered(this);
    // The series' unit parameters are loaded before translation so the unit buttons exist in the
    // right state when their captions are set.
    if (TUnitManag* um = unitManager())
        um->LoadSeriesParameters(CurrentSeriesID);
    if (BaseClass && BaseClass->Lan) {
        MouseMoveHandler hint;
        if (FrmMainShell)
            hint = [](QObject* sender) {
                // FrmMainShell is checked again when the hint runs, not only when the handler is
                // created.
                if (FrmMainShell)
                    FrmMainShell->ShowControlHint(sender);
            };
        BaseClass->Lan->TranslateForm(this, nullptr, hint);
    }
    // The note is set after translation, so it appears in the current language.
    find<TMemo>(QStringLiteral("Memo1"))->setPlainText(CaptionOf("Label2"));
    // The pictures take the translated radio captions as accessible names, so both controls
    // announce the same orientation.
    for (int i = 0; i < 4; ++i)
        m_mountingPictures[i]->setAccessibleName(m_mountingRadios[i]->text());
    // Result fields are read by row and column ("Load mass, Judgement"), unit buttons so too ("Load
    // mass, Unit") and explanation buttons by their row (the W7KV form names some rows only when it
    // shows).
    const auto heading = [this](const char* name) { return find<TLabel>(QLatin1String(name)); };
    for (RowWidgets& r : m_rows) {
        accessibility::NameAfterCaptionTellingOwnText(r.unit, r.name, heading("LblUnit"));
        accessibility::NameAfterCaption(r.explain, r.name);
        NameResultField(r.value, r.name, heading("LblValue"));
        NameResultField(r.range, r.name, heading("LblMax"));
        NameResultField(r.verdict, r.name, heading("LblValueResult"));
    }
}

void TKteVariantForm::ConnectInputHandlers() {
    // Pressure, speeds and overhangs each clear the results and re-read their value on a list
    // choice or on typing.
    for (QComboBox* c : {CBPress, CBSpeed1, CBSpeed2, CBLx, CBLy, CBLz}) {
        NumericKeyFilter::install(c->lineEdit(), NumericKeyFilter::Combo, false);
        // Only the overhangs are read back even when empty. The other fields skip the read while
        // their text is blank.
        const bool readEmpty = c == CBLx || c == CBLy || c == CBLz;
        connect(c, &QComboBox::activated, this, [this, c, readEmpty] { InputChange(c, readEmpty); });
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, c, readEmpty] { InputChange(c, readEmpty); });
        m_inputs << c;
    }
    // The stroke's text is saved before AfterStrokeChange, so the derived form can update whatever
    // depends on the stroke.
    connect(CBst, &QComboBox::activated, this, [this] {
        InputChange(CBst, false);
        if (BaseClass)
            BaseClass->SaveComboText(CBst);
        AfterStrokeChange();
    });
    NumericKeyFilter::install(CBLoad, NumericKeyFilter::Edit, false);
    // textChanged also fires when the code sets the text. The loading() check keeps binding and
    // restoring from clearing the results.
    connect(CBLoad, &TRichEdit::textChanged, this, [this] {
        if (!loading())
            InputChange(CBLoad, false);
    });
    m_inputs << CBLoad << CBExt;
    // The acceleration takes digits and a minus (a whole number of G; its check says what fits).
    CBExt->lineEdit()->installEventFilter(this);
    // The acceleration is only parsed at calculation time (ReadInputs). A change here just clears
    // the results.
    connect(CBExt, &QComboBox::activated, this, [this] { ClearResults(); });
    connect(CBExt->lineEdit(), &QLineEdit::textEdited, this, [this] { ClearResults(); });
    for (QComboBox* c : {CBWk, CBOption})
        connect(c, &QComboBox::activated, this, [this] { ClearResults(); });
    connect(CBMou, &QComboBox::activated, this, [this] { CBMouChange(); });
    // The adjuster handler rebuilds the joined text in CBAdjuste after clearing.
    for (QComboBox* c : {CBAdjuste1, CBAdjuste2})
        connect(c, &QComboBox::activated, this, [this] {
            // Every input change clears the results, the adjusters included.
            ClearResults();
            CBAdjuste1Change();
        });
    // SBSt and SBLoad have no editable list to re-select after a unit step, so their combo is
    // null.
    const std::pair<TSpeedButtonEx*, QComboBox*> units[] = {{SBpress, CBPress}, {SBSpeed1, CBSpeed1},
                                                             {SBSpeed2, CBSpeed2}, {SBLx, CBLx},
                                                             {SBLy, CBLy}, {SBLz, CBLz},
                                                             {SBSt, nullptr}, {SBLoad, nullptr}};
    for (const auto& [b, c] : units) {
        TSpeedButtonEx* button = b;
        QComboBox* combo = c;
        connect(button, &QAbstractButton::clicked, this, [this, button, combo] { InputUnitClick(button, combo); });
    }
    // Each input and its line edit get the filter, so key and focus events from either map back to
    // the input through inputOf.
    for (QWidget* w : m_inputs) {
        w->installEventFilter(this);
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
    // The plain lists get the filter only for the Enter key. They are not in m_inputs, so leaving
    // them runs no range check.
    for (QWidget* w : {static_cast<QWidget*>(CBst), static_cast<QWidget*>(CBAdjuste1),
                       static_cast<QWidget*>(CBAdjuste2), static_cast<QWidget*>(CBOption),
                       static_cast<QWidget*>(CBWk), static_cast<QWidget*>(CBMou)})
        w->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Show and inputs

QString TKteVariantForm::Text(const char* item) const {
    // Looks up the item under this form's name in the language file. It returns empty when no
    // language is loaded.
    return language() ? language()->GetItemValue(Name(), QLatin1String(item)) : QString();
}

// Returns the caption of a label, button, panel or group box. Any other or missing component gives
// an empty string.
QString TKteVariantForm::CaptionOf(const char* component) const {
    QObject* o = findComponent(QLatin1String(component));
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* p = qobject_cast<TPanel*>(o))
        return p->Caption();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    return QString();
}

void TKteVariantForm::BindUnitButtons() {
    TUnitManag* um = unitManager();
    if (!um)
        return;
    // The guard keeps the text changes made by binding from clearing results or re-reading values.
    const LoadingGuard guard(this);
    for (const auto& [combo, button] : {std::pair<QComboBox*, TSpeedButtonEx*>{CBPress, SBpress}, {CBst, SBSt},
                                        {CBSpeed1, SBSpeed1}, {CBSpeed2, SBSpeed2}, {CBLx, SBLx}, {CBLy, SBLy},
                                        {CBLz, SBLz}})
        um->BindComboUnitButton(CurrentSeriesID, tagOf(button) * 10, combo, button);
    um->BindEditUnitButton(CurrentSeriesID, 11, 110, CBLoad, SBLoad, language(), false);
    um->RefreshUnitButton(SBLoad, language());
}

// Each bound row is bound three times with the same item and parameter (value, min, max), so the
// range converts exactly like the value. Unknown or unbound keys are skipped.
void TKteVariantForm::BindResultButtons(int pressureRow, const QStringList& speedRows, const QStringList& massRows) {
    TUnitManag* um = unitManager();
    if (!um)
        return;
    // Rows are located by key string. For example, pressureRow 0 binds row "0".
    const auto bind = [&](const QString& key, int item, int para) {
        RowWidgets* r = Row(key);
        if (!r || !r->bound())
            return;
        um->BindEditUnitButton(CurrentSeriesID, item, para, r->value, r->unit, language(), true);
        um->BindEditUnitButton(CurrentSeriesID, item, para, r->hiddenMin, r->unitMin, language(), true);
        um->BindEditUnitButton(CurrentSeriesID, item, para, r->hiddenMax, r->unitMax, language(), true);
    };
    bind(QString::number(pressureRow), 15, units::common::Pressure);
    for (const QString& k : speedRows)
        bind(k, 16, units::common::Speed);
    for (const QString& k : massRows)
        bind(k, 17, units::common::Mass);
}

// Items come from "<key>.Items.Strings[i]". For example, CBMou with count 4 reads indices 0 to 3.
// Signals are blocked, so refilling runs no change handler.
void TKteVariantForm::FillList(QComboBox* c, const char* key, int count) {
    const QSignalBlocker block(c);
    c->clear();
    for (int i = 0; i < count; ++i)
        c->addItem(Text(QStringLiteral("%1.Items.Strings[%2]").arg(QLatin1String(key)).arg(i).toLatin1().constData()));
    if (c->count() > 0)
        c->setCurrentIndex(0);
}

void TKteVariantForm::FillComboItems() {
    const LoadingGuard guard(this);
    FillList(CBWk, "CBWk", 2);
    FillList(CBMou, "CBMou", 4);
    // The actuator inputs start hidden. FormShow shows them again from the CBMou choice.
    ShowExternalActuatorInputs(false);
    {
        const QSignalBlocker block(CBExt);
        CBExt->clear();
        CBExt->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5")});
        // Index 4 selects "5" as the default acceleration.
        CBExt->setCurrentIndex(4);
    }
    // Each overhang defaults to "10", and that value is read into its unit button, so CurNum is
    // set before the first calculation.
    for (QComboBox* c : {CBLx, CBLy, CBLz}) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
        c->setCurrentIndex(0);
        if (TUnitManag* um = unitManager())
            um->ReadInputValue(c, this);
    }
}

void TKteVariantForm::FormShow() {
    // m_showing stays true until the page is fully set up, before the possible recalculation
    // below.
    m_showing = true;
    pMain->setCurrentIndex(0);
    BindUnitButtons();
    FillComboItems();
    ClearResults();
    bool restored = false;
    // A failure while loading pictures or the history is swallowed. The form then shows with the
    // defaults set so far.
    try {
        if (BaseClass) {
            const char* keys[4] = {"KTE2/KTE_1", "KTE2/KTE_2", "KTE2/KTE_3", "KTE2/KTE_4"};
            for (int i = 0; i < 4; ++i)
                BaseClass->LoadPicture(m_mountingPictures[i], QLatin1String(keys[i]), true);
            BaseClass->LoadPicture(find<QWidget>(QStringLiteral("imgKTE")), QStringLiteral("KTE2/KTE_1"), false);
        }
        // All highlight flags are reset before the first picture is highlighted and checked, so a
        // reshown form starts on the first orientation.
        for (bool& f : m_pictureFlags)
            f = false;
        MountingClick(0);
        if (BaseClass) {
            BaseClass->FormReady = true;
            BaseClass->SaveComboText(CBst);
        }
        {
            // A history file sets texts and units itself: no change handler may clear or re-read them.
            const LoadingGuard guard(this);
            // Restoring runs under the guard, so the file's texts and units are not cleared or
            // re-read as they are set.
            restored = RestoreFormHistory(this);
        }
        if (restored) {
            // Stroke-dependent choices are rebuilt for the restored stroke, and the restored
            // orientation is highlighted.
            AfterStrokeChange();
            const int checked = MountingIndex();
            if (checked >= 0 && BaseClass)
                BaseClass->DrawHighlight(m_mountingPictures[checked]);
        }
    } catch (const std::exception&) {
    }
    auto* memo = find<TMemo>(QStringLiteral("mmKTE"));
    memo->setPlainText(QStringList{CaptionOf("LabMemo1"), CaptionOf("LabMemo2"), CaptionOf("LabMemo3"),
                                   CaptionOf("LabMemo4")}
                           .join(QLatin1Char('\n')));
    // The result page's title copies the translated input title.
    find<TPanel>(QStringLiteral("Panel81"))->setCaption(find<TPanel>(QStringLiteral("PnlTitle"))->Caption());
    // Visibility follows CBMou, which a history file may have changed.
    ShowExternalActuatorInputs(CBMou->currentIndex() > 0);
    AfterShow();
    m_showing = false;
    // The rollback turns m_rowUnitsFromFile back off when this block ends, so only this first
    // calculation keeps the file's row units.
    if (restored) {
        // A reopened calculation shows its results at once, each row in the unit the file gave it.
        const QScopedValueRollback keepUnits(m_rowUnitsFromFile, true);
        sbcacleClick();
    }
}

void TKteVariantForm::ShowExternalActuatorInputs(bool show) {
    // The layout moves the overhang rows up when the acceleration row goes.
    for (const char* name : {"LblExt", "CBExt", "LabUnitExt"})
        find<QWidget>(QLatin1String(name))->setVisible(show);
}

// The acceleration inputs show only for an attitude other than index 0 (none).
void TKteVariantForm::CBMouChange() {
    ClearResults();
    ShowExternalActuatorInputs(CBMou->currentIndex() != 0);
}

// Builds text of the form "<caption 1>:<adjuster 1>;<caption 2>:<adjuster 2>" from the hidden
// captions and both lists.
void TKteVariantForm::CBAdjuste1Change() {
    CBAdjuste->setPlainText(CaptionOf("LblAdjuste1_2") + QLatin1Char(':') + CBAdjuste1->currentText() +
                            QLatin1Char(';') + CaptionOf("LblAdjuste2_2") + QLatin1Char(':') +
                            CBAdjuste2->currentText());
}

// Selecting an orientation clears the results and checks the radio, so MountingIndex follows it.
// The highlight is drawn through BaseClass.
void TKteVariantForm::MountingClick(int index) {
    ClearResults();
    m_mountingRadios[index]->setChecked(true);
    if (BaseClass)
        BaseClass->HighlightPicture(m_mountingPictures[index], m_pictureFlags[index]);
}

int TKteVariantForm::MountingIndex() const {
    for (int i = 0; i < m_mountingRadios.size(); ++i)
        if (m_mountingRadios[i]->isChecked())
            return i;
    // -1 means no radio is checked. ReadInputs then passes orientation 0, for which the W7KV
    // calculation computes no static moments.
    return -1;
}

void TKteVariantForm::InputChange(QWidget* control, bool readEmpty) {
    // Changes made while binding, filling or restoring are ignored here.
    if (loading())
        return;
    ClearResults();
    QString text;
    if (auto* c = qobject_cast<QComboBox*>(control))
        text = c->currentText();
    else if (auto* e = qobject_cast<TRichEdit*>(control))
        text = e->toPlainText();
    // A blank field is not read unless readEmpty is set, so clearing a field leaves its unit
    // button's last value in place.
    if (TUnitManag* um = unitManager(); um && (readEmpty || !text.trimmed().isEmpty()))
        um->ReadInputValue(control, this);
}

void TKteVariantForm::InputUnitClick(TSpeedButtonEx* button, QComboBox* selectIn) {
    TUnitManag* um = unitManager();
    if (!um)
        return;
    // A failing unit step keeps the unit shown.
    try {
        const LoadingGuard guard(this);
        // Under the guard, the text the unit step rewrites does not clear the results.
        um->CycleUnit(button, language());
        // After the step, the list entry matching the converted value is selected with signals
        // blocked.
        if (selectIn && BaseClass) {
            const QSignalBlocker block(selectIn);
            BaseClass->SelectComboItemByValue(selectIn);
        }
    } catch (const std::exception&) {
    }
}

void TKteVariantForm::EchoUnitClick(TSpeedButtonEx* input, const char* echo, const char* lu) {
    if (!input)
        return;
    // The result page's unit button steps the input's unit, as a click there would.
    input->click();
    // click() runs InputUnitClick on the input's button; the converted text and unit caption are
    // then copied to the echo. The load is read from CBLoad, other inputs from their bound combo,
    // and anything else gives empty text.
    const QString text = input == SBLoad ? CBLoad->toPlainText()
                                         : qobject_cast<QComboBox*>(input->InputControl.data())
                                               ? qobject_cast<QComboBox*>(input->InputControl.data())->currentText()
                                               : QString();
    find<TRichEdit>(QLatin1String(echo))->setPlainText(text);
    find<TSpeedButtonEx>(QLatin1String(lu))->setText(input->text());
}

// Maps the watched widget to its entry in m_inputs through series::Within. It returns null when
// none matches or the widget is null.
QWidget* TKteVariantForm::inputOf(const QObject* widget) const {
    for (QWidget* w : m_inputs)
        if (widget && series::Within(w, widget))
            return w;
    return nullptr;
}

void TKteVariantForm::runExit(QWidget* control) {
    // The count goes up even when the check is skipped. FormKeyPress compares it to see whether
    // leaving the field already ran the check.
    ++m_exitRuns;
    TUnitManag* um = unitManager();
    // A hidden input, such as the acceleration without an external actuator, is not checked.
    if (!um || !control->isVisible())
        return;
    const LoadingGuard guard(this);
    // The acceleration gets its own check, the load an edit range check, and the other editable
    // lists a combo range check.
    if (control == CBExt)
        um->CheckAccelInput(CaptionOf("LblExt"), CBExt, this, language());
    else if (control == CBLoad)
        um->CheckEditRangeEx(CaptionOf("LblLoad"), CBLoad, this, language());
    else if (auto* c = qobject_cast<QComboBox*>(control))
        um->CheckComboRangeEx(inputCaption(c), c, this, language());
}

QString TKteVariantForm::inputCaption(const QWidget* control) const {
    if (control == CBLoad)
        return CaptionOf("LblLoad");
    // For example, CBLx gives "LblLx" and CBSpeed1 gives "LblSpeed1". The pressure label's
    // capitals differ, so CBPress is mapped by name.
    const QString label = control == CBPress ? QStringLiteral("LBLPress") : QStringLiteral("Lbl") + control->objectName().mid(2);
    return CaptionOf(label.toLatin1().constData());
}

bool TKteVariantForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter or Return in any filtered widget is consumed and handled by FormKeyPress.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FormKeyPress();
            return true;
        }
        if (watched == CBExt->lineEdit() && !key->text().isEmpty()) {
            // Digits, a minus and Backspace only.
            const QChar ch = key->text().at(0);
            // Printable characters other than digits and '-' are dropped. Non-printable keys,
            // Backspace included, pass through.
            if (!(ch.isDigit() || ch == QLatin1Char('-') || ch == QChar(8)) && ch.isPrint())
                return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        // The input is remembered only when series::EntersField accepts the focus change. Its
        // focus-out check depends on that.
        if (QWidget* in = inputOf(watched); in && series::EntersField(in))
            m_focusedInput = in;
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* in = inputOf(watched);
        QWidget* taking = nullptr;
        // Only the remembered input is checked, and only when series::LeavesField says the field
        // is really being left.
        if (!in || in != m_focusedInput || !series::LeavesField(in, reason, taking))
            break;
        // The memory is cleared before the check runs, so any focus-out raised during the check
        // finds no remembered input and passes.
        m_focusedInput = nullptr;
        // When the check fails, the widget that took the focus is refused through
        // series::RefuseWhatTookTheFocus.
        if (!series::FieldCheckPasses(in, [&] { runExit(in); }))
            series::RefuseWhatTookTheFocus(in, taking, reason);
        break;
    }
    default:
        break;
    }
    return TSeriesForm::eventFilter(watched, event);
}

void TKteVariantForm::FormKeyPress() {
    // Enter on the result page does nothing; on the input page it calculates once the field left
    // passed its check.
    if (pMain->currentIndex() != 0)
        return;
    // Moving the focus to the calculate button normally runs the field's check through the
    // focus-out handler.
    QWidget* in = inputOf(focusWidget());
    const int before = m_exitRuns;
    sbcacle->setFocus(Qt::OtherFocusReason);
    // When the move did not run the check, it is run directly here, so Enter never calculates with
    // an unchecked field.
    if (in && m_exitRuns == before) {
        m_focusedInput = nullptr;
        runExit(in);
    }
    // The calculation then runs only if that check left InputValid set, or if there is no unit
    // manager.
    TUnitManag* um = unitManager();
    if (!um || um->InputValid)
        sbcacleClick();
}

void TKteVariantForm::btnWkClick() {
    TfrmKTE2Img2 picker;
    picker.CallerKey = CallerKey;
    picker.Caller = this;
    // The picker is set up before it opens modally. This handler returns only after the picker
    // closes.
    picker.FormShow();
    picker.ShowModal(this);
}

void TKteVariantForm::btnMouClick() {
    TfrmKTE2Img picker;
    picker.CallerKey = CallerKey;
    picker.Caller = this;
    picker.FormShow();
    picker.ShowModal(this);
}

void TKteVariantForm::SBGravityClick() { TFrmSynthesis::ShowForForm(this, true); }

// The synthesis window opened for this form is released before the form closes.
void TKteVariantForm::closeEvent(QCloseEvent* event) {
    TFrmSynthesis::FreeFor(this);
    TSeriesForm::closeEvent(event);
}

// FormShow, which the launcher runs before it shows the form again, reads the pictures anew.
void TKteVariantForm::ReleaseWhileHidden() {
    // The pictures are cleared while the form is hidden. FormShow loads them again.
    for (TImage* picture : std::as_const(m_mountingPictures))
        picture->clearPicture();
    find<TImage>(QStringLiteral("imgKTE"))->clearPicture();
}

// ---------------------------------------------------------------------------------------------
// Calculation

bool TKteVariantForm::ReadInputs() {
    // Without a unit manager, the per-field checks are skipped entirely.
    TUnitManag* um = unitManager();
    if (um) {
        const LoadingGuard guard(this);
        // In the order of the page, each input shown: a list without an entry, an empty field (the
        // acceleration too) or a value out of range stops here with its box.
        QWidget* const inputs[] = {CBPress,  CBst, CBSpeed1, CBSpeed2, CBLoad, CBAdjuste1, CBAdjuste2,
                                   CBOption, CBWk, CBMou,    CBExt,    CBLx,   CBLy,       CBLz};
        // Inputs are checked in page order and hidden ones are skipped. The first failure returns
        // false after its message box.
        for (QWidget* c : inputs) {
            if (c->isHidden())
                continue;
            auto* list = qobject_cast<QComboBox*>(c);
            if (list && !list->isEditable() && !CheckListChosen(list, inputCaption(c)))
                return false;
            // Numeric means the stroke or any input in m_inputs, which includes the load and the
            // acceleration.
            const bool numeric = c == CBst || m_inputs.contains(c);
            if (numeric && !um->CheckShownInput(c, this, language(), inputCaption(c)))
                return false;
            if (c == CBExt && !um->CheckAccelInput(CaptionOf("LblExt"), CBExt, this, language()))
                return false;
        }
    }
    bool ok = false;
    // The acceleration must be a whole number. For example, "2.5" fails and shows its text
    // followed by the conversion message.
    const int accel = CBExt->currentText().trimmed().toInt(&ok);
    if (!ok) {
        ReportFailure(CBExt->currentText() + (language() ? language()->GetMessageText(QStringLiteral("MSGConvertError"))
                                                         : QString()));
        return false;
    }
    // The record is reset, so nothing from a previous calculation stays in it. Values come from
    // the unit buttons' CurNum, in the units the formulas take.
    TInput& in = m_input;
    in = TInput{};
    // Radio 0 becomes orientation 1 and radio 3 becomes orientation 4.
    in.Mounting_Orientation_in = MountingIndex() + 1;
    in.P_in = SBpress->CurNum;
    in.Stroke_in = SBSt->CurNum;
    in.v_Extension_in = SBSpeed1->CurNum;
    in.v_Retraction_in = SBSpeed2->CurNum;
    in.m_in = SBLoad->CurNum;
    // Index 0 means no external actuator; 1 to 3 are its attitudes.
    in.Mounting_Orientation_Exterior_Actuator_in = CBMou->currentIndex();
    in.a_Exterior_Actuator_in = accel;
    in.Lx_in = SBLx->CurNum;
    in.Ly_in = SBLy->CurNum;
    in.Lz_in = SBLz->CurNum;
    // The derived form fills the adjuster fields from its own lists.
    FillAdjusterCode(in);
    return true;
}

void TKteVariantForm::EchoInputs() {
    const auto set = [this](const char* edit, const QString& text) { find<TRichEdit>(QLatin1String(edit))->setPlainText(text); };
    // For example, with no external actuator the acceleration echo reads "-".
    const int m = MountingIndex();
    set("edtqf", m >= 0 ? m_mountingRadios[m]->text() : QString());
    set("edtPress", CBPress->currentText());
    set("edtSt", CBst->currentText());
    set("edtSpeed1", CBSpeed1->currentText());
    set("edtSpeed2", CBSpeed2->currentText());
    set("edtLoad", CBLoad->toPlainText());
    set("edtAdjuste1", CBAdjuste1->currentText());
    set("edtAdjuste2", CBAdjuste2->currentText());
    set("edtOption", CBOption->currentText());
    set("edtWk", CBWk->currentText());
    set("edtMou", CBMou->currentText());
    set("edtExt", CBMou->currentIndex() == 0 ? QStringLiteral("-") : CBExt->currentText());
    set("edtLx", CBLx->currentText());
    set("edtLy", CBLy->currentText());
    set("edtLz", CBLz->currentText());
    // The result labels copy the input captions, so both pages use the current language.
    const std::pair<const char*, const char*> captions[] = {
        {"Label12", "lblcondition"}, {"Labqf", "GBQFZS"},         {"LabPress", "LBLPress"}, {"LabSt", "LblSt"},
        {"LabSpeed1", "LblSpeed1"},  {"LabSpeed2", "LblSpeed2"},   {"LabLoad", "LblLoad"},   {"LabAdjuste1", "LblAdjuste1"},
        {"LabAdjuste2", "LblAdjuste2"}, {"LabOption", "LblOption"}, {"LabWk", "LblWk"},     {"LabMou", "LblMou"},
        {"LabExt", "LblExt"},        {"LabLx", "LblLx"},           {"LabLy", "LblLy"},       {"LabLz", "LblLz"},
        {"Labxyz", "LblLxyz"}};
    for (const auto& [to, from] : captions)
        find<QLabel>(QLatin1String(to))->setText(CaptionOf(from));
    // The echo unit buttons copy the input buttons' captions. LuExt copies the fixed acceleration
    // caption.
    const std::pair<const char*, const char*> units[] = {
        {"LuPress", "SBpress"}, {"LuSt", "SBSt"}, {"LuSpeed1", "SBSpeed1"}, {"LuSpeed2", "SBSpeed2"},
        {"LuLoad", "SBLoad"},   {"LuExt", "LabUnitExt"}, {"LuLx", "SBLx"}, {"LuLy", "SBLy"}, {"LuLz", "SBLz"}};
    for (const auto& [to, from] : units)
        find<TSpeedButtonEx>(QLatin1String(to))->setText(CaptionOf(from));
}

void TKteVariantForm::sbcacleClick() {
    const WaitCursor cursor;
    // The results are cleared first, so a failed read leaves an empty result page.
    ClearResults();
    if (!ReadInputs())
        return;
    bool done = false;
    try {
        // CalculateCandidates fills the rows. A CalcError or DatabaseError from it lands in the
        // handler below.
        done = CalculateCandidates();
    } catch (const std::exception& e) {
        // The exception text is reported as-is in a message box.
        ReportFailure(QString::fromLocal8Bit(e.what()));
        done = false;
    }
    // After a failure the clear is repeated, because rows may have been partly filled before the
    // calculation stopped.
    if (!done) {
        ClearResults();   // nothing of a stopped calculation stays on the page
        return;
    }
    EnableResultUnits(true);
    // Nothing is printed or saved without results.
    const bool any = !ShownRows().isEmpty();
    // Print and save are enabled only when at least one shown row has a verdict.
    skbPrint->setEnabled(any);
    skbSave->setEnabled(any);
    // The page moves to the results only after a successful calculation.
    pMain->setCurrentIndex(1);
}

// Shows an error box with a single OK button, parented to this form.
void TKteVariantForm::ReportFailure(const QString& text) {
    ShowLangMessageDlg(text, InformationText, platform::MsgKind::Error, platform::mbOK, DlgButtonTexts, 1, true, this);
}

// Empties every row's value, range and verdict and disables its unit and explanation buttons. It
// also clears the derived form's results and disables print and save.
void TKteVariantForm::ClearResults() {
    EnableResultUnits(false);
    for (RowWidgets& r : m_rows) {
        r.value->clear();
        r.range->clear();
        r.verdict->clear();
        r.explain->setEnabled(false);
    }
    // These null checks let ClearResults run before the result page has been built.
    if (Label11) {
        Label11->clear();
        Label3->clear();
    }
    ClearOwnResults();
    if (skbPrint) {
        skbPrint->setEnabled(false);
        skbSave->setEnabled(false);
    }
}

void TKteVariantForm::EnableResultUnits(bool enable) {
    for (RowWidgets& r : m_rows)
        r.unitPanel->setEnabled(enable);
}

// A linear search by key that returns the first match. It returns null for an unknown key.
TKteVariantForm::RowWidgets* TKteVariantForm::Row(const QString& key) {
    for (RowWidgets& r : m_rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

void TKteVariantForm::SetRowShown(RowWidgets& r, bool shown) { r.panel->setVisible(shown); }

// For bound rows, value, low and high go through the three unit buttons and are shown in the unit
// chosen. Unbound rows show the raw numbers with the row's decimals.
void TKteVariantForm::ShowRow(RowWidgets& r, double value, double low, double high, bool ok) {
    const auto fixed = [](double v, int d) { return units::FixedText(v, d); };
    if (r.bound()) {
        if (TUnitManag* um = unitManager()) {
            // The row reads in the unit its input was given in, value and range converted; a
            // reopened file's rows in the units it saved for them, captioned in the language in use.
            for (TSpeedButtonEx* b : {r.unit, r.unitMin, r.unitMax}) {
                // Rows from a reopened file keep the unit index the file set, only re-captioned.
                // Otherwise each row takes the unit of the input button it follows.
                if (m_rowUnitsFromFile)
                    um->SelectUnit(b, b->ItemIndex, language());
                else
                    um->ShowUnitOf(b, r.follows, language());
            }
            um->SetResultValue(r.unit, value);
            um->SetResultValue(r.unitMin, low);
            um->SetResultValue(r.unitMax, high);
        }
        // The decimals are taken after the unit is set, because they depend on the unit now shown.
        const int d = decimalsOf(r.unit, r.decimals);
        r.value->setPlainText(fixed(r.unit->CurNum, d));
        // A low limit marked literal is always shown as "0", in any unit.
        r.hiddenMin->setPlainText(r.literalZeroLow ? QStringLiteral("0") : fixed(r.unitMin->CurNum, d));
        r.hiddenMax->setPlainText(fixed(r.unitMax->CurNum, d));
        r.range->setPlainText(r.hiddenMin->toPlainText() + RangeSeparatorText + r.hiddenMax->toPlainText());
    } else {
        r.value->setPlainText(fixed(value, r.decimals));
        const QString lowText = r.literalZeroLow ? QStringLiteral("0") : fixed(low, r.decimals);
        // A fixed high text, such as "1" for a load factor, replaces the formatted number.
        const QString highText = r.fixedHigh.isEmpty() ? fixed(high, r.decimals) : r.fixedHigh;
        r.range->setPlainText(lowText + RangeSeparatorText + highText);
    }
    r.verdict->setPlainText(ok ? QStringLiteral("OK") : QStringLiteral("NG"));
    setTextColour(r.verdict, ok ? Qt::black : Qt::red);
    // The explanation button is enabled only for an NG row.
    r.explain->setEnabled(!ok);
    r.value->setAlignment(Qt::AlignRight);
    r.range->setAlignment(Qt::AlignRight);
    r.verdict->setAlignment(Qt::AlignHCenter);
}

void TKteVariantForm::ResultUnitClick(RowWidgets& r) {
    TUnitManag* um = unitManager();
    if (!um)
        return;
    // All three buttons are stepped, so the range stays in the same unit as the value. A failing
    // step leaves that button as it was.
    for (TSpeedButtonEx* b : {r.unit, r.unitMax, r.unitMin}) {
        try {
            um->CycleUnit(b, language());
        } catch (const std::exception&) {
        }
    }
    // Value and range in the new unit with that unit's decimals.
    const int d = decimalsOf(r.unit, r.decimals);
    r.value->setPlainText(units::FixedText(r.unit->CurNum, d));
    r.hiddenMin->setPlainText(r.literalZeroLow ? QStringLiteral("0") : units::FixedText(r.unitMin->CurNum, d));
    r.hiddenMax->setPlainText(units::FixedText(r.unitMax->CurNum, d));
    // The limits are trimmed before joining.
    r.range->setPlainText(r.hiddenMin->toPlainText().trimmed() + RangeSeparatorText + r.hiddenMax->toPlainText().trimmed());
    r.value->setAlignment(Qt::AlignRight);
    r.range->setAlignment(Qt::AlignRight);
}

// The summary shows Label11_2's caption in black when all rows are OK, otherwise Label11_1's
// caption in red.
void TKteVariantForm::SetSummary(bool allOk) {
    Label11->setText(CaptionOf(allOk ? "Label11_2" : "Label11_1"));
    setTextColour(Label11, allOk ? Qt::black : Qt::red);
}

int TKteVariantForm::ActivePage() const { return pMain->currentIndex(); }

QList<ShownRow> TKteVariantForm::ShownRows() const {
    QList<ShownRow> out;
    for (const RowWidgets& r : m_rows) {
        // Hidden rows and rows without a verdict are left out. The result is the same list that
        // print, save and the enable checks use.
        if (r.panel->isHidden() || r.verdict->toPlainText().isEmpty())
            continue;
        ShownRow s;
        s.key = r.key;
        s.name = r.name->text();
        s.unit = r.unit->text();
        s.value = r.value->toPlainText();
        s.range = r.range->toPlainText();
        s.verdict = r.verdict->toPlainText();
        // Red is decided from the verdict text, so it follows ShowRow's "NG".
        s.red = s.verdict == QLatin1String("NG");
        s.explainEnabled = r.explain->isEnabled();
        out << s;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Print and save

void TKteVariantForm::FillPrintForm() {
    TPrintPara& p = PrintDialog().PrintPara;
    p.SeriesTitle = PrintTitle();
    p.PictureCaption = CaptionOf("LblImage_Title");
    p.InputCaption = CaptionOf("lblcondition");
    p.ResultCaption = Label3->text();
    // When no radio is checked, the first orientation's picture and caption are printed.
    const int m = std::max(0, MountingIndex());
    // The picture key matches the one FormShow loads for that orientation.
    p.PictureKey = QStringLiteral("KTE2/KTE_%1").arg(m + 1);
    p.MountingText = m_mountingRadios[m]->text();
    p.ResultNames = TResultName{CaptionOf("LblName"), CaptionOf("LblUnit"), CaptionOf("LblValue"), CaptionOf("LblMax"),
                                CaptionOf("LblValueResult")};
    // The inputs as the result page echoes them, value and unit joined.
    const auto edit = [this](const char* name) { return find<TRichEdit>(QLatin1String(name))->toPlainText().trimmed(); };
    const auto unit = [this](const char* name) { return find<TSpeedButtonEx>(QLatin1String(name))->text(); };
    p.Inputs.clear();
    // Each input line joins value and unit into one string and leaves the middle field empty.
    const auto add = [&](const char* caption, const QString& value) {
        p.Inputs.append(TInPutNameValue{CaptionOf(caption), QString(), value});
    };
    add("Labqf", edit("edtqf"));
    add("LabPress", edit("edtPress") + unit("LuPress"));
    add("LabSt", edit("edtSt") + unit("LuSt"));
    add("LabSpeed1", edit("edtSpeed1") + unit("LuSpeed1"));
    add("LabSpeed2", edit("edtSpeed2") + unit("LuSpeed2"));
    add("LabLoad", edit("edtLoad") + unit("LuLoad"));
    add("LabAdjuste1", edit("edtAdjuste1"));
    add("LabAdjuste2", edit("edtAdjuste2"));
    // The option line is printed only while its result label is shown.
    if (!find<QWidget>(QStringLiteral("LabOption"))->isHidden())
        add("LabOption", edit("edtOption"));
    add("LabWk", edit("edtWk"));
    add("LabMou", edit("edtMou"));
    // Without an external actuator, the acceleration prints as "-".
    add("LabExt", CBMou->currentIndex() != 0 ? edit("edtExt") + unit("LuExt") : QStringLiteral("-"));
    // An empty value prints the overhang caption as a sub-heading.
    add("Labxyz", QString());
    add("LabLx", edit("edtLx") + unit("LuLx"));
    add("LabLy", edit("edtLy") + unit("LuLy"));
    add("LabLz", edit("edtLz") + unit("LuLz"));
    // Only the shown, judged rows are printed, in page order.
    p.Results.clear();
    for (const ShownRow& r : ShownRows())
        p.Results.append(TResultValue{r.name, r.unit, r.value, r.range, r.verdict});
}

void TKteVariantForm::skbPrintClick() {
    FillPrintForm();
    PrintDialog().ShowPrintDialog(this);
}

// The whole form is written to the history under HistoryKey. FormShow can restore it later through
// RestoreFormHistory.
void TKteVariantForm::skbSaveClick() { SaveFormHistory(HistoryKey, this); }

} // namespace kte
