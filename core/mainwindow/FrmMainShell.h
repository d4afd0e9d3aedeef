#pragma once
// The main window: a borderless, skinned window whose notebook shows either the main page with the
// series buttons or the work page in which the current series form is docked.
#include "core/FormBase.h"
#include "core/mainwindow/SeriesLaunchers.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>

class QAction;
class QMouseEvent;
class QScrollArea;
class QWindow;
class QStackedWidget;
class TImage;
class TLabel;
class TPanel;
class TSeriesForm;
class TSkinButton;

class TFrmMainShell : public TForm, public SeriesLaunchHost {
    Q_OBJECT
public:
    // Opens the data module and the application object, builds the components and runs FormCreate:
    // series list, translation.
    explicit TFrmMainShell(QWidget* parent = nullptr);
    ~TFrmMainShell() override;

    // ---- components, in creation order
    TPanel* panTop = nullptr;
    TImage* imaTopL = nullptr;
    TImage* imaTopC = nullptr;
    TImage* imaTopR = nullptr;
    TLabel* labMainTitle = nullptr;
    TPanel* panDown = nullptr;
    TImage* imaDownL = nullptr;
    TImage* imaDownC = nullptr;
    TImage* imaDownR = nullptr;
    TLabel* labHint = nullptr;
    TLabel* LblVersion = nullptr;
    TImage* imaLeft = nullptr;
    TImage* imaRight = nullptr;
    TPanel* panClient = nullptr;
    QScrollArea* scbMain = nullptr;
    QStackedWidget* nbMainShell = nullptr;   // pages "MainPage" (0) and "WorkPage" (1)
    QWidget* MainPage = nullptr;
    QWidget* WorkPage = nullptr;
    TPanel* panCenter = nullptr;
    TImage* imaMainShell = nullptr;
    TPanel* PnlUp = nullptr;
    TImage* ImaUpButton = nullptr;
    TLabel* LabUpButton = nullptr;
    QWidget* ScrollBox1 = nullptr;
    TPanel* PnlButton = nullptr;
    TImage* Image1 = nullptr;
    TPanel* PnlDown = nullptr;
    TImage* ImaDownButton = nullptr;
    TLabel* LblDownButton = nullptr;
    TPanel* PnlBottomButton = nullptr;
    TSkinButton* skbOtherSet = nullptr;
    TSkinButton* SkbHistory = nullptr;
    TSkinButton* sbkHelp = nullptr;
    TSkinButton* sbExit = nullptr;
    TSkinButton* skbUpdate = nullptr;
    TPanel* panWorkPage = nullptr;
    QAction* Action1 = nullptr;      // F1: help
    QAction* ActShowNQE = nullptr;   // the NQE launcher
    // Four pictures of 250 x 20 each: 0 normal, 1 hovered or pressed, 2 hovered and pressed, 3 disabled.
    QList<QPixmap> UpImageList, DownImageList;

    // ---- own fields
    TSkinButton* CloseButton = nullptr;
    TSkinButton* MinButton = nullptr;
    TSkinButton* HelpButton = nullptr;
    TSkinButton* MaxButton = nullptr;
    QStringList SeriesNames;
    int FirstButtonIndex = 0;
    int ButtonsPerPage = 0;
    int UpHover = 0, UpPressed = 0, DownHover = 0, DownPressed = 0, UpDisabled = 0, DownDisabled = 0;
    QString MaxHint, NormalHint;
    int PageNo = 1;
    QPointer<TSeriesForm> CurrentSeriesForm;
    bool ExitConfirmed = false;

    // Paging: the series-button panel moves by one page of 360 pixels; four pages.
    static constexpr int PageStep = 360;
    static constexpr int PageCount = 4;
    static constexpr int ButtonStep = 30;

