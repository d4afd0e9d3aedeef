/*
 * The program's settings dialog, with four pages (a series' lists of popular values, language and
 * sales area, unit schemes, and the version picture) chosen by four checkable buttons over a
 * stacked widget. Every catalogue read and write goes through m_session, whose changes are
 * committed only when OK is confirmed and are rolled back otherwise. OK also gathers the stored
 * choices into m_confirmed, and Execute hands them to SaveSettings once the modal loop has ended.
 * Guard flags (m_paraGuard, m_schemeGuard, m_detailGuard) silence the selection handlers while a
 * grid is being refilled. The m_last*Row fields skip a row that is already shown, and setting one
 * to -1 forces the next call to reload.
 */
#include "settings/FrmAllSetting.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/print/DialogChrome.h"
#include "core/units/UnitManag.h"
#include "core/widgets/StdControls.h"
#include "platform/FileReason.h"
#include "platform/IniFile.h"
#include "settings/FrmUnitAdd.h"
#include "settings/SettingsPictures.h"
#include "settings/logic/LanguageChoice.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <utility>

// The one shared pointer to the dialog. The destructor clears it only while it still points at the
// object being destroyed.
TFrmAllSetting* FrmAllSetting = nullptr;

namespace {

// Base colour of any control that SetEditable locks. Made darker, it greys out the names of
// languages that cannot be chosen.
const QColor kLockedColour(0xD4, 0xD0, 0xC8);   // the grey of locked grids and lists
// Row height of the string grids. The value grid uses two pixels more.
constexpr int kRowHeight = 18;

// Remembers the editor it opened, so OK can store a value that is still being typed and Delete can
// drop it.
class ValueGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps only the newest editor. A grid has one open editor at a time, so that is the one
    // endOpenEdit has to end.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_editor = editor;
        return editor;
    }
    // Forgets the editor only when it is the one being kept, so an older editor going away cannot
    // clear a newer one.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    // Ends an edit still open, storing what was typed or dropping it; the grid keeps the focus.
    void endOpenEdit(bool store) {
        // QPointer turns null once the editor is deleted, so this does nothing when no edit is
        // open.
        if (QWidget* editor = m_editor.data())
            endEdit(editor, store);
    }

protected:
    // Tab and Shift+Tab end the edit, then do on the grid what they do there (the next cell, the one
    // before, or out at the grid's ends). Qt's own would open the next cell's editor and go round.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The delegate is parented to the value grid (it is created with dbgUnitItem as parent),
        // so parent() finds the view to pass the key on to. With any other parent, Tab falls
        // through to Qt's own handling.
        auto* editor = qobject_cast<QWidget*>(watched);
        auto* grid = qobject_cast<QAbstractItemView*>(parent());
        if (editor && grid && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                endEdit(editor, true);
                // A fresh copy goes to the grid because the editor the original event was aimed at
                // is being closed. Returning true keeps the editor from also acting on the key.
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(grid, &again);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    // Clearing first means destroyEditor has nothing left to match. commitData is emitted before
    // closeEditor so the model receives the typed value while the editor still exists, and NoHint
    // keeps the view from opening another editor.
    void endEdit(QWidget* editor, bool store) {
        m_editor = nullptr;
        if (store)
            emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    // Mutable because createEditor and destroyEditor are const overrides yet must record the
    // editor.
    mutable QPointer<QWidget> m_editor;
};

// Base is the palette role for the cell area, so this greys or whitens the grid's background
// without disabling it.
void setBase(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    w->setPalette(pal);
}

// A width of zero or less hides the column. For example SgUnitGroup's {124, 376, 64, 0} hides
// column 3, which holds the hint text that eventFilter reads. Editing is switched off and a click
// selects one whole row.
void prepareGrid(QTableWidget* grid, const QList<int>& widths) {
    grid->setColumnCount(int(widths.size()));
    for (int c = 0; c < widths.size(); ++c) {
        if (widths.at(c) > 0)
            grid->setColumnWidth(c, widths.at(c));
        else
            grid->setColumnHidden(c, true);
    }
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setHighlightSections(false);
}

// Keeps the call sites in column, row order.
void setCellText(TStringGrid* grid, int col, int row, const QString& text) { grid->setCell(col, row, text); }

} // namespace

// Asks the grid's own delegate for the cell's size hint in the grid's font, so the width matches
// what will actually be painted. Both fitColumns and its tool-tip decision use it.
int GridCellWidthNeeded(const QTableWidget* grid, int row, int column) {
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.widget = grid;
    option.font = grid->font();
    option.fontMetrics = grid->fontMetrics();
    return grid->itemDelegate()->sizeHint(option, grid->model()->index(row, column)).width() + 1;   // + grid line
}

namespace {

// Columns as wide as their texts while the grid has the room, the widest column taking what is left;
// short of room, the widest give way first. A cell that must be cut shows "…" and has its whole text
// as tool tip, as cut captions do everywhere in the program.
void fitColumns(QTableWidget* grid) {
    // Wanted width of each shown column: the larger of its heading's hint and its widest cell.
    // Hidden columns keep their zero width.
    QList<int> columns;
    QList<int> wanted;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        int w = grid->horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, c))
                w = qMax(w, GridCellWidthNeeded(grid, r, c));
        columns << c;
        wanted << w;
    }
    if (columns.isEmpty())
        return;
    // The viewport width leaves out the vertical scroll bar, which prepareGrid keeps always on, so
    // this room does not change when rows are added.
    const int room = grid->viewport()->width();
    QList<int> widths = wanted;
    int total = 0;
    for (int w : wanted)
        total += w;
    // Example: room 400 with wants 200, 100 and 60 (total 360) gives the first maximum, the 200,
    // the spare 40, so the column becomes 240.
    if (total <= room) {
        const auto widest = std::max_element(widths.begin(), widths.end());
        *widest += room - total;
    } else {
        // The largest width all columns may keep so that together they fill the room.
        QList<int> sorted = wanted;
        // Example: room 200 with wants 150, 120, 50 (total 320). At i=0 the rest is 170 and cap =
        // 30, which is below 120, so the loop goes on. At i=1 the rest is 50 and cap = (200-50)/2
        // = 75, which is at least 50, so it stops. The widths become 75, 75, 50, which sum to 200.
        std::sort(sorted.begin(), sorted.end(), std::greater<int>());
        int cap = room;
        int rest = total;
        for (int i = 0; i < sorted.size(); ++i) {
            rest -= sorted.at(i);
            cap = (room - rest) / (i + 1);
            if (i + 1 == sorted.size() || cap >= sorted.at(i + 1))
                break;
        }
        // Columns narrower than the cap keep their width. The floor of 1 keeps a cramped grid from
        // getting zero or negative widths.
        for (int& w : widths)
            w = qMin(w, qMax(cap, 1));
    }
    for (int i = 0; i < columns.size(); ++i) {
        const int c = columns.at(i);
        grid->setColumnWidth(c, widths.at(i));
        // A tool tip is set only on cells now cut, and cleared on the rest, so widening a column
        // drops tips that no longer apply.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QTableWidgetItem* item = grid->item(r, c))
                item->setToolTip(GridCellWidthNeeded(grid, r, c) > widths.at(i) ? item->text() : QString());
    }
}

} // namespace

// Opens at 622 x 492 pixels and keeps the data module in m_db.
TFrmAllSetting::TFrmAllSetting(QWidget* parent)
    : TFrmShell(QStringLiteral("FrmAllSetting"), parent, QSize(622, 493)), m_db(DM) {
    // Every write the catalogue file refuses is told, whichever handler made it: once that handler
    // has put its page back (queued), so a box never comes in the middle of the grid's commit. A
    // handler that tells it itself first (OK, the value grid's check) takes it, and this finds none.
    m_session.onRefused = [this] {
        QMetaObject::invokeMethod(this, [this] { tellRefusedWrite(); }, Qt::QueuedConnection);
    };
    // The order matters: FormCreate translates and fills widgets that must already exist and have
    // their columns prepared.
    createComponents();
    layoutComponents();
    FormCreate();
}

TFrmAllSetting::~TFrmAllSetting() {
    if (FrmAllSetting == this)
        FrmAllSetting = nullptr;
}

