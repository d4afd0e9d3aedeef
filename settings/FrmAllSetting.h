#pragma once
// The "All settings" dialog: popular-value lists, language and sales area, unit schemes and the
// About page. Every catalogue change of one opening runs in one transaction that Save (Yes to the
// OK question) commits; every other way out (Don't save, Escape, the title bar's close) rolls it
// back.
// The three flags tell the main window what to rebuild.
#include "core/BaseClass.h"
#include "core/dialogs/FrmShell.h"
#include "platform/DialogService.h"
#include "settings/DataModuleCatalogue.h"
#include "settings/logic/UnitSchemes.h"
#include "settings/logic/ValueList.h"

#include <QStringList>
#include <memory>
#include <optional>

class QStackedWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TGroupBox;
class TImage;
class TLabel;
class TPanel;
class TStringGrid;

class TFrmAllSetting : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmAllSetting(QWidget* parent = nullptr);
    ~TFrmAllSetting() override;

    // Shows the dialog modally and, once it has closed, ends an open transaction by rolling it back
    // and saves the settings of a confirmed opening (SaveSettings).
    void Execute(QWidget* parent = nullptr);

    // ---- components, in creation order
    TLabel* labTitle = nullptr;
    TLabel* sbClose = nullptr;
    TLabel* LabHint = nullptr;
    TPanel* panTitle = nullptr;
    TButton* BitBtnGenaral = nullptr;
    TButton* BitBtnLanguage = nullptr;
    TButton* BitBtnUnit = nullptr;
    TButton* BitBtnAbout = nullptr;
    QStackedWidget* nbMain = nullptr;
    // GeneralMaster
    TPanel* panGeneralMaster = nullptr;
    TComboBox* cboModel = nullptr;
    TStringGrid* SgUnit = nullptr;
    TLabel* labDrop = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* LabUnitList = nullptr;
    TComboBox* cboUnitList = nullptr;
    TLabel* labUnitItem = nullptr;
    TLabel* LabInput = nullptr;
    TLabel* labInputRange = nullptr;
    QTableView* dbgUnitItem = nullptr;
    QToolButton* sbAdd = nullptr;
    QToolButton* sbDelete = nullptr;
    // Language
    TPanel* panLanguage = nullptr;
    QTreeWidget* lvLanguage = nullptr;
    TCheckBox* cbDefault = nullptr;
    TLabel* LabAreaProduct = nullptr;
    TComboBox* cboAreaProduct = nullptr;
    // UnitScheme
    TPanel* panUnitScheme = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* LabScheme = nullptr;
    TLabel* LabNewUnit = nullptr;
    TStringGrid* SgUnitGroup = nullptr;
    TLabel* LabModule = nullptr;
    TComboBox* CmbModule = nullptr;
    TPanel* PanUnitGroupDetail = nullptr;
    TStringGrid* SgUnitGroupDetail = nullptr;
    TComboBox* CmbCheck = nullptr;
    TBitBtn* BitBtnMod = nullptr;
    TBitBtn* BitBtnAdd = nullptr;
    TBitBtn* BitBtnDel = nullptr;
    // About
    TPanel* panAbout = nullptr;
    TImage* ImaAbout = nullptr;
    TLabel* LblVersion = nullptr;
    TBitBtn* BitBtnClose = nullptr;

    // ---- what the main window reads
    bool LanguageChanged = false;
    bool Accepted = false;
    bool ValueListsChanged = false;

    QString TitleText;
    QString ListHeading;   // labDrop's translated caption: the value grid's name while no list is shown
    bool LanguagePagePending = true;
    bool GridLocked = false;

    // Page buttons and OK.
    void BitBtnGenaralClick();
    void BitBtnLanguageClick();
    void BitBtnUnitClick();
    void BitBtnAboutClick();
    void BitBtnCloseClick();

    void ShowControlHint(QObject* sender);
    void CloseButtonMouseMove(QObject* sender) override;
    void SetEditable(QWidget* control, bool enable);

    // GeneralMaster
    void LoadSeriesList();
    bool IsSeriesInArea(const QString& seriesName) const;
    void cboModelChange();
    void SgUnitSelectCell(int row);
    // Heads the value list with the parameter whose list it is, which names the value grid too.
    void ShowListCaption(const QString& caption);
    void LoadUnitList(int seriesId, int paraId);
    void cboUnitListChange();
    void describeValueGrid();
    void sbAddClick();
    void sbDeleteClick();
    settings::ValueListModel* valueList() const { return m_values; }

    // Language
    bool IsLanguageUnavailable(int row) const;
    void PrepareLanguagePage();
    void lvLanguageSelectItem();
    int StoredAreaProduct() const;
    // AppSet.ini's keys as the file held them when the dialog opened: what its pages show.
    TStoredSettings Opened;
    // After Yes: writes to AppSet.ini, in one write, only the keys whose confirmed value differs
    // from Opened, so a key another copy of the program saved meanwhile stays as it saved it; a
    // failed write is told (MSGSettingsNotSaved, in front of `parent`). The program then uses what
    // the file now holds, and Yes's values for the keys it changed.
    void SaveSettings(QWidget* parent);

    // UnitScheme
    void LoadSchemeList();
    void LoadSchemeDetail(int schemeId, int seriesId);
    void SgUnitGroupSelectCell(int row);
    void CmbModuleChange();
    void SgUnitGroupDetailSelectCell(int row);
    void FillSubUnitCombo();
    void CmbCheckChange();
    void BitBtnAddClick();
    void BitBtnModClick();
    void BitBtnDelClick();
    int SelectedSchemeId() const;
    const QList<settings::SchemeEntry>& userSchemes() const { return m_schemes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    void layoutComponents();
    void FormCreate();
    // The grids' column headings in the language in use.
    void translateHeadings(const TXMLLan& lan);
    void showPage(int index);
    void updateTitle();
    void reportCheck(const settings::CheckResult& result);
    // Tells of a write the catalogue file refused, if one was refused since the last was told
    // (`messageId`: the change, or the changes of OK); true when one was. The session calls it
    // (queued) for every refusal, so a new handler that writes needs no call of its own; call it
    // only to tell a refusal at a chosen moment (before moving the focus, or as OK's own message).
    bool tellRefusedWrite(const char* messageId = "MSGChangeNotSaved");
    // The pages shown again from the catalogue, after their changes were lost.
    void reloadPages();
    void focusValueCell(int row, int column);
    int message(const QString& id, const QString& suffix, platform::MsgKind kind, unsigned buttons,
                int indexBase = 1);
    QString text(const char* messageId) const;
    int seriesIdOf(const TComboBox* combo) const;
    QString seriesItemCaption(int itemTag) const;
    void selectSchemeRow(int row);

    TStoredSettings m_confirmed;   // what Yes confirmed
    QString m_confirmedLanguage;

    settings::DataModuleCatalogue m_db;
    // Every page reads and writes through the dialog's transaction.
    settings::SessionCatalogue m_session{m_db};
    settings::ValueListModel* m_values = nullptr;
    std::optional<settings::CheckResult> m_queuedCheck;   // a failed check the grid reported
    QList<settings::UnitVariant> m_unitVariants;
    QStringList m_unitLongNames;
    int m_seriesId = 0;
    int m_paraId = 0;
    int m_lastParaRow = -1;
    bool m_paraGuard = false;
    QList<settings::SchemeEntry> m_schemes;
    QList<settings::SchemeItem> m_schemeItems;   // the rows of SgUnitGroupDetail
    QList<int> m_subUnitIds;
    int m_lastSchemeRow = -1;
    int m_detailRow = -1;
    bool m_schemeGuard = false;
    bool m_detailGuard = false;
};

extern TFrmAllSetting* FrmAllSetting;

class QTableWidget;
// The width a grid cell needs to show its text whole.
int GridCellWidthNeeded(const QTableWidget* grid, int row, int column);