    // What the History and All Settings buttons run; set by the parts that provide them. Without
    // one the button is disabled.
    static std::function<void(TFrmMainShell&)> HistoryOpenHandler;
    static std::function<void(TFrmMainShell&)> SettingsHandler;
    // What the Update button runs. The button itself stays hidden and disabled.
    static std::function<void(TFrmMainShell&)> UpdateHandler;
    // Hands a window move to the window manager; false when there is none (the window then follows
    // the pointer itself). Tests stand in for a window manager here.
    static std::function<bool(QWindow*)> StartSystemMove;

    // The hint of the control under the mouse goes into the hint line. Handed to the language
    // engine for every form.
    void ShowControlHint(QObject* sender);
    // Opens the help page of the current language in the desktop's browser.
    void sbkHelpClick();
    // Frees every series form so that it is built again, in the current language, on next use.
    void FreeSeriesForms();
    // A series form's Return: back to the main page.
    void ShowMainPage();

    // The series button of a code ("Skb" + code, a direct child of PnlButton, letter case ignored).
    TSkinButton* SeriesButton(const QString& code) const;
    // Runs the launcher of a series button, as its click does (also for a disabled button: a
    // history file opens its series whatever the sales area). False when nothing was opened.
    bool RunSeriesButton(TSkinButton* button);

    void BuildSeriesButtonTable();
    void LayoutSeriesButtons();
    void EnableSeriesByArea();
    void LoadTitleHints();
    // Title hints, the language file's texts and the renamed series captions, as at creation.
    void Retranslate();

    void LabUpButtonClick();
    void LblDownButtonClick();
    // The paging arrows' pictures for the given disabled flags.
    void UpdateArrowImages(int upDisabled, int downDisabled);

    void TitleButtonClick(TSkinButton* sender);
    void sbExitClick();
    void skbOtherSetClick();
    void SkbHistoryClick();
    void skbUpdateClick();

    // SeriesLaunchHost
    QWidget* workPanel() const override;
    TSeriesForm* currentSeriesForm() const override;
    void setCurrentSeriesForm(TSeriesForm* form) override;
    void showWorkPage() override;
    void reportMissingSeries(const QString& name) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The data module and the application object (with its language), opened before the window's
    // components are built.
    void openCoreObjects();
    void createComponents();
    void createSeriesButtons();
    // The focus to the form's control it had last, else to its first one in tab order.
    static void focusFormControl(TSeriesForm* form);
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormResize();
    void placeInside(const QRect& area);
    void CreateTitleButtons();
    void FreeTitleButtons();
    void ResetLayout();
    void RenameSeriesCaptions();
    void sendArrowState();
    void updateMaxButtonHint();
    void setMaxButtonStyleFor(bool maximised);
    void fitSeriesForms();
    void syncWorkPage();
    bool askExit();
    void pageToShow(QWidget* button);
    void updateHookButtons();

    // Window frame: moving and sizing through the window system.
    void frameMouseDown(TImage* image, QMouseEvent* event);
    void frameMouseMove(TImage* image, QMouseEvent* event);
    void titleDoubleClick();
    void moveWindow(QMouseEvent* event);
    bool titleDrag(QMouseEvent* event);   // true when the move took the event
    void titleRelease();
    bool isNormalState() const;

    // The series buttons by lower-case name: start-up and translation look up every button by its
    // code several times. Rebuilt once PnlButton gains or loses a child or a child is renamed.
    mutable QHash<QString, QPointer<TSkinButton>> m_seriesButtonIndex;
    mutable bool m_seriesButtonIndexStale = true;
    bool m_shownOnce = false;
    QPointer<QWidget> m_formOpener;   // the main page's control that opened the form on the work page
    QSet<QString> m_helpFallbackTold;   // languages whose missing help pages were reported
    bool m_movePending = false;   // pressed on the title; a move starts once the pointer travels
    bool m_dragging = false;      // the window follows the pointer itself
    QPoint m_pressPoint;
    QPoint m_dragOffset;
};

extern TFrmMainShell* FrmMainShell;