void TFrmAllSetting::createComponents() {
    // The object names given here are the ones the language file's keys use. translateHeadings
    // builds its "<grid>.Cells[c,0]" keys from them.
    labTitle = own(new TLabel(panTop), QStringLiteral("labTitle"), vkLabel);
    sbClose = own(new TLabel(panTop), QStringLiteral("sbClose"), vkLabel);
    LabHint = own(new TLabel(Panel2), QStringLiteral("LabHint"), vkLabel);
    panTitle = own(new TPanel(panClient), QStringLiteral("panTitle"), vkPanel);
    // At least the designed 120 x 29, wider for a longer caption; cut with "…" only when the row
    // has no room for it.
    auto pageButton = [this](TButton*& b, const char* name, const char* caption) {
        // Auto-exclusive among the buttons sharing panTitle, so checking one page button unchecks
        // the others.
        b = own(new TButton(panTitle), QLatin1String(name), vkSpeedButton);
        b->setText(QLatin1String(caption));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setAutoDefault(false);   // Enter stays with OK
        b->setMinimumWidth(120);
        b->setFixedHeight(29);
        b->setFocusPolicy(Qt::StrongFocus);
    };
    pageButton(BitBtnGenaral, "BitBtnGenaral", "GeneralMaster");
    pageButton(BitBtnLanguage, "BitBtnLanguage", "Language");
    pageButton(BitBtnUnit, "BitBtnUnit", "UnitScheme");
    pageButton(BitBtnAbout, "BitBtnAbout", "About");
    nbMain = own(new QStackedWidget(panClient), QStringLiteral("nbMain"), vkNone);

    panGeneralMaster = own(new TPanel(nbMain), QStringLiteral("panGeneralMaster"), vkPanel);
    cboModel = own(new TComboBox(panGeneralMaster), QStringLiteral("cboModel"), vkComboBox);
    SgUnit = own(new TStringGrid(panGeneralMaster), QStringLiteral("SgUnit"), vkNone);
    labDrop = own(new TLabel(panGeneralMaster), QStringLiteral("labDrop"), vkLabel);
    Panel1 = own(new TPanel(panGeneralMaster), QStringLiteral("Panel1"), vkPanel);
    LabUnitList = own(new TLabel(Panel1), QStringLiteral("LabUnitList"), vkLabel);
    cboUnitList = own(new TComboBox(Panel1), QStringLiteral("cboUnitList"), vkComboBox);
    labUnitItem = own(new TLabel(panGeneralMaster), QStringLiteral("labUnitItem"), vkLabel);
    LabInput = own(new TLabel(panGeneralMaster), QStringLiteral("LabInput"), vkLabel);
    labInputRange = own(new TLabel(panGeneralMaster), QStringLiteral("labInputRange"), vkLabel);
    // A model-backed table rather than a string grid. Its rows come from settings::ValueListModel,
    // which reads and writes through the session.
    dbgUnitItem = own(new QTableView(panGeneralMaster), QStringLiteral("dbgUnitItem"), vkDBGrid);
    sbAdd = own(new QToolButton(panGeneralMaster), QStringLiteral("sbAdd"), vkSpeedButton);
    sbDelete = own(new QToolButton(panGeneralMaster), QStringLiteral("sbDelete"), vkSpeedButton);

    panLanguage = own(new TPanel(nbMain), QStringLiteral("panLanguage"), vkPanel);
    lvLanguage = own(new QTreeWidget(panLanguage), QStringLiteral("lvLanguage"), vkListView);
    cbDefault = own(new TCheckBox(panLanguage), QStringLiteral("cbDefault"), vkCheckBox);
    LabAreaProduct = own(new TLabel(panLanguage), QStringLiteral("LabAreaProduct"), vkLabel);
    cboAreaProduct = own(new TComboBox(panLanguage), QStringLiteral("cboAreaProduct"), vkComboBox);

    panUnitScheme = own(new TPanel(nbMain), QStringLiteral("panUnitScheme"), vkPanel);
    GroupBox1 = own(new TGroupBox(panUnitScheme), QStringLiteral("GroupBox1"), vkGroupBox);
    LabScheme = own(new TLabel(GroupBox1), QStringLiteral("LabScheme"), vkLabel);
    LabNewUnit = own(new TLabel(GroupBox1), QStringLiteral("LabNewUnit"), vkLabel);
    SgUnitGroup = own(new TStringGrid(panUnitScheme), QStringLiteral("SgUnitGroup"), vkNone);
    LabModule = own(new TLabel(panUnitScheme), QStringLiteral("LabModule"), vkLabel);
    CmbModule = own(new TComboBox(panUnitScheme), QStringLiteral("CmbModule"), vkComboBox);
    PanUnitGroupDetail = own(new TPanel(panUnitScheme), QStringLiteral("PanUnitGroupDetail"), vkPanel);
    SgUnitGroupDetail = own(new TStringGrid(PanUnitGroupDetail), QStringLiteral("SgUnitGroupDetail"), vkNone);
    // A loose combo box that SgUnitGroupDetailSelectCell lays over the unit cell of the chosen
    // scheme item. It is never placed in a layout.
    CmbCheck = own(new TComboBox(panUnitScheme), QStringLiteral("CmbCheck"), vkComboBox);
    BitBtnMod = own(new TBitBtn(panUnitScheme), QStringLiteral("BitBtnMod"), vkBitBtn);
    BitBtnAdd = own(new TBitBtn(panUnitScheme), QStringLiteral("BitBtnAdd"), vkBitBtn);
    BitBtnDel = own(new TBitBtn(panUnitScheme), QStringLiteral("BitBtnDel"), vkBitBtn);

    panAbout = own(new TPanel(nbMain), QStringLiteral("panAbout"), vkPanel);
    ImaAbout = own(new TImage(panAbout), QStringLiteral("ImaAbout"), vkImage);
    // A child of the picture, so the geometry set in layoutComponents puts it over the picture
    // itself.
    LblVersion = own(new TLabel(ImaAbout), QStringLiteral("LblVersion"), vkLabel);
    BitBtnClose = own(new TBitBtn(panClient), QStringLiteral("BitBtnClose"), vkBitBtn);

    // Design-time captions; the language file replaces them.
    labTitle->setText(QStringLiteral("All settings"));
    labDrop->setText(QStringLiteral("Drop Down List"));
    LabUnitList->setText(QStringLiteral("Unit"));
    LabInput->setText(QStringLiteral("Input range"));
    sbAdd->setText(QStringLiteral("Add"));
    sbDelete->setText(QStringLiteral("Delete"));
    cbDefault->setText(QStringLiteral("Default Language"));
    LabAreaProduct->setText(QStringLiteral("Area Product"));
    LabScheme->setText(QStringLiteral("Scheme:"));
    LabModule->setText(QStringLiteral("Series"));
    BitBtnMod->setText(QStringLiteral("mod"));
    BitBtnAdd->setText(QStringLiteral("Add"));
    BitBtnDel->setText(QStringLiteral("Delete"));
    BitBtnClose->setText(QStringLiteral("OK"));
    // Enter presses OK, since the page buttons are kept from becoming default buttons.
    BitBtnClose->setDefault(true);
}

void TFrmAllSetting::layoutComponents() {
    printdialogs::StyleTitle(labTitle, QPoint(24, 14), 400);
    // Hidden, but it keeps its translated hint, which CloseButtonMouseMove shows.
    sbClose->hide();
    printdialogs::StyleHintLine(LabHint, QPoint(8, 6), 560);
    panClient->setColor(QColor(0xEC, 0xEF, 0xF3));

    auto* titleRow = new QHBoxLayout(panTitle);
    titleRow->setContentsMargins(0, 2, 0, 2);
    titleRow->setSpacing(2);
    // The page buttons, the stacked pages and the button arrays in showPage and updateTitle must
    // all keep this same order, because a page's index picks its button.
    for (TButton* b : {BitBtnGenaral, BitBtnLanguage, BitBtnUnit, BitBtnAbout})
        titleRow->addWidget(b);
    titleRow->addStretch();
    BitBtnGenaral->setChecked(true);

    auto* client = new QVBoxLayout(panClient);
    client->setContentsMargins(8, 6, 8, 6);
    client->setSpacing(6);
    client->addWidget(panTitle);
    client->addWidget(nbMain, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BitBtnClose->setMinimumWidth(90);
    bottom->addWidget(BitBtnClose);
    client->addLayout(bottom);
    for (TPanel* page : {panGeneralMaster, panLanguage, panUnitScheme, panAbout})
        nbMain->addWidget(page);

    // GeneralMaster
    prepareGrid(SgUnit, {40, 376, 64});
    // ID (40), the parameter name (stretched to fill the grid) and a third 64-pixel column without
    // a heading.
    SgUnit->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Parameter"), QString()});
    SgUnit->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    QPalette blue = labDrop->palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x33, 0x99));
    labDrop->setPalette(blue);
    QFont bold = labDrop->font();
    bold.setBold(true);
    labDrop->setFont(bold);
    for (TLabel* red : {labUnitItem, labInputRange}) {
        QPalette pal = red->palette();
        pal.setColor(QPalette::WindowText, QColor(0xB0, 0x1C, 0x1C));
        red->setPalette(pal);
    }
    auto* unitRow = new QHBoxLayout(Panel1);
    unitRow->setContentsMargins(0, 0, 0, 0);
    unitRow->addWidget(LabUnitList);
    unitRow->addWidget(cboUnitList, 1);
    LabUnitList->setBuddy(cboUnitList);
    // Owned by the dialog. Every value list shown in dbgUnitItem is opened and closed on this one
    // model.
    m_values = new settings::ValueListModel(this);
    dbgUnitItem->setModel(m_values);
    // Created with the grid as parent; ValueGridDelegate::eventFilter depends on that to find the
    // view.
    dbgUnitItem->setItemDelegate(new ValueGridDelegate(dbgUnitItem));
    dbgUnitItem->setColumnWidth(0, 120);
    dbgUnitItem->setColumnWidth(1, 120);
    dbgUnitItem->verticalHeader()->setDefaultSectionSize(kRowHeight + 2);
    dbgUnitItem->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing any key on a cell starts editing it, as well as double click and the edit key.
    dbgUnitItem->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    TabLeavesGridAtEnds(dbgUnitItem);

    auto* gm = new QVBoxLayout(panGeneralMaster);
    gm->setContentsMargins(6, 6, 6, 6);
    gm->addWidget(cboModel);
    gm->addWidget(SgUnit, 1);
    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(labDrop);
    left->addWidget(Panel1);
    left->addWidget(labUnitItem);
    left->addWidget(LabInput);
    left->addWidget(labInputRange);
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sbAdd);
    buttons->addWidget(sbDelete);
    buttons->addStretch();
    left->addLayout(buttons);
    lower->addLayout(left, 1);
    // Fixed width, so the labels to its left take any extra room.
    dbgUnitItem->setFixedWidth(280);
    lower->addWidget(dbgUnitItem);
    gm->addLayout(lower, 1);
    // The captions beside the grid label it: a screen reader reads them with the grid, not as loose
    // text when the dialog opens.
    for (TLabel* l : {labDrop, labUnitItem, LabInput, labInputRange})
        l->setBuddy(dbgUnitItem);
    sbAdd->setMinimumWidth(70);
    sbDelete->setMinimumWidth(70);

    // Language
    lvLanguage->setColumnCount(2);
    lvLanguage->setRootIsDecorated(false);
    lvLanguage->setUniformRowHeights(true);
    lvLanguage->setIconSize(QSize(settings::kFlagWidth, settings::kFlagHeight));
    lvLanguage->setColumnWidth(0, 83);
    lvLanguage->setColumnWidth(1, 379);
    lvLanguage->setHeaderLabels({QStringLiteral("Flag"), QStringLiteral("Language")});
    lvLanguage->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLanguage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLanguage->setAllColumnsShowFocus(true);
    // The current cell is the one a screen reader reads: the language's name, not its flag.
    connect(lvLanguage->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        if (now.isValid() && now.column() != 1)
            lvLanguage->selectionModel()->setCurrentIndex(now.siblingAtColumn(1), QItemSelectionModel::NoUpdate);
    });
    // One row for each kLanguages entry, in order. A row's index is its index into kLanguages and
    // LanguageAvailable, which IsLanguageUnavailable, lvLanguageSelectItem and BitBtnCloseClick
    // rely on.
    for (int i = 0; i < settings::kLanguageRows; ++i) {
        auto* item = new QTreeWidgetItem(lvLanguage);
        item->setIcon(0, settings::FlagPicture(settings::kLanguages[size_t(i)].flag));
        item->setText(1, QLatin1String(settings::kLanguages[size_t(i)].name));
    }
    auto* lang = new QVBoxLayout(panLanguage);
    lang->setContentsMargins(6, 6, 6, 6);
    lang->addWidget(lvLanguage, 1);
    lang->addWidget(cbDefault);
    auto* area = new QHBoxLayout;
    area->addWidget(LabAreaProduct);
    area->addWidget(cboAreaProduct, 1);
    area->addStretch(1);
    LabAreaProduct->setBuddy(cboAreaProduct);
    lang->addLayout(area);

    // UnitScheme
    prepareGrid(SgUnitGroup, {124, 376, 64, 0});
    // Column 2 shows a scheme's identifier. The hidden column 3 holds the hint of a built-in
    // scheme.
    SgUnitGroup->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Memo"), QStringLiteral("ID"), QString()});
    // Mouse tracking delivers MouseMove without a button held, so the built-in schemes' hints
    // follow the pointer.
    SgUnitGroup->viewport()->setMouseTracking(true);
    SgUnitGroup->viewport()->installEventFilter(this);
    // Only the columns shown: a screen reader counts every column a grid has, a hidden one too, and
    // would read it by a heading nobody sees. The items' unit categories and identifiers are kept
    // beside the rows (m_schemeItems).
    prepareGrid(SgUnitGroupDetail, {140, 140});
    SgUnitGroupDetail->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Unit")});
    // Only the resize part of eventFilter applies to this grid.
    SgUnitGroupDetail->viewport()->installEventFilter(this);
    auto* groupRow = new QHBoxLayout(GroupBox1);
    groupRow->setContentsMargins(6, 2, 6, 2);
    groupRow->addWidget(LabScheme);
    groupRow->addWidget(LabNewUnit, 1);
    auto* detail = new QVBoxLayout(PanUnitGroupDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->addWidget(SgUnitGroupDetail);
    // Hidden until a unit cell of a user scheme is chosen.
    CmbCheck->hide();
    auto* us = new QVBoxLayout(panUnitScheme);
    us->setContentsMargins(6, 6, 6, 6);
    us->addWidget(GroupBox1);
    us->addWidget(SgUnitGroup, 1);
    auto* lowerScheme = new QHBoxLayout;
    auto* series = new QVBoxLayout;
    series->addWidget(LabModule);
    series->addWidget(CmbModule);
    series->addWidget(PanUnitGroupDetail, 1);
    lowerScheme->addLayout(series, 1);
    auto* schemeButtons = new QVBoxLayout;
    schemeButtons->addStretch();
    for (TBitBtn* b : {BitBtnAdd, BitBtnMod, BitBtnDel}) {
        b->setMinimumWidth(90);
        schemeButtons->addWidget(b);
    }
    lowerScheme->addLayout(schemeButtons);
    us->addLayout(lowerScheme, 1);
    LabModule->setBuddy(CmbModule);

    // About
    ImaAbout->setPicture(settings::AboutPicture(QSize(494, 320)));
    ImaAbout->setFixedSize(494, 320);
    QPalette white = LblVersion->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    LblVersion->setPalette(white);
    LblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned in the picture's bottom right, its right edge 10 pixels in from the picture's
    // 494-pixel width.
    LblVersion->setGeometry(194, 284, 290, 24);
    auto* about = new QHBoxLayout(panAbout);
    about->addStretch();
    about->addWidget(ImaAbout);
    about->addStretch();

    connect(BitBtnGenaral, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnGenaralClick);
    connect(BitBtnLanguage, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnLanguageClick);
    connect(BitBtnUnit, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnUnitClick);
    connect(BitBtnAbout, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnAboutClick);
    connect(BitBtnClose, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnCloseClick);
    // activated fires only for a user's choice, not for setCurrentIndex. That is why FormCreate,
    // LoadUnitList and reloadPages call the change handlers themselves after choosing an item in
    // code.
    connect(cboModel, &QComboBox::activated, this, [this] { cboModelChange(); });
    // currentCellChanged passes the new row first, and the other arguments are dropped.
    connect(SgUnit, &QTableWidget::currentCellChanged, this, [this](int row) { SgUnitSelectCell(row); });
    connect(cboUnitList, &QComboBox::activated, this, [this] { cboUnitListChange(); });
    connect(sbAdd, &QAbstractButton::clicked, this, &TFrmAllSetting::sbAddClick);
    connect(sbDelete, &QAbstractButton::clicked, this, &TFrmAllSetting::sbDeleteClick);
    // Only the latest failed check is kept. The queued call takes it out with exchange, so a check
    // that OK has already told (it resets m_queuedCheck) is not told a second time.
    connect(m_values, &settings::ValueListModel::checkFailed, this, [this](const settings::CheckResult& r) {
        // Told once the editor has closed: a box while the grid still commits would commit again.
        m_queuedCheck = r;
        QMetaObject::invokeMethod(this, [this] {
            if (const auto r = std::exchange(m_queuedCheck, std::nullopt))
                reportCheck(*r);
        }, Qt::QueuedConnection);
    });
    // The selection, not the current item, drives the language handler, so a row made current
    // without being selected changes nothing.
    connect(lvLanguage, &QTreeWidget::itemSelectionChanged, this, &TFrmAllSetting::lvLanguageSelectItem);
    connect(SgUnitGroup, &QTableWidget::currentCellChanged, this, [this](int row) { SgUnitGroupSelectCell(row); });
    connect(CmbModule, &QComboBox::activated, this, [this] { CmbModuleChange(); });
    connect(SgUnitGroupDetail, &QTableWidget::currentCellChanged, this,
            [this](int row) { SgUnitGroupDetailSelectCell(row); });
    connect(CmbCheck, &QComboBox::activated, this, [this] { CmbCheckChange(); });
    connect(BitBtnAdd, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnAddClick);
    connect(BitBtnMod, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnModClick);
    connect(BitBtnDel, &QAbstractButton::clicked, this, &TFrmAllSetting::BitBtnDelClick);
}

void TFrmAllSetting::FormCreate() {
    const MouseMoveHandler hint = [this](QObject* sender) { ShowControlHint(sender); };
    // Without a language file the design-time captions and headings stay.
    if (BaseClass && BaseClass->Lan) {
        BaseClass->Lan->TranslateForm(this, nullptr, hint);
        translateHeadings(*BaseClass->Lan);
    }
    // The combo boxes show their hints in the status line too.
    for (QWidget* combo : {static_cast<QWidget*>(cboModel), static_cast<QWidget*>(cboUnitList),
                           static_cast<QWidget*>(cboAreaProduct), static_cast<QWidget*>(CmbModule),
                           static_cast<QWidget*>(CmbCheck)})
        setMouseMoveHandler(combo, hint);
    GridLocked = false;
    // The stored settings as they were at opening. SaveSettings writes only the keys that differ
    // from these, and IsSeriesInArea and the language page judge by them.
    Opened = TBaseClass::ReadStoredSettings();
    LoadSeriesList();
    // Setting the index in code fires no activated, so the lists are loaded by the explicit
    // cboModelChange call at the end.
    cboModel->setCurrentIndex(cboModel->count() > 0 ? 0 : -1);
    CmbModule->setCurrentIndex(CmbModule->count() > 0 ? 0 : -1);
    LoadSchemeList();
    Accepted = ValueListsChanged = LanguageChanged = false;
    // The language page is prepared lazily, on its first showing or at OK, whichever comes first.
    LanguagePagePending = true;
    LblVersion->setText(QStringLiteral("Version: ") +
                        GetFileVersionText(QCoreApplication::applicationFilePath(), 3));
    // Taken after translation, so updateTitle joins the translated title and the page button's
    // caption, for example "All settings-Language".
    TitleText = labTitle->text();
    // Tables are read by the names they are given: the lists by their page, the values by their list.
    SgUnit->setAccessibleName(BitBtnGenaral->text());
    lvLanguage->setAccessibleName(BitBtnLanguage->text());
    SgUnitGroup->setAccessibleName(BitBtnUnit->text());
    // The series lists by the caption the scheme page shows beside its own; the units of a scheme
    // by the scheme's caption and name (SgUnitGroupSelectCell, as the scheme list above has chosen
    // one), not by the series list's above them.
    cboModel->setAccessibleName(LabModule->text());
    // The translated caption of labDrop, saved before ShowListCaption replaces it with a
    // parameter's name. It has to be read before the cboModelChange call below, and it names the
    // value grid when no parameter is shown.
    ListHeading = labDrop->text();
    nbMain->setCurrentIndex(0);
    updateTitle();
    cboModelChange();   // the first series' parameters and list, as showing the form does
}

void TFrmAllSetting::translateHeadings(const TXMLLan& lan) {
    // A grid's heading row is row 0 of its cells in the file, as the built-in schemes below it are
    // rows 1 and 2. Only the headings shown in words: the ID columns and the hidden ones keep theirs.
    const struct {
        // Each entry gives a grid and a column. The key is built from the grid's object name, for
        // example "SgUnit.Cells[1,0]" in the form's own section.
        TStringGrid* grid;
        int column;
    } headings[] = {{SgUnit, 1}, {SgUnitGroup, 0}, {SgUnitGroup, 1}, {SgUnitGroupDetail, 0}, {SgUnitGroupDetail, 1}};
    for (const auto& h : headings) {
        const QString text =
            lan.GetItemValue(Name(), QStringLiteral("%1.Cells[%2,0]").arg(h.grid->objectName()).arg(h.column));
        // An empty text from the language file leaves the English heading set in layoutComponents.
        if (!text.isEmpty())
            h.grid->horizontalHeaderItem(h.column)->setText(text);
    }
}

void TFrmAllSetting::Execute(QWidget* parent) {
    ShowModal(parent);
    m_session.Rollback();   // an opening that was not confirmed leaves nothing behind
    // Runs after the dialog has closed, so any message SaveSettings shows belongs to the caller's
    // window.
    if (Accepted)
        SaveSettings(parent);
}

// ---------------------------------------------------------------------------------------------
// Frame

QString TFrmAllSetting::text(const char* messageId) const {
    // With no language file the message id itself is shown as the text.
    return BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QLatin1String(messageId))
                                       : QLatin1String(messageId);
}

int TFrmAllSetting::message(const QString& id, const QString& suffix, platform::MsgKind kind, unsigned buttons,
                            int indexBase) {
    const QString body = BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(id) : id;
    // The box's title is always the text of MSG001. The suffix, such as a file reason, is added
    // after the message's body.
    return ShowLangMessageDlg(body + suffix, text("MSG001"), kind, buttons, DlgButtonTexts, indexBase, true, this);
}

// The index must lie in 0..3, the four entries of the button array. Checking the button also
// unchecks the others through auto-exclusivity.
void TFrmAllSetting::showPage(int index) {
    nbMain->setCurrentIndex(index);
    TButton* buttons[] = {BitBtnGenaral, BitBtnLanguage, BitBtnUnit, BitBtnAbout};
    buttons[index]->setChecked(true);
    updateTitle();
}

void TFrmAllSetting::updateTitle() {
    const TButton* buttons[] = {BitBtnGenaral, BitBtnLanguage, BitBtnUnit, BitBtnAbout};
    // The current page's index picks the button whose caption ends the title.
    labTitle->setText(TitleText + QLatin1Char('-') + buttons[nbMain->currentIndex()]->text());
    NameAfterTitle();
}

void TFrmAllSetting::BitBtnGenaralClick() { showPage(0); }
void TFrmAllSetting::BitBtnUnitClick() { showPage(2); }
void TFrmAllSetting::BitBtnAboutClick() { showPage(3); }

void TFrmAllSetting::BitBtnLanguageClick() {
    // The page is made current before it is prepared and focused. showPage then checks its button
    // and updates the title.
    nbMain->setCurrentIndex(1);
    if (LanguagePagePending)
        PrepareLanguagePage();
    lvLanguage->setFocus();
    showPage(1);
}

void TFrmAllSetting::ShowControlHint(QObject* sender) { LabHint->setText(hintOf(sender)); }

void TFrmAllSetting::CloseButtonMouseMove(QObject*) { LabHint->setText(hintOf(sbClose)); }

// Grids are only recoloured, never disabled, so they can still be scrolled and read. For
// SgUnitGroupDetail the lock is kept in GridLocked, which SgUnitGroupDetailSelectCell checks
// before offering the unit list.
void TFrmAllSetting::SetEditable(QWidget* control, bool enable) {
    if (auto* grid = qobject_cast<QTableWidget*>(control)) {
        setBase(grid, enable ? QColor(Qt::white) : kLockedColour);
        if (grid == SgUnitGroupDetail) {
            GridLocked = !enable;
            if (GridLocked)
                CmbCheck->hide();
        }
        return;
    }
    // Other controls are disabled. Combo boxes and table views also take the grey or white base to
    // show it.
    control->setEnabled(enable);
    if (qobject_cast<QComboBox*>(control) || qobject_cast<QTableView*>(control))
        setBase(control, enable ? QColor(Qt::white) : kLockedColour);
}

void TFrmAllSetting::BitBtnCloseClick() {
    const int answer = message(QStringLiteral("MSG0035"), {}, platform::MsgKind::Warning,
                               platform::mbYes | platform::mbNo, 5);
    // Any answer but Yes (No, or a closed box) drops every change of this opening and ends the
    // dialog with Cancel.
    if (answer != platform::mrYes) {
        m_session.Rollback();
        EndModalForm(this, platform::mrCancel);
        return;
    }
    // A value still being typed is stored first; one that fails its check, or that the catalogue
    // refuses, keeps the dialog open.
    static_cast<ValueGridDelegate*>(dbgUnitItem->itemDelegate())->endOpenEdit(true);
    // Committing the open edit can queue a failed check. Resetting it leaves the report to the
    // check just below.
    m_queuedCheck.reset();   // told below, once
    if (m_values->hasPending()) {
        const settings::CheckResult r = m_values->postPending();
        // A database error is not told here. The session's refusal handler tells it, or the
        // refused commit below does.
        if (!r.ok() && !r.databaseError) {
            reportCheck(r);
            return;
        }
    }
    // A save the catalogue refuses keeps the dialog open with every change, to be saved again (once
    // there is room on the disk) or left without saving.
    try {
        m_session.Commit();
    } catch (const settings::CatalogueError&) {
        // Telling the refusal here takes it from the session, so the queued onRefused call finds
        // nothing left to tell.
        tellRefusedWrite("MSGChangesNotSaved");
        return;
    }
    ValueListsChanged = true;
    if (LanguagePagePending)
        PrepareLanguagePage();
    // The running language is kept unless a language row is selected. An unavailable row is never
    // left selected (lvLanguageSelectItem clears it).
    m_confirmedLanguage = BaseClass->Language;
    if (QTreeWidgetItem* item = lvLanguage->currentItem(); item && item->isSelected())
        m_confirmedLanguage = QLatin1String(settings::kLanguages[size_t(lvLanguage->indexOfTopLevelItem(item))].name);
    // The default language changes only when the box is checked. Otherwise the stored default from
    // the opening stays.
    m_confirmed.DefaultLanguage = cbDefault->isChecked() ? m_confirmedLanguage : Opened.DefaultLanguage;
    m_confirmed.AreaProduct = StoredAreaProduct();
    m_confirmed.DefaultSchemeID = SelectedSchemeId();
    // Unit freedom is on when the first built-in scheme (row 0) is current, or when no row is
    // current (-1).
    m_confirmed.UnitFreedom = SgUnitGroup->currentRow() <= 0;
    LanguageChanged = true;
    Accepted = true;
    EndModalForm(this, platform::mrOk);
}

void TFrmAllSetting::reportCheck(const settings::CheckResult& result) {
    if (result.ok() || result.databaseError)
        return;
    // Read before any box is shown, since tellRefusedWrite may reload the pages and the model with
    // them.
    const int row = m_values->pendingRow();
    if (result.fileRefused)
        tellRefusedWrite();
    else
        message(result.messageId, result.suffix, platform::MsgKind::Information, platform::mbOK);
    // The row is checked again because a reload may have left fewer rows. A check with no column
    // (-1) focuses column 0.
    if (row >= 0 && row < m_values->rowCount())
        focusValueCell(row, result.column < 0 ? 0 : result.column);
}

bool TFrmAllSetting::tellRefusedWrite(const char* messageId) {
    // A refusal is handed out once: a second call finds none and returns false, which lets OK and
    // the queued onRefused avoid telling it twice.
    const auto refusal = m_session.takeRefusal();
    if (!refusal)
        return false;
    QString suffix = platform::FileReason(m_session.fileName(), refusal->reason);
    // When the refused write also lost the changes, the pages are reloaded to show what the
    // catalogue still holds.
    if (refusal->changesLost) {
        suffix += QStringLiteral("\n\n") + text("MSGChangesLost");
        reloadPages();
    }
    message(QLatin1String(messageId), suffix, platform::MsgKind::Warning, platform::mbOK);
    return true;
}

void TFrmAllSetting::reloadPages() {
    // The series, parameter row and unit are remembered before cboModelChange resets them to the
    // first row and the first unit.
    const int series = cboModel->currentIndex();
    const int parameter = m_lastParaRow;
    const int unit = cboUnitList->currentIndex();
    m_values->close();
    cboModelChange();
    // The parameter is restored only when the same series is still chosen and the row still
    // exists. Setting the cell reaches SgUnitSelectCell through currentCellChanged, because
    // cboModelChange left m_lastParaRow at -1.
    if (parameter >= 0 && parameter < SgUnit->rowCount() && series == cboModel->currentIndex()) {
        SgUnit->setCurrentCell(parameter, 0);
        if (unit >= 0 && unit < cboUnitList->count()) {
            cboUnitList->setCurrentIndex(unit);
            // The unit is put back by hand, since setCurrentIndex fires no activated.
            cboUnitListChange();
        }
    }
    // The scheme list comes back with the scheme stored at opening selected, not the row that was
    // current.
    LoadSchemeList();
}

void TFrmAllSetting::focusValueCell(int row, int column) {
    showPage(0);
    const QModelIndex cell = m_values->index(row, column);
    dbgUnitItem->setCurrentIndex(cell);
    dbgUnitItem->setFocus();
}

bool TFrmAllSetting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // The columns follow the room the grid is given.
        if (watched == SgUnitGroup->viewport())
            fitColumns(SgUnitGroup);
        else if (watched == SgUnitGroupDetail->viewport())
            fitColumns(SgUnitGroupDetail);
    }
    if (watched == SgUnitGroup->viewport() && event->type() == QEvent::MouseMove) {
        // The built-in schemes explain themselves in the status line.
        const int row = SgUnitGroup->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        // rowAt gives -1 below the last row, which clears the hint. Only rows 0 and 1 take their
        // text from the hidden column 3.
        LabHint->setText(row == 0 || row == 1 ? SgUnitGroup->Cell(3, row) : QString());
    }
    return TFrmShell::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// GeneralMaster: popular-value lists

int TFrmAllSetting::seriesIdOf(const TComboBox* combo) const {
    // Gives 0 when nothing is chosen. Otherwise the item's data is the SeriesID that
    // LoadSeriesList stored.
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
}

QString TFrmAllSetting::seriesItemCaption(int itemTag) const {
    return BaseClass && BaseClass->Lan ? BaseClass->Lan->GetParaValue(QStringLiteral("SeriesItems"), QString::number(itemTag))
                                       : QString();
}

void TFrmAllSetting::LoadSeriesList() {
    QList<QVariantList> rows;
    try {
        // If the catalogue refuses the read, both combo boxes keep the items they already had.
        rows = m_session.rows(QStringLiteral("SELECT SeriesID, SeriesName FROM Series ORDER BY SeriesID"));
    } catch (const settings::CatalogueError&) {
        return;
    }
    cboModel->clear();
    CmbModule->clear();
    for (const QVariantList& r : rows) {
        // Both combo boxes get the same series in SeriesID order, each with its SeriesID as item
        // data.
        cboModel->addItem(r.value(1).toString(), r.value(0));
        CmbModule->addItem(r.value(1).toString(), r.value(0));
    }
}

bool TFrmAllSetting::IsSeriesInArea(const QString& seriesName) const {
    QString column;
    // The area column comes from the stored area at opening, not from the area combo's current
    // choice. An area without a column makes every series unavailable.
    GetAreaColumnName(Opened.AreaProduct, column);
    if (column.isEmpty())
        return false;
    QueryRows rows;
    if (!DM || !DM->QueryToData(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Series WHERE SeriesName=?"),
                                {seriesName}, rows) ||
        rows.isEmpty())
        return false;
    // A series is available in the area when its value in that column is nonzero. A missing series
    // counts as unavailable.
    return rows.rows.first().value(0).toInt() != 0;
}

void TFrmAllSetting::cboModelChange() {
    // Refilling SgUnit fires currentCellChanged. The guard keeps SgUnitSelectCell from loading
    // lists for half-built rows.
    m_paraGuard = true;
    m_seriesId = seriesIdOf(cboModel);
    QList<QVariantList> items;
    try {
        items = m_session.rows(QStringLiteral("SELECT ParaID, ItemTag FROM SeriesItems WHERE SeriesID=? ORDER BY ParaID"),
                          {m_seriesId});
    } catch (const settings::CatalogueError&) {
    }
    SgUnit->setRowCount(0);
    for (int r = 0; r < items.size(); ++r) {
        setCellText(SgUnit, 0, r, items.at(r).value(0).toString());
        setCellText(SgUnit, 1, r, seriesItemCaption(items.at(r).value(1).toInt()));
    }
    SgUnit->setCurrentCell(items.isEmpty() ? -1 : 0, 0);
    ShowListCaption(items.isEmpty() ? QString() : SgUnit->Cell(1, 0));
    m_paraGuard = false;
    // Reset after the guard drops, so the explicit SgUnitSelectCell(0) below loads row 0 even when
    // row 0 was the previous series' row too.
    m_lastParaRow = -1;
    if (items.isEmpty()) {
        // A series without value lists shows none rather than the previous series' list.
        cboUnitList->clear();
        m_unitVariants.clear();
        m_values->close();
        labUnitItem->clear();
        labInputRange->clear();
        describeValueGrid();
    } else {
        SgUnitSelectCell(0);
    }
    // Available or not, the lists are shown. Only their editing follows the series' presence in
    // the stored area.
    const bool available = IsSeriesInArea(cboModel->currentText());
    for (QWidget* w : {static_cast<QWidget*>(SgUnit), static_cast<QWidget*>(cboUnitList),
                       static_cast<QWidget*>(dbgUnitItem), static_cast<QWidget*>(sbAdd),
                       static_cast<QWidget*>(sbDelete)})
        SetEditable(w, available);
}

void TFrmAllSetting::SgUnitSelectCell(int row) {
    // Ignored while the grid is refilled, when no row is current, or when the row is already the
    // one shown.
    if (m_paraGuard || row < 0 || row == m_lastParaRow)
        return;
    m_lastParaRow = row;
    ShowListCaption(SgUnit->Cell(1, row));
    bool ok = false;
    m_paraId = SgUnit->Cell(0, row).toInt(&ok);
    // A non-numeric ID cell loads the lists of parameter 0.
    if (!ok)
        m_paraId = 0;
    LoadUnitList(m_seriesId, m_paraId);
}

void TFrmAllSetting::ShowListCaption(const QString& caption) {
    labDrop->setText(caption);
    // The value grid is named after the parameter. With none, it falls back to the page's own
    // heading.
    dbgUnitItem->setAccessibleName(caption.isEmpty() ? ListHeading : caption);
}

// The grid tells the unit of its values and the range they must lie in, as the labels beside it show.
void TFrmAllSetting::describeValueGrid() {
    // Only the non-blank parts are used: the unit's long name, then the input-range caption and
    // range. They are joined with ", ".
    QStringList parts;
    if (!labUnitItem->text().trimmed().isEmpty())
        parts << labUnitItem->text().trimmed();
    if (!labInputRange->text().trimmed().isEmpty())
        parts << LabInput->text().trimmed() + QLatin1Char(' ') + labInputRange->text().trimmed();
    dbgUnitItem->setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

void TFrmAllSetting::LoadUnitList(int seriesId, int paraId) {
    m_unitVariants.clear();
    m_unitLongNames.clear();
    cboUnitList->clear();
    QList<QVariantList> rows;
    try {
        // Only the rows for language id 1033 are read, one for each sub-unit of the parameter,
        // ordered by sub-unit.
        rows = m_session.rows(QStringLiteral("SELECT A.UnitCategoryID, A.SubUnitCategoryID, A.InputMin, A.InputMax "
                                        "FROM ParaInfo A, UnitCategory B WHERE A.SeriesID=? AND A.ParaID=? "
                                        "AND A.UnitCategoryID=B.UnitCategoryId AND A.SubUnitCategoryID=B.SubUnitCategoryId "
                                        "AND A.LanId=1033 ORDER BY A.SubUnitCategoryID"),
                         {seriesId, paraId});
    } catch (const settings::CatalogueError&) {
    }
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    for (const QVariantList& r : rows) {
        settings::UnitVariant v;
        v.unitCategoryId = r.value(0).toInt();
        v.subUnitCategoryId = r.value(1).toInt();
        v.inputMin = r.value(2).toDouble();
        v.inputMax = r.value(3).toDouble();
        v.minText = settings::ValueText(v.inputMin);
        v.maxText = settings::ValueText(v.inputMax);
        // The lookup key is the two identifiers written side by side, for example category 3 and
        // sub-unit 12 give "312".
        const QString key = QString::number(v.unitCategoryId) + QString::number(v.subUnitCategoryId);
        m_unitVariants.append(v);
        // m_unitVariants, m_unitLongNames and the combo's items stay parallel: index i in each
        // describes the same unit.
        m_unitLongNames.append(lan ? lan->GetTableText(QStringLiteral("UnitCategory"), key, QStringLiteral("UnitNameExt"))
                                   : QString());
        cboUnitList->addItem(lan ? lan->GetTableText(QStringLiteral("UnitCategory"), key, QStringLiteral("UnitName")) : key);
    }
    cboUnitList->setCurrentIndex(cboUnitList->count() > 0 ? 0 : -1);
    // Called directly, since the index was set in code and no activated fires.
    cboUnitListChange();
    // The unit list is enabled only when the first unit has a non-blank name.
    if (!cboUnitList->currentText().trimmed().isEmpty())
        BaseClass->SetInputEnabled(cboUnitList, true, false, this);
    else
        BaseClass->SetInputEnabled(cboUnitList, false, true, this);
}

void TFrmAllSetting::cboUnitListChange() {
    const int i = cboUnitList->currentIndex();
    // No unit, or an index beyond the known variants, closes the value grid and clears its
    // captions.
    if (i < 0 || i >= m_unitVariants.size()) {
        m_values->close();
        labUnitItem->clear();
        labInputRange->clear();
        describeValueGrid();
        return;
    }
    const settings::UnitVariant& v = m_unitVariants.at(i);
    labUnitItem->setText(m_unitLongNames.value(i));
    labInputRange->setText(v.rangeText());
    describeValueGrid();
    // The model opens the list of the current series, parameter and unit variant through the same
    // session, so its edits are committed or rolled back with everything else.
    m_values->open(&m_session, m_seriesId, m_paraId, v);
}

void TFrmAllSetting::sbAddClick() {
    const settings::CheckResult r = m_values->addValue();
    if (r.ok()) {
        ValueListsChanged = true;
        // The new value is the last row, and it becomes the current cell.
        dbgUnitItem->setCurrentIndex(m_values->index(m_values->rowCount() - 1, 0));
    } else if (!r.databaseError) {
        reportCheck(r);
    }
}

void TFrmAllSetting::sbDeleteClick() {
    // The row goes with what was being typed in it; closed first, the editor hands the focus back to
    // the grid, which the row's removal alone would not.
    static_cast<ValueGridDelegate*>(dbgUnitItem->itemDelegate())->endOpenEdit(false);
    // With no current cell the row is -1. deleteRow decides what that means, and a LastRow outcome
    // is told as MSG0068.
    const int row = dbgUnitItem->currentIndex().isValid() ? dbgUnitItem->currentIndex().row() : -1;
    if (m_values->deleteRow(row) == settings::ValueListModel::DeleteOutcome::LastRow)
        message(QStringLiteral("MSG0068"), {}, platform::MsgKind::Information, platform::mbOK);
}

// ---------------------------------------------------------------------------------------------
// Language and sales area

bool TFrmAllSetting::IsLanguageUnavailable(int row) const {
    // Out-of-range rows, and any row when BaseClass is missing, count as available.
    if (row < 0 || row >= settings::kLanguageRows || !BaseClass)
        return false;
    return !BaseClass->LanguageAvailable[size_t(row)];
}

void TFrmAllSetting::PrepareLanguagePage() {
    // The area combo starts at the area stored at opening, as ShownAreaIndex maps it onto the
    // combo's items.
    cboAreaProduct->setCurrentIndex(settings::ShownAreaIndex(Opened.AreaProduct, cboAreaProduct->count()));
    cbDefault->setChecked(Opened.DefaultLanguage == BaseClass->Language);
    // When the running language is already the default there is nothing to change, so the box is
    // checked and locked.
    cbDefault->setEnabled(Opened.DefaultLanguage != BaseClass->Language);
    for (int i = 0; i < settings::kLanguageRows; ++i)
        if (IsLanguageUnavailable(i))
            lvLanguage->topLevelItem(i)->setForeground(1, kLockedColour.darker(130));
    const int row = settings::LanguageRowOf(BaseClass->Language);
    // A language missing from the table leaves no row selected, and OK then keeps the running
    // language.
    if (row >= 0) {
        lvLanguage->setCurrentItem(lvLanguage->topLevelItem(row), 1);
        // Called directly as well as through the selection signal, so the default box and the area
        // combo follow even if the selection signal does not fire.
        lvLanguageSelectItem();
    }
    LanguagePagePending = false;
}

void TFrmAllSetting::lvLanguageSelectItem() {
    QTreeWidgetItem* item = lvLanguage->currentItem();
    if (!item || !item->isSelected())
        return;
    const int row = lvLanguage->indexOfTopLevelItem(item);
    // An unavailable language cannot be chosen. Its selection is undone with signals blocked, so
    // this handler does not run again, and the default box and area combo are locked until an
    // available row is chosen.
    if (IsLanguageUnavailable(row)) {
        const QSignalBlocker block(lvLanguage);
        lvLanguage->clearSelection();
        lvLanguage->setCurrentItem(nullptr);
        cbDefault->setEnabled(false);
        cboAreaProduct->setEnabled(false);
        return;
    }
    const QString name = QLatin1String(settings::kLanguages[size_t(row)].name);
    cboAreaProduct->setEnabled(true);
    // The default box is locked and checked when the chosen language already is the stored
    // default.
    cbDefault->setChecked(Opened.DefaultLanguage == name);
    cbDefault->setEnabled(Opened.DefaultLanguage != name);
}

int TFrmAllSetting::StoredAreaProduct() const { return settings::StoredAreaOf(cboAreaProduct->currentIndex()); }

void TFrmAllSetting::SaveSettings(QWidget* parent) {
    // Each key is compared with the settings stored at opening. Unchanged keys are not written.
    const bool language = m_confirmed.DefaultLanguage != Opened.DefaultLanguage;
    const bool area = m_confirmed.AreaProduct != Opened.AreaProduct;
    // The scheme in use and the unit freedom are one choice: both keys or neither.
    const bool scheme =
        m_confirmed.UnitFreedom != Opened.UnitFreedom || m_confirmed.DefaultSchemeID != Opened.DefaultSchemeID;
    QList<std::pair<QString, QString>> keys;
    if (language)
        keys.append({QStringLiteral("DefaultLanguage"), m_confirmed.DefaultLanguage});
    if (area)
        keys.append({QStringLiteral("AreaProduct"), QString::number(m_confirmed.AreaProduct)});
    if (scheme) {
        keys.append({QStringLiteral("UnitFreedom"), m_confirmed.UnitFreedom ? QStringLiteral("1") : QStringLiteral("0")});
        keys.append({QStringLiteral("DefaultSchemeID"), QString::number(m_confirmed.DefaultSchemeID)});
    }
    if (!keys.isEmpty()) {
        // One write: a failure leaves none of them stored, and the user hears of it.
        platform::IniFile ini(AppSetIniPath());
        // On success the file's time is put back to IniFileDate, as far as RestoreFileTime does
        // that. On failure one warning is shown.
        if (ini.writeStrings(QStringLiteral("System"), keys))
            RestoreFileTime(AppSetIniPath(), IniFileDate);
        else
            ShowLangMessageDlg(text("MSGSettingsNotSaved"), InformationText, platform::MsgKind::Warning, platform::mbOK,
                               DlgButtonTexts, 1, true, parent);
    }
    // Read again from the file, then the confirmed choices are laid over it, so this session uses
    // them even when the write failed.
    TStoredSettings used = TBaseClass::ReadStoredSettings();
    if (language)
        used.DefaultLanguage = m_confirmed.DefaultLanguage;
    if (area)
        used.AreaProduct = m_confirmed.AreaProduct;
    if (scheme) {
        used.UnitFreedom = m_confirmed.UnitFreedom;
        used.DefaultSchemeID = m_confirmed.DefaultSchemeID;
    }
    BaseClass->TakeStoredSettings(used);
    // The running language follows the confirmed row whether or not it was made the default.
    BaseClass->Language = m_confirmedLanguage;
}

// ---------------------------------------------------------------------------------------------
// Unit schemes

int TFrmAllSetting::SelectedSchemeId() const {
    // Negative results are raised to 0, the identifier the built-in rows' ID column starts with.
    return qMax(0, settings::SchemeIdOfRow(m_schemes, SgUnitGroup->currentRow()));
}

void TFrmAllSetting::LoadSchemeList() {
    // Clearing and refilling the grid fires currentCellChanged. The guard keeps
    // SgUnitGroupSelectCell out until the list is complete.
    m_schemeGuard = true;
    QList<settings::SchemeEntry> schemes;
    try {
        schemes = settings::LoadUserSchemes(m_session);
    } catch (const settings::CatalogueError&) {
        // If the catalogue refuses the read, the list keeps its previous rows and selection.
        m_schemeGuard = false;
        return;
    }
    m_schemes = schemes;
    SgUnitGroup->setRowCount(0);
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    for (int r = 0; r < settings::kBuiltInSchemes; ++r) {
        // Built-in row r reads language file row r+1 (row 0 holds the headings): name, memo and
        // the hidden hint column.
        for (int c : {0, 1, 3}) {
            const QString key = QStringLiteral("SgUnitGroup.Cells[%1,%2]").arg(c).arg(r + 1);
            setCellText(SgUnitGroup, c, r, lan ? lan->GetItemValue(QStringLiteral("FrmAllSetting"), key) : QString());
        }
        // A built-in row's ID column shows its row number.
        setCellText(SgUnitGroup, 2, r, QString::number(r));
        for (int c = 0; c < 3; ++c)
            SgUnitGroup->item(r, c)->setForeground(QColor(0x55, 0x55, 0x55));
    }
    // User schemes follow the built-in rows, so row r shows m_schemes[r - kBuiltInSchemes], which
    // BitBtnModClick relies on.
    for (int i = 0; i < m_schemes.size(); ++i) {
        const int r = settings::kBuiltInSchemes + i;
        setCellText(SgUnitGroup, 0, r, m_schemes.at(i).name);
        setCellText(SgUnitGroup, 1, r, m_schemes.at(i).memo);
        setCellText(SgUnitGroup, 2, r, QString::number(m_schemes.at(i).schemeId));
    }
    m_schemeGuard = false;
    fitColumns(SgUnitGroup);
    // The stored default scheme at opening is selected again, whatever row was current before the
    // refill.
    selectSchemeRow(settings::SchemeRowOf(m_schemes, Opened.DefaultSchemeID));
}

void TFrmAllSetting::selectSchemeRow(int row) {
    m_lastSchemeRow = -1;   // the detail follows even when the row number stays
    // When the row number does not change, no currentCellChanged fires, so the handler is called
    // directly.
    if (SgUnitGroup->currentRow() == row)
        SgUnitGroupSelectCell(row);
    else
        SgUnitGroup->setCurrentCell(row, 0);
}

void TFrmAllSetting::SgUnitGroupSelectCell(int row) {
    if (m_schemeGuard || row < 0 || row == m_lastSchemeRow)
        return;
    m_lastSchemeRow = row;
    // Built-in schemes are read-only: their units, rename and delete are locked.
    const bool userScheme = row >= settings::kBuiltInSchemes;
    SetEditable(SgUnitGroupDetail, userScheme);
    SetEditable(BitBtnMod, userScheme);
    SetEditable(BitBtnDel, userScheme);
    LabNewUnit->setText(SgUnitGroup->Cell(0, row));
    // The detail grid is named by the scheme caption and the scheme's name, for example "Scheme:
    // Metric".
    SgUnitGroupDetail->setAccessibleName(LabScheme->text() + QLatin1Char(' ') + LabNewUnit->text());
    LoadSchemeDetail(SelectedSchemeId(), seriesIdOf(CmbModule));
}

void TFrmAllSetting::CmbModuleChange() {
    LoadSchemeDetail(SelectedSchemeId(), seriesIdOf(CmbModule));
    // The units can be edited only for a user scheme, and only when the chosen series is in the
    // stored area.
    SetEditable(SgUnitGroupDetail, IsSeriesInArea(CmbModule->currentText()) &&
                                       SgUnitGroup->currentRow() >= settings::kBuiltInSchemes);
}

void TFrmAllSetting::LoadSchemeDetail(int schemeId, int seriesId) {
    // Guards SgUnitGroupDetailSelectCell while rows are replaced. A refused read keeps the
    // previous rows.
    m_detailGuard = true;
    QList<settings::SchemeItem> items;
    try {
        items = settings::LoadSchemeItems(m_session, schemeId, seriesId);
    } catch (const settings::CatalogueError&) {
        m_detailGuard = false;
        return;
    }
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    SgUnitGroupDetail->setRowCount(0);
    // Kept parallel to the grid's rows: row r's item identifiers and unit categories are
    // m_schemeItems[r].
    m_schemeItems = items;
    for (int r = 0; r < items.size(); ++r) {
        const settings::SchemeItem& it = items.at(r);
        const QString key = QString::number(it.unitCategoryId) + QString::number(it.subUnitCategoryId);
        setCellText(SgUnitGroupDetail, 0, r, seriesItemCaption(it.itemTag));
        setCellText(SgUnitGroupDetail, 1, r,
                    lan ? lan->GetTableText(QStringLiteral("UnitCategory"), key, QStringLiteral("UnitName")) : key);
    }
    fitColumns(SgUnitGroupDetail);
    // No item is current after a reload, and the unit list is hidden until one is chosen.
    SgUnitGroupDetail->setCurrentCell(-1, -1);
    m_detailRow = -1;
    CmbCheck->hide();
    m_detailGuard = false;
}

void TFrmAllSetting::SgUnitGroupDetailSelectCell(int row) {
    // While locked or refilling, or with no row, any open unit list is hidden.
    if (m_detailGuard || GridLocked || row < 0) {
        CmbCheck->hide();
        return;
    }
    if (row == m_detailRow)
        return;
    m_detailRow = row;
    // The unit list lies over the unit cell of the chosen item.
    QRect cell = SgUnitGroupDetail->visualRect(SgUnitGroupDetail->model()->index(row, 1));
    // visualRect is in viewport coordinates. It is mapped into panUnitScheme, the combo's parent,
    // and the combo covers the cell inset by one pixel and four pixels taller.
    cell.moveTopLeft(SgUnitGroupDetail->viewport()->mapTo(panUnitScheme, cell.topLeft()));
    CmbCheck->setGeometry(cell.adjusted(1, 1, 0, 4));
    // The list is offered only for rows that have an item and already show a unit.
    if (row < m_schemeItems.size() && !SgUnitGroupDetail->Cell(1, row).isEmpty()) {
        FillSubUnitCombo();
        CmbCheck->show();
        CmbCheck->raise();
    } else {
        CmbCheck->hide();
    }
}

void TFrmAllSetting::FillSubUnitCombo() {
    if (m_detailRow < 0 || m_detailRow >= m_schemeItems.size())
        return;
    // The refill emits nothing, so it cannot be taken for a choice.
    const QSignalBlocker block(CmbCheck);
    CmbCheck->clear();
    m_subUnitIds.clear();
    const settings::SchemeItem& item = m_schemeItems.at(m_detailRow);
    const int category = item.unitCategoryId;
    const QString current = SgUnitGroupDetail->Cell(1, m_detailRow);
    // Category 99 is never looked up in the unit tables.
    const TSingleUnit* unit =
        category != 99 && BaseClass && BaseClass->UnitManager ? BaseClass->UnitManager->FindUnitCategory(category) : nullptr;
    if (unit) {
        // m_subUnitIds stays parallel to the combo's items: the choice at index i sets sub-unit
        // m_subUnitIds[i].
        for (const TUnitItem& u : unit->Units) {
            m_subUnitIds.append(u.SubUnitCategoryId);
            const QString key = QString::number(category) + QString::number(u.SubUnitCategoryId);
            CmbCheck->addItem(BaseClass->Lan ? BaseClass->Lan->GetTableText(QStringLiteral("UnitCategory"), key,
                                                                           QStringLiteral("UnitName"))
                                             : key);
        }
    } else {
        // No unit, or a category the unit tables do not know: only the unit it has.
        m_subUnitIds.append(item.subUnitCategoryId);
        CmbCheck->addItem(current);
    }
    // The item matching the unit shown is selected. If no text matches, the first item is.
    CmbCheck->setCurrentIndex(qMax(0, CmbCheck->findText(current)));
}

void TFrmAllSetting::CmbCheckChange() {
    const int i = CmbCheck->currentIndex();
    // Choosing the unit already shown writes nothing.
    if (m_detailRow < 0 || m_detailRow >= m_schemeItems.size() || i < 0 ||
        CmbCheck->currentText() == SgUnitGroupDetail->Cell(1, m_detailRow))
        return;
    const int sub = m_subUnitIds.value(i);
    if (!settings::SetSchemeUnit(m_session, SelectedSchemeId(), seriesIdOf(CmbModule),
                                 m_schemeItems.at(m_detailRow).itemId, sub)) {
        FillSubUnitCombo();   // back to the unit the scheme still has
        return;
    }
    setCellText(SgUnitGroupDetail, 1, m_detailRow, CmbCheck->currentText());
    // The kept item is updated with the cell, so later refills find the new unit.
    m_schemeItems[m_detailRow].subUnitCategoryId = sub;
}

void TFrmAllSetting::BitBtnAddClick() {
    TFrmUnitAdd dialog(this);
    dialog.ShowModal(this);
    if (!dialog.Confirmed)
        return;
    // The scheme list is reloaded even if nothing was added. The last row is selected only when an
    // identifier came back.
    const auto id = settings::AddScheme(m_session, dialog.SchemeName(), dialog.Memo());
    LoadSchemeList();
    if (id)
        selectSchemeRow(SgUnitGroup->rowCount() - 1);
}

void TFrmAllSetting::BitBtnModClick() {
    const int row = SgUnitGroup->currentRow();
    // Built-in rows, and no row at all (-1), cannot be renamed.
    if (row < settings::kBuiltInSchemes)
        return;
    const settings::SchemeEntry before = m_schemes.at(row - settings::kBuiltInSchemes);
    TFrmUnitAdd dialog(this);
    dialog.SetTexts(before.name, before.memo);
    dialog.ShowModal(this);
    // A cancelled dialog, or one returning the same name and memo, writes nothing.
    if (!dialog.Confirmed || (dialog.SchemeName() == before.name && dialog.Memo() == before.memo))
        return;
    if (settings::RenameScheme(m_session, before.schemeId, dialog.SchemeName(), dialog.Memo())) {
        LoadSchemeList();
        // The same row is selected again after the reload, and the forced reload of
        // selectSchemeRow refreshes its units.
        selectSchemeRow(row);
    }
}

void TFrmAllSetting::BitBtnDelClick() {
    const int row = SgUnitGroup->currentRow();
    if (row < settings::kBuiltInSchemes)
        return;
    if (message(QStringLiteral("MSG0018"), {}, platform::MsgKind::Confirmation, platform::mbYes | platform::mbNo) !=
        platform::mrYes)
        return;   // No, or the question closed: nothing is deleted
    // After deletion the list is reloaded and its last row selected.
    settings::DeleteScheme(m_session, SelectedSchemeId());
    LoadSchemeList();
    selectSchemeRow(SgUnitGroup->rowCount() - 1);
}
