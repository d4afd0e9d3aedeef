/*
 * Builds and runs the frameless main window. A picture-drawn title bar and border surround a
 * scroll area holding a two-page stack. The main page has paged series buttons and command
 * buttons, and the work page holds docked series forms. The constructor opens the core objects,
 * builds the components and calls FormCreate; each non-spontaneous show runs FormShow, which fills
 * the series buttons and enables them by area. FormResize places the title buttons and labels, and
 * sizes the page stack. eventFilter routes wheel, resize, focus and child events to paging, form
 * fitting and a lazily rebuilt series-button index. The history, settings and update commands go
 * through static hooks; the history and settings buttons are enabled only while their hook is set.
 */
#include "core/mainwindow/FrmMainShell.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/FormServices.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/dialogs/FrmShell.h"
#include "core/dialogs/FrmSplash.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/mainwindow/SeriesForm.h"
#include "core/print/FrmPrint.h"
#include "core/print/FrmSetSavePath.h"
#include "core/units/UnitManag.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/ViewOnlyArea.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SkinImages.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

// Points at the first window constructed; the destructor clears it only if it still points at that
// window.
TFrmMainShell* FrmMainShell = nullptr;
// Empty hooks leave their command buttons disabled (updateHookButtons), and their click handlers
// then do nothing.
std::function<void(TFrmMainShell&)> TFrmMainShell::HistoryOpenHandler;
std::function<void(TFrmMainShell&)> TFrmMainShell::SettingsHandler;
std::function<void(TFrmMainShell&)> TFrmMainShell::UpdateHandler;
// Replaceable. The default asks the window system to move the window and answers false without a
// window or when the request is refused; titleDrag then moves the window itself.
std::function<bool(QWindow*)> TFrmMainShell::StartSystemMove = [](QWindow* window) {
    return window && window->startSystemMove();
};

namespace {

// Fixed heights of the title bar and bottom strip, which FormResize also subtracts from the window
// height to get the client area.
constexpr int kTitleHeight = 47;
constexpr int kBottomHeight = 22;
constexpr int kSideWidth = 6;
// Shared width of the paging arrows, the series-button area and the command buttons.
constexpr int kColumnWidth = 250;
constexpr int kArrowHeight = 20;
constexpr int kBottomButtonsHeight = 150;
// The page is laid out for a 1024 x 738 window; below that it keeps this size and scbMain scrolls.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 738;
// Fifteen rows: every page of 360 pixels shows its twelve buttons and the three that follow, so
// the last page ends with the last button.
constexpr int kButtonAreaHeight = 14 * 30 + 34;
constexpr int kEdgeGrip = 8;   // pixels along the frame that size the window

// The series forms that keep their own size when the work page changes.
bool isFitted(const TSeriesForm* form) {
    for (const SeriesLauncher& l : SeriesLaunchers())
        if (IsFormOf(l, form))
            return l.fitted;
    return true;
}

// Parented to the given widget, which then owns it; stretch is set for the centre and side pieces
// and left off for the corners.
TImage* frameImage(QWidget* parent, const QString& picture, bool stretch) {
    auto* image = new TImage(parent);
    const QPixmap pixmap = LoadSkinImage(picture);
    image->setPicture(pixmap);
    image->setStretch(stretch);
    image->setScaledContents(false);
    return image;
}

// Without an application object, or without its language, a null language is passed and the
// built-in text is used.
QString messageText(const char* id) {
    return MessageTextOrBuiltIn(BaseClass ? BaseClass->Lan : nullptr, QLatin1String(id));
}

} // namespace

// Core objects are opened first, because the font step and FormCreate read BaseClass and DM; the
// layout must exist before FormCreate places and translates it.
TFrmMainShell::TFrmMainShell(QWidget* parent) : TForm(QStringLiteral("FrmMainShell"), parent) {
    if (!FrmMainShell)
        FrmMainShell = this;
    // Frameless: the pictures draw the frame and title, and the frame handlers below move and size
    // the window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    openCoreObjects();
    // The window takes the language's font face before it has children: given afterwards, the face
    // would reach every caption as a font change, each measured again in a face it never shows.
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->ApplyFontFace(this);
    createComponents();
    // Starts at the design size; ResetLayout then shrinks it to fit the screen when needed.
    resize(kDesignWidth, kDesignHeight);
    // The unit buttons of every form show their hint in this window's hint line.
    UnitHintSink = [hint = QPointer<TLabel>(labHint)](const QString& text) {
        if (hint)
            hint->setText(text);
    };
    FormCreate();
}

TFrmMainShell::~TFrmMainShell() {
    // Title buttons are freed first, and their fields set to null.
    FreeTitleButtons();
    // Forms docked in the work page go with it; the start-up RV4E-Z1 instance has no parent.
    for (TSeriesForm* form : LiveSeriesForms())
        delete form;
    DropStartupSeriesForms();
    if (FrmMainShell == this)
        FrmMainShell = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TFrmMainShell::createComponents() {
    // Title bar, middle row and bottom strip stacked without margins or spacing.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Title bar: three pictures, the title, and the title buttons placed over them (FormResize).
    panTop = own(new TPanel(this), QStringLiteral("panTop"), vkPanel);
    panTop->setFixedHeight(kTitleHeight);
    auto* topRow = new QHBoxLayout(panTop);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(0);
    imaTopL = own(frameImage(panTop, QStringLiteral("TopL"), false), QStringLiteral("imaTopL"), vkImage);
    imaTopC = own(frameImage(panTop, QStringLiteral("TopC"), true), QStringLiteral("imaTopC"), vkImage);
    imaTopR = own(frameImage(panTop, QStringLiteral("TopR"), false), QStringLiteral("imaTopR"), vkImage);
    // Each corner picture keeps its own width, but no less than the given minimum when the picture
    // is narrower or missing.
    imaTopL->setFixedWidth(qMax(imaTopL->Picture().width(), 9));
    imaTopR->setFixedWidth(qMax(imaTopR->Picture().width(), 80));
    topRow->addWidget(imaTopL);
    topRow->addWidget(imaTopC, 1);
    topRow->addWidget(imaTopR);
    // The title label is not put in the row layout; FormResize sets its geometry over the
    // pictures.
    labMainTitle = own(new TLabel(panTop), QStringLiteral("labMainTitle"), vkLabel);
    labMainTitle->setText(QStringLiteral("KVS"));
    {
        QFont f = labMainTitle->font();
        // The title font is 1.25 times the base size, bold and white.
        f.setPointSizeF(f.pointSizeF() * 1.25);
        f.setBold(true);
        labMainTitle->setFont(f);
        QPalette pal = labMainTitle->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        labMainTitle->setPalette(pal);
    }
    labMainTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Middle: side borders around the client area.
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);

    // Bottom strip: pictures, the hint line and the version.
    panDown = own(new TPanel(this), QStringLiteral("panDown"), vkPanel);
    panDown->setFixedHeight(kBottomHeight);
    auto* downRow = new QHBoxLayout(panDown);
    downRow->setContentsMargins(0, 0, 0, 0);
    downRow->setSpacing(0);
    imaDownL = own(frameImage(panDown, QStringLiteral("DownL"), false), QStringLiteral("imaDownL"), vkImage);
    imaDownC = own(frameImage(panDown, QStringLiteral("DownC"), true), QStringLiteral("imaDownC"), vkImage);
    imaDownR = own(frameImage(panDown, QStringLiteral("DownR"), false), QStringLiteral("imaDownR"), vkImage);
    imaDownL->setFixedWidth(qMax(imaDownL->Picture().width(), kSideWidth));
    imaDownR->setFixedWidth(qMax(imaDownR->Picture().width(), 16));
    downRow->addWidget(imaDownL);
    downRow->addWidget(imaDownC, 1);
    downRow->addWidget(imaDownR);
    // The hint and version labels lie outside the row layout as well and are placed by FormResize.
    labHint = own(new TLabel(panDown), QStringLiteral("labHint"), vkLabel);
    LblVersion = own(new TLabel(panDown), QStringLiteral("LblVersion"), vkLabel);
    LblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (TLabel* l : {labHint, LblVersion}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0x33, 0x41, 0x55));
        l->setPalette(pal);
    }
    labHint->setAccessibleName(QStringLiteral("Hint"));

    imaLeft = own(frameImage(this, QStringLiteral("Left"), true), QStringLiteral("imaLeft"), vkImage);
    imaRight = own(frameImage(this, QStringLiteral("Right"), true), QStringLiteral("imaRight"), vkImage);
    imaLeft->setFixedWidth(kSideWidth);
    imaRight->setFixedWidth(kSideWidth);

    panClient = own(new TPanel(this), QStringLiteral("panClient"), vkPanel);
    auto* clientBox = new QVBoxLayout(panClient);
    clientBox->setContentsMargins(0, 0, 0, 0);
    scbMain = own(new QScrollArea(panClient), QStringLiteral("scbMain"), vkNone);
    scbMain->setFrameShape(QFrame::NoFrame);
    // The scroll area does not resize the page stack; FormResize sizes the stack, and scroll bars
    // appear when it outgrows the client area.
    scbMain->setWidgetResizable(false);
    MakeViewOnly(scbMain);
    clientBox->addWidget(scbMain);

    // Page 0 is the main page and page 1 the work page; the focus handler and showWorkPage rely on
    // these indices.
    nbMainShell = own(new QStackedWidget, QStringLiteral("nbMainShell"), vkNone);
    MainPage = own(new QWidget(nbMainShell), QStringLiteral("MainPage"), vkNone);
    WorkPage = own(new QWidget(nbMainShell), QStringLiteral("WorkPage"), vkNone);
    MainPage->setAutoFillBackground(true);
    {
        QPalette pal = MainPage->palette();
        pal.setColor(QPalette::Window, QColor(0xf6, 0xf8, 0xfb));
        MainPage->setPalette(pal);
    }
    nbMainShell->addWidget(MainPage);
    nbMainShell->addWidget(WorkPage);
    scbMain->setWidget(nbMainShell);

    // Main page: the main picture, and the column with the paging arrows, the series buttons and
    // the command buttons.
    auto* mainRow = new QHBoxLayout(MainPage);
    mainRow->setContentsMargins(0, 0, 12, 0);
    mainRow->setSpacing(12);
    panCenter = own(new TPanel(MainPage), QStringLiteral("panCenter"), vkPanel);
    panCenter->setColor(QColor(0xf6, 0xf8, 0xfb));
    auto* centerBox = new QVBoxLayout(panCenter);
    centerBox->setContentsMargins(0, 0, 0, 0);
    imaMainShell = own(new TImage(panCenter), QStringLiteral("imaMainShell"), vkImage);
    imaMainShell->setCenter(true);
    imaMainShell->setAccessibleName(QStringLiteral("Main picture"));
    centerBox->addWidget(imaMainShell);
    mainRow->addWidget(panCenter, 1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    mainRow->addLayout(column);
    // Stretches above and below centre the column vertically.
    column->addStretch(1);

    PnlUp = own(new TPanel(MainPage), QStringLiteral("PnlUp"), vkPanel);
    PnlUp->setFixedSize(kColumnWidth, kArrowHeight);
    ImaUpButton = own(new TImage(PnlUp), QStringLiteral("ImaUpButton"), vkImage);
    ImaUpButton->setGeometry(0, 0, kColumnWidth, kArrowHeight);
    ImaUpButton->setStretch(true);
    // The label over the arrow picture takes the clicks and the hover; the picture shows the
    // state.
    LabUpButton = own(new TLabel(PnlUp), QStringLiteral("LabUpButton"), vkLabel);
    LabUpButton->setGeometry(0, 0, kColumnWidth, kArrowHeight);
    LabUpButton->setCursor(Qt::PointingHandCursor);
    LabUpButton->setAccessibleName(QStringLiteral("Previous page"));
    column->addWidget(PnlUp);

    // A fixed-height window onto PnlButton; the event filter turns wheel notches into page turns
    // and follows its resizes.
    ScrollBox1 = own(new QWidget(MainPage), QStringLiteral("ScrollBox1"), vkNone);
    ScrollBox1->setFixedSize(kColumnWidth, kButtonAreaHeight);
    ScrollBox1->installEventFilter(this);
    column->addWidget(ScrollBox1);
    PnlButton = own(new TPanel(ScrollBox1), QStringLiteral("PnlButton"), vkPanel);
    PnlButton->installEventFilter(this);   // its children: the series button index
    // Five times the box's height; paging moves it up and down by PageStep inside ScrollBox1,
    // which clips what lies outside.
    PnlButton->setGeometry(0, 0, kColumnWidth, 5 * kButtonAreaHeight);
    Image1 = own(new TImage(PnlButton), QStringLiteral("Image1"), vkImage);
    Image1->setPicture(LoadSkinImage(QStringLiteral("ButtonPanel")));
    Image1->setStretch(true);
    Image1->setGeometry(0, 0, kColumnWidth, 5 * kButtonAreaHeight);
    // PnlButton must exist first, since the series buttons are its children.
    createSeriesButtons();

    PnlDown = own(new TPanel(MainPage), QStringLiteral("PnlDown"), vkPanel);
    PnlDown->setFixedSize(kColumnWidth, kArrowHeight);
    ImaDownButton = own(new TImage(PnlDown), QStringLiteral("ImaDownButton"), vkImage);
    ImaDownButton->setGeometry(0, 0, kColumnWidth, kArrowHeight);
    ImaDownButton->setStretch(true);
    LblDownButton = own(new TLabel(PnlDown), QStringLiteral("LblDownButton"), vkLabel);
    LblDownButton->setGeometry(0, 0, kColumnWidth, kArrowHeight);
    LblDownButton->setCursor(Qt::PointingHandCursor);
    LblDownButton->setAccessibleName(QStringLiteral("Next page"));
    column->addWidget(PnlDown);
    column->addSpacing(12);

    PnlBottomButton = own(new TPanel(MainPage), QStringLiteral("PnlBottomButton"), vkPanel);
    PnlBottomButton->setFixedSize(kColumnWidth, kBottomButtonsHeight);
    column->addWidget(PnlBottomButton);
    column->addStretch(1);
    // Each entry's field pointer is filled in by the loop below, so the connects that follow see
    // the created buttons.
    const struct {
        TSkinButton** field;
        const char* name;
        const char* caption;
    } commands[] = {
        {&skbOtherSet, "skbOtherSet", "All Settings"}, {&SkbHistory, "SkbHistory", "History"},
        {&sbkHelp, "sbkHelp", "Help"},                 {&sbExit, "sbExit", "Exit"},
        {&skbUpdate, "skbUpdate", "Update"},
    };
    int top = 0;
    for (const auto& c : commands) {
        // Command buttons are stacked 38 pixels apart from the top of the panel.
        auto* b = own(new TSkinButton(sbsBtn, PnlBottomButton), QLatin1String(c.name), vkSkinButton);
        b->setCaption(QLatin1String(c.caption));
        b->setGeometry(0, top, kColumnWidth, b->height());
        *c.field = b;
        top += 38;
    }
    skbUpdate->setGeometry(sbExit->geometry());   // it never shows
    skbUpdate->setVisible(false);
    connect(skbOtherSet, &QAbstractButton::clicked, this, &TFrmMainShell::skbOtherSetClick);
    connect(SkbHistory, &QAbstractButton::clicked, this, &TFrmMainShell::SkbHistoryClick);
    connect(sbkHelp, &QAbstractButton::clicked, this, &TFrmMainShell::sbkHelpClick);
    connect(sbExit, &QAbstractButton::clicked, this, &TFrmMainShell::sbExitClick);
    connect(skbUpdate, &QAbstractButton::clicked, this, &TFrmMainShell::skbUpdateClick);

    // Work page: the parent of the docked series forms. Sized by hand (syncWorkPage): the notebook
    // lays out only its current page, and a form is docked before its page is shown.
    panWorkPage = own(new TPanel(WorkPage), QStringLiteral("panWorkPage"), vkPanel);
    panWorkPage->installEventFilter(this);

    // F1 runs help while focus is anywhere in this window.
    Action1 = own(new QAction(this), QStringLiteral("Action1"), vkNone);
    Action1->setShortcut(QKeySequence(Qt::Key_F1));
    Action1->setShortcutContext(Qt::WindowShortcut);
    connect(Action1, &QAction::triggered, this, &TFrmMainShell::sbkHelpClick);
    addAction(Action1);
    ActShowNQE = own(new QAction(this), QStringLiteral("ActShowNQE"), vkNone);
    // The NQE button is looked up by code at trigger time; if it is missing, RunSeriesButton
    // answers false and nothing opens.
    connect(ActShowNQE, &QAction::triggered, this, [this] { RunSeriesButton(SeriesButton(QStringLiteral("NQE"))); });

    // Four pictures per arrow: index 0..2 is hover plus pressed, and 3 is the disabled picture
    // that UpdateArrowImages picks.
    for (int i = 0; i < 4; ++i) {
        UpImageList << LoadSkinImage(QStringLiteral("UpArrow%1").arg(i));
        DownImageList << LoadSkinImage(QStringLiteral("DownArrow%1").arg(i));
    }

    middle->addWidget(imaLeft);
    middle->addWidget(panClient, 1);
    middle->addWidget(imaRight);
    root->addWidget(panTop);
    root->addLayout(middle, 1);
    root->addWidget(panDown);

    // Paging arrows.
    connect(LabUpButton, &TLabel::clicked, this, &TFrmMainShell::LabUpButtonClick);
    connect(LblDownButton, &TLabel::clicked, this, &TFrmMainShell::LblDownButtonClick);
    // Press and hover flags feed the picture index; each change redraws both arrows.
    connect(LabUpButton, &TLabel::mousePressed, this, [this] { UpPressed = 1; sendArrowState(); });
    connect(LabUpButton, &TLabel::mouseReleased, this, [this] { UpPressed = 0; sendArrowState(); });
    connect(LabUpButton, &TLabel::mouseEntered, this, [this] { UpHover = 1; sendArrowState(); });
    connect(LabUpButton, &TLabel::mouseLeft, this, [this] { UpHover = 0; sendArrowState(); });
    connect(LblDownButton, &TLabel::mousePressed, this, [this] { DownPressed = 1; sendArrowState(); });
    connect(LblDownButton, &TLabel::mouseReleased, this, [this] { DownPressed = 0; sendArrowState(); });
    connect(LblDownButton, &TLabel::mouseEntered, this, [this] { DownHover = 1; sendArrowState(); });
    connect(LblDownButton, &TLabel::mouseLeft, this, [this] { DownHover = 0; sendArrowState(); });
    // Page keys act only while focus is on the main page or one of its children.
    auto* pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), MainPage);
    pageUp->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pageUp, &QShortcut::activated, this, &TFrmMainShell::LabUpButtonClick);
    auto* pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), MainPage);
    pageDown->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pageDown, &QShortcut::activated, this, &TFrmMainShell::LblDownButtonClick);

    // Window frame.
    for (TImage* image : {imaTopL, imaTopC, imaTopR, imaLeft, imaRight, imaDownL, imaDownC, imaDownR}) {
        connect(image, &TImage::mousePressed, this, [this, image](QMouseEvent* e) { frameMouseDown(image, e); });
        connect(image, &TImage::mouseMoved, this, [this, image](QMouseEvent* e) { frameMouseMove(image, e); });
        connect(image, &TImage::mouseReleased, this, [this] { titleRelease(); });
    }
    for (TImage* image : {imaTopL, imaTopC, imaTopR})
        connect(image, &TImage::doubleClicked, this, &TFrmMainShell::titleDoubleClick);
    connect(labMainTitle, &TLabel::doubleClicked, this, &TFrmMainShell::titleDoubleClick);
    // The title label starts a move only on the left button, and only while the max button offers
    // maximising, that is, while the window is not maximised.
    connect(labMainTitle, &TLabel::mousePressed, this, [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton && MaxButton && MaxButton->SkinButtonStyle() == sbsMax)
            moveWindow(e);
    });
    connect(labMainTitle, &TLabel::mouseReleased, this, [this] { titleRelease(); });
    // Its mouse moves reach titleDrag through the event filter; tracking lets moves arrive even
    // with no button held, and titleDrag ignores those.
    labMainTitle->setMouseTracking(true);
    labMainTitle->installEventFilter(this);

    connect(nbMainShell, &QStackedWidget::currentChanged, this, [this](int index) {
        // nbMainShellPageChanged: the docked form takes the focus on the work page, as a form does: on
        // the control it had last, else on its first one. On the form's own widget keys would reach
        // nothing.
        if (index == 1 && CurrentSeriesForm)
            focusFormControl(CurrentSeriesForm);
        // Back on the main page the keys go to the control that opened the form (its series button),
        // not to the start of the page: the form's focus left with it.
        if (index == 0 && m_formOpener) {
            QWidget* focus = focusWidget();
            // The opener gets the focus back only when the current focus is missing, hidden or
            // outside the main page, and the opener can take it.
            if ((!focus || !focus->isVisible() || !MainPage->isAncestorOf(focus)) && m_formOpener->isVisible() &&
                m_formOpener->isEnabled())
                m_formOpener->setFocus(Qt::OtherFocusReason);
        }
    });
    // Viewport filter: wheel scrolling of the page.
    scbMain->viewport()->installEventFilter(this);
}

// Candidates must be descendants of the form, visible within it and enabled; the form itself is
// never chosen here. FirstTabStop comes next, and the form itself is the last fallback.
void TFrmMainShell::focusFormControl(TSeriesForm* form) {
    // The page switch has put the focus on the page's first control already; the form's own record
    // of where the user was comes first.
    for (QWidget* last : {form->LastFocus(), form->focusWidget()})
        if (last && last != form && form->isAncestorOf(last) && last->isVisibleTo(form) && last->isEnabled()) {
            last->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (QWidget* first = FirstTabStop(form))
        first->setFocus(Qt::TabFocusReason);
    else
        form->setFocus();
}

// One button per series type, named "Skb" plus the launcher code and stacked ButtonStep apart.
// Each is enabled when its form is available, and filtered for FocusIn so tabbing turns pages.
void TFrmMainShell::createSeriesButtons() {
    const auto& launchers = SeriesLaunchers();
    for (int i = 0; i < SeriesTypeCount; ++i) {
        const SeriesLauncher& l = launchers[i];
        auto* b = own(new TSkinButton(sbsBtn, PnlButton), QStringLiteral("Skb") + QLatin1String(l.code), vkSkinButton, 5);
        b->setCaption(QLatin1String(l.designCaption));
        b->setGeometry(0, i * ButtonStep, kColumnWidth, b->height());
        b->setEnabled(SeriesFormAvailable(l));
        b->installEventFilter(this);
        // NQE goes through its action, so the button and ActShowNQE run the same path.
        if (QLatin1String(l.code) == QLatin1String("NQE"))
            connect(b, &QAbstractButton::clicked, this, [this] { ActShowNQE->trigger(); });
        else
            connect(b, &QAbstractButton::clicked, this, [this, b] { RunSeriesButton(b); });
    }
}

// ---------------------------------------------------------------------------------------------
// Creation and showing

void TFrmMainShell::openCoreObjects() {
    // Each step advances the splash by 5.
    StoreIniFileDate(AppSetIniPath());
    TFrmSplash::StepProgress(5);
    CreateDataModule();
    TFrmSplash::StepProgress(5);
    CreateApplicationObject();
    TFrmSplash::StepProgress(5);
    ReportStartupNotices(FrmSplash);
}

void TFrmMainShell::FormCreate() {
    // Title buttons are created before ResetLayout and Retranslate, which set their hints and
    // positions.
    SetPanelsDoubleBuffered(this);
    CreateTitleButtons();
    ResetLayout();

    DisplayDebug = DM->ReadDisplayDebug();
    LoadSeriesList();
    Retranslate();
    TFrmSplash::StepProgress(5);
    BaseClass->CacheMessageTexts();

    // Cleared so that the first close asks for confirmation.
    ExitConfirmed = false;
    setMinimumSize(700, 510);

    // Page 1 starts with the up arrow disabled.
    UpHover = UpPressed = DownHover = DownPressed = 0;
    UpDisabled = 1;
    sendArrowState();
    PageNo = 1;
    updateHookButtons();
}

// Placed at fixed offsets from the right edge at y 9; FormResize moves them again with the same
// offsets. The max button starts as sbsNormal when the window is already maximised.
void TFrmMainShell::CreateTitleButtons() {
    const int w = width();
    auto make = [this, w](TSkinButton*& field, const char* name, TSkinButtonStyle style, int fromRight) {
        field = new TSkinButton(style, panTop);
        field->setObjectName(QLatin1String(name));
        field->move(w - fromRight, 9);
        field->raise();
        connect(field, &QAbstractButton::clicked, this, [this, b = field] { TitleButtonClick(b); });
        setMouseMoveHandler(field, [this](QObject* sender) { ShowControlHint(sender); });
    };
    make(CloseButton, "CloseButton", sbsClose, 24);
    make(MinButton, "MinButton", sbsMin, 58);
    make(HelpButton, "HelpButton", sbsHelp, 75);
    make(MaxButton, "MaxButton", isMaximized() ? sbsNormal : sbsMax, 41);
}

// Fields are set to null so the null checks in FormResize and the hint code skip the freed
// buttons.
void TFrmMainShell::FreeTitleButtons() {
    for (TSkinButton** b : {&CloseButton, &MinButton, &HelpButton, &MaxButton}) {
        delete *b;
        *b = nullptr;
    }
}

// The stack lays out only its current page, so the work page and its panel take the stack's rect
// by hand.
void TFrmMainShell::syncWorkPage() {
    WorkPage->setGeometry(nbMainShell->rect());
    panWorkPage->setGeometry(WorkPage->rect());
}

void TFrmMainShell::ResetLayout() {
    // Placed before it first shows, so its native window is made where it stands (CentreWindow).
    if (QScreen* screen = this->screen())
        placeInside(screen->availableGeometry());
    // An initial size; FormResize sets the real page size once the window is laid out.
    nbMainShell->resize(scbMain->size());
    syncWorkPage();
    // The rounded mask depends on the size, so FormResize sets it again on every resize.
    setMask(TFrmShell::RoundedRegion(size()));
    nbMainShell->setCurrentIndex(0);
}

// Title hints come first, captions are reset to the design, then translated, and the renames are
// applied last to the translated captions.
void TFrmMainShell::Retranslate() {
    LoadTitleHints();
    // Captions start afresh from the design, so translating again never renames a renamed caption twice.
    for (const SeriesLauncher& l : SeriesLaunchers())
        if (TSkinButton* b = SeriesButton(QLatin1String(l.code)))
            b->setCaption(QLatin1String(l.designCaption));
    BaseClass->Lan->TranslateForm(this, nullptr, [this](QObject* sender) { ShowControlHint(sender); });
    RenameSeriesCaptions();
    for (TLabel* arrow : {LabUpButton, LblDownButton})
        if (const QString hint = hintOf(arrow); !hint.isEmpty())
            arrow->setAccessibleName(hint);
    // Translating is what changes the title bar's title: the window follows it.
    accessibility::NameAfterTitleBar(this, panTop);
}

// Without a language, the hints stay as they were. Both max-button hints are kept, so the hint can
// follow the window state later.
void TFrmMainShell::LoadTitleHints() {
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    if (!lan)
        return;
    const QString form = QStringLiteral("FrmMainShell");
    setHint(CloseButton, lan->GetItemValue(form, QStringLiteral("sbClose.Hint")));
    setHint(MinButton, lan->GetItemValue(form, QStringLiteral("sbMin.Hint")));
    setHint(HelpButton, lan->GetItemValue(form, QStringLiteral("sbHelp.Hint")));
    MaxHint = lan->GetItemValue(form, QStringLiteral("sbMax.Hint"));
    NormalHint = lan->GetItemValue(form, QStringLiteral("sbNormal.Hint"));
    updateMaxButtonHint();
}

// Each rename edits only its own button's caption, so "NQA" inside the NQAH button's caption is
// left as it is.
void TFrmMainShell::RenameSeriesCaptions() {
    // These captions are no series names, so their launchers look the series up by a fixed name.
    static const std::pair<const char*, const char*> renames[] = {
        {"LW4T", "LW4T/HT"}, {"NQA", "NQA-Z"},         {"NQAH", "NQAH-Z"},       {"NQAK", "NQAK-Z"},
        {"KTR", "KTR/KTRJ"}, {"RV4E", "RV4E/RV4E-Z"}, {"RV4T", "RV4T/RV4T-Z"}, {"RV4EZ1", "RV4E-Z1"},
    };
    for (const auto& [code, caption] : renames)
        if (TSkinButton* b = SeriesButton(QLatin1String(code)))
            b->setCaption(b->Caption().replace(QLatin1String(code), QLatin1String(caption)));
}

void TFrmMainShell::showEvent(QShowEvent* event) {
    // Spontaneous shows, such as restoring from minimised, do not run FormShow again.
    TForm::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmMainShell::FormShow() {
    if (MaxButton)
        setHint(MaxButton, NormalHint);
    if (BaseClass)
        BaseClass->LoadPicture(imaMainShell, QStringLiteral("Main"), false);
    if (imaMainShell->Picture().isNull())
        imaMainShell->setPicture(LoadSkinImage(QStringLiteral("Main")));
    // Rebuilt on each non-spontaneous show, which sets FirstButtonIndex back to 0 and repositions
    // every named button.
    BuildSeriesButtonTable();
    LayoutSeriesButtons();
    EnableSeriesByArea();
    skbUpdate->setEnabled(false);
    updateHookButtons();
    FormActivate();   // a window system without activation would otherwise leave it blank
    if (!m_shownOnce) {
        m_shownOnce = true;
        // Without a window manager nothing activates a new window: the keys would reach no window
        // until a click. A window manager decides for itself.
        activateWindow();
    }
    // Run after showing so that titles, hint line and page size follow the shown size.
    FormResize();
}

// On a screen smaller than the designed window the window takes the screen's available area (the
// page keeps its size and scrolls); title bar and hint line never reach past the screen's edges.
void TFrmMainShell::placeInside(const QRect& area) {
    // Clamped between the minimum size and the available area. For example, 1024 x 738 on an 800 x
    // 600 area with the 700 x 510 minimum gives 800 x 600.
    const QSize size = this->size().boundedTo(area.size()).expandedTo(minimumSize());
    resize(size);
    platform::CentreWindow(this, area);   // below the minimum size the top left stays on the screen
}

void TFrmMainShell::FormActivate() {
    // The version text is refreshed on every activation.
    LblVersion->setText(QStringLiteral("Version: ") +
                        GetFileVersionText(QCoreApplication::applicationFilePath(), 3));
}

void TFrmMainShell::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    // Activation refreshes the version text; other changes do not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    if (event->type() == QEvent::WindowStateChange) {
        // The window system may change the state itself; the title button follows it once the
        // click that caused the change has finished.
        QTimer::singleShot(0, this, [this] {
            if (!(windowState() & Qt::WindowMinimized))
                setMaxButtonStyleFor(isMaximized());
        });
    }
}

// A command is enabled exactly while its hook is set.
void TFrmMainShell::updateHookButtons() {
    skbOtherSet->setEnabled(bool(SettingsHandler));
    SkbHistory->setEnabled(bool(HistoryOpenHandler));
}

// ---------------------------------------------------------------------------------------------
// Sizing

void TFrmMainShell::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    FormResize();
}

// Resize events can arrive before the page stack exists; the method does nothing until then.
void TFrmMainShell::FormResize() {
    if (!nbMainShell)
        return;
    PnlBottomButton->setFixedHeight(kBottomButtonsHeight);
    setMask(TFrmShell::RoundedRegion(size()));
    // panTop spans the window, so its width is the window's even before its layout has run.
    const int w = width();
    // The same right-edge offsets as CreateTitleButtons.
    if (CloseButton) CloseButton->move(w - 24, 9);
    if (MinButton) MinButton->move(w - 58, 9);
    if (MaxButton) MaxButton->move(w - 41, 9);
    if (HelpButton) HelpButton->move(w - 75, 9);
    // The title spans from after the left corner to 90 pixels short of the right edge, leaving
    // room for the title buttons.
    labMainTitle->setGeometry(imaTopL->width() + 6, 0, qMax(0, w - imaTopL->width() - 90), kTitleHeight);
    labMainTitle->raise();
    for (TSkinButton* b : {CloseButton, MinButton, MaxButton, HelpButton})
        if (b)
            b->raise();
    const int hintLeft = imaDownL->width() + 4;
    // The version is 200 wide and ends 26 pixels from the right; the hint takes the rest, less
    // 230.
    LblVersion->setGeometry(w - 200 - 26, 0, 200, kBottomHeight - 2);
    labHint->setGeometry(hintLeft, 0, qMax(0, w - hintLeft - 230), kBottomHeight - 2);
    labHint->raise();
    LblVersion->raise();

    // The client area is the window without the side borders, the title bar and the bottom strip.
    const QSize client(w - 2 * kSideWidth, height() - kTitleHeight - kBottomHeight);
    // A 1280 x 900 window gives a 1268 x 831 page. A 900 x 600 window keeps 1012 x 669; the client
    // is only 531 high, so the width shrinks to 888 less the scroll bar.
    int pageW = width() > kDesignWidth ? client.width() : kDesignWidth - 2 * kSideWidth;
    const int pageH = height() > kDesignHeight ? client.height() : kDesignHeight - kTitleHeight - kBottomHeight;
    // A page that scrolls up and down leaves the scroll bar its width rather than scroll sideways too.
    if (pageH > client.height())
        pageW = std::min(pageW, client.width() - scbMain->verticalScrollBar()->sizeHint().width());
    nbMainShell->resize(pageW, pageH);
    syncWorkPage();
    // Docked forms are fitted after the work panel has its new size.
    fitSeriesForms();
    // Kept at five times the box's height, the same relation the Resize filter keeps.
    PnlButton->resize(kColumnWidth, 5 * ScrollBox1->height());
    Image1->resize(PnlButton->size());
}

void TFrmMainShell::fitSeriesForms() {
    for (TSeriesForm* form : LiveSeriesForms())
        if (form->parentWidget() == panWorkPage && isFitted(form))
            FitFormToPanel(form, panWorkPage);
}

// ---------------------------------------------------------------------------------------------
// Series buttons

TSkinButton* TFrmMainShell::SeriesButton(const QString& code) const {
    const QString name = QStringLiteral("Skb") + code;
    if (m_seriesButtonIndexStale) {
        m_seriesButtonIndex.clear();
        for (QObject* child : PnlButton->children())
            if (auto* b = qobject_cast<TSkinButton*>(child)) {
                const QString key = b->objectName().toLower();
                if (!m_seriesButtonIndex.contains(key))   // the first of a name wins, as in a search
                    m_seriesButtonIndex.insert(key, b);
            }
        m_seriesButtonIndexStale = false;
    }
    return m_seriesButtonIndex.value(name.toLower()).data();
}

bool TFrmMainShell::RunSeriesButton(TSkinButton* button) {
    if (!button)
        return false;
    // Drops the "Skb" prefix to get the launcher code; an unknown code answers false.
    const SeriesLauncher* l = FindSeriesLauncher(button->objectName().mid(3));
    if (!l)
        return false;
    return LaunchSeries(*this, *l, button->Caption());
}

void TFrmMainShell::BuildSeriesButtonTable() {
    SeriesNames.clear();
    for (const char* name : SeriesTypeNames())
        SeriesNames << QLatin1String(name);
    FirstButtonIndex = 0;
    // Counts whole ButtonStep rows in PnlButton's height.
    ButtonsPerPage = PnlButton->height() / ButtonStep;
}

void TFrmMainShell::LayoutSeriesButtons() {
    for (int i = 0; i < SeriesNames.size(); ++i)
        if (TSkinButton* b = SeriesButton(SeriesNames.at(i))) {
            // Placed relative to FirstButtonIndex; a name without a button is skipped.
            b->move(0, (i - FirstButtonIndex) * ButtonStep);
            b->raise();
            b->update();
        }
}

void TFrmMainShell::EnableSeriesByArea() {
    // Without the data module or the application object, the buttons keep their state.
    if (!DM || !BaseClass)
        return;
    QString column;
    GetAreaColumnName(BaseClass->AreaProduct, column);
    if (column.isEmpty())
        return;   // no such area: no rows, buttons keep their state
    QueryRows rows;
    // The area's column name is joined into the query text.
    DM->QueryToXML(QStringLiteral("Select SeriesName,") + column + QStringLiteral(" from Series"), {}, rows);
    for (int r = 0; r < rows.rows.size(); ++r) {
        const QString name = rows.value(r, QStringLiteral("SeriesName")).toString();
        // The "LW4N-Z" row drives the LW4N button; other names are trimmed and looked up as codes.
        TSkinButton* b = name == QLatin1String("LW4N-Z") ? SeriesButton(QStringLiteral("LW4N"))
                                                         : SeriesButton(name.trimmed());
        if (!b)
            continue;
        const SeriesLauncher* l = FindSeriesLauncher(b->objectName().mid(3));
        // Enabled only when the area column is non-zero and the series form is available.
        b->setEnabled(rows.value(r, column).toInt() != 0 && l && SeriesFormAvailable(*l));
        b->update();
    }
}

// ---------------------------------------------------------------------------------------------
// Paging arrows

void TFrmMainShell::LabUpButtonClick() {
    // On page 1 the up arrow is only marked disabled. Otherwise the panel moves down one PageStep,
    // the down arrow is enabled again, and reaching page 1 disables the up arrow.
    if (PageNo - 1 <= 0) {
        UpDisabled = 1;
        sendArrowState();
    } else {
        PnlButton->move(PnlButton->x(), PnlButton->y() + PageStep);
        DownDisabled = 0;
        sendArrowState();
        --PageNo;
    }
    if (PageNo == 1) {
        UpDisabled = 1;
        sendArrowState();
    }
}

void TFrmMainShell::LblDownButtonClick() {
    // Mirrors LabUpButtonClick: past the last page nothing moves, and reaching PageCount disables
    // the down arrow.
    if (PageNo + 1 > PageCount) {
        DownDisabled = 1;
        sendArrowState();
    } else {
        PnlButton->move(PnlButton->x(), PnlButton->y() - PageStep);
        UpDisabled = 0;
        sendArrowState();
        ++PageNo;
    }
    if (PageNo == PageCount) {
        DownDisabled = 1;
        sendArrowState();
    }
}

void TFrmMainShell::sendArrowState() { UpdateArrowImages(UpDisabled, DownDisabled); }

void TFrmMainShell::UpdateArrowImages(int upDisabled, int downDisabled) {
    // An index outside the list gives an empty picture instead of failing.
    auto pick = [](const QList<QPixmap>& list, int index) {
        return index >= 0 && index < list.size() ? list.at(index) : QPixmap();
    };
    const QPixmap up = pick(UpImageList, UpHover + UpPressed);
    const QPixmap down = pick(DownImageList, DownHover + DownPressed);
    // Equal flags show the hover or press pictures on both arrows; the arrow whose flag is higher
    // by one shows picture 3. For example, up 1 and down 0 give picture 3 for up.
    if (upDisabled == downDisabled) {
        ImaUpButton->setPicture(up);
        ImaDownButton->setPicture(down);
    } else if (downDisabled == upDisabled + 1) {
        ImaUpButton->setPicture(up);
        ImaDownButton->setPicture(pick(DownImageList, 3));
    } else if (upDisabled == downDisabled + 1) {
        ImaUpButton->setPicture(pick(UpImageList, 3));
        ImaDownButton->setPicture(down);
    }
    ImaUpButton->update();
    ImaDownButton->update();
}

void TFrmMainShell::pageToShow(QWidget* button) {
    // Tabbing onto a button of another page turns the page, so the focus stays visible.
    for (int guard = 0; guard < PageCount; ++guard) {
        const int top = button->y() + PnlButton->y();
        if (top + button->height() > ScrollBox1->height() && PageNo < PageCount)
            LblDownButtonClick();
        else if (top < 0 && PageNo > 1)
            LabUpButtonClick();
        else
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFrmMainShell::ShowControlHint(QObject* sender) {
    if (labHint)
        labHint->setText(hintOf(sender));
}

void TFrmMainShell::sbkHelpClick() {
    // Without the application object the language is English.
    const QString language = BaseClass ? BaseClass->Language : QStringLiteral("English");
    QString page = AppPath + QStringLiteral("Help/") + language + QStringLiteral("/index.html");
    if (!QFileInfo::exists(page)) {
        // Languages without pages of their own get the English ones; the user is told once.
        page = AppPath + QStringLiteral("Help/English/index.html");
        // The notice is shown once per language for the life of this window.
        if (!m_helpFallbackTold.contains(language)) {
            m_helpFallbackTold.insert(language);
            ShowLangMessageDlg(messageText("MSGHelpFallback"), messageText("INFORMATION"), platform::MsgKind::Information,
                               platform::mbOK, DlgButtonTexts, 1, true, this);
        }
    }
    // The page is opened with the system's default handler for local files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void TFrmMainShell::skbOtherSetClick() {
    if (SettingsHandler)
        SettingsHandler(*this);
}

void TFrmMainShell::SkbHistoryClick() {
    if (HistoryOpenHandler)
        HistoryOpenHandler(*this);
}

void TFrmMainShell::skbUpdateClick() {
    if (UpdateHandler)
        UpdateHandler(*this);
}

// Closing goes through closeEvent, which asks for confirmation unless an exit has already been
// confirmed.
void TFrmMainShell::sbExitClick() { close(); }

void TFrmMainShell::FreeSeriesForms() {
    // Detached first, so deleting a series form that is its parent does not delete it too.
    if (BaseClass && BaseClass->HighlightShape)
        BaseClass->HighlightShape->setParent(nullptr);   // it may sit on a series form
    for (TSeriesForm* form : LiveSeriesForms())
        delete form;
    DropStartupSeriesForms();
    CurrentSeriesForm = nullptr;
    // The print and export dialogs are rebuilt too, in the language then in use.
    delete FrmPrint;
    FrmPrint = nullptr;
    delete frmSetSavePath;
    frmSetSavePath = nullptr;
}

void TFrmMainShell::ShowMainPage() { nbMainShell->setCurrentIndex(0); }

// ---------------------------------------------------------------------------------------------
// SeriesLaunchHost

QWidget* TFrmMainShell::workPanel() const { return panWorkPage; }
TSeriesForm* TFrmMainShell::currentSeriesForm() const { return CurrentSeriesForm.data(); }
void TFrmMainShell::setCurrentSeriesForm(TSeriesForm* form) { CurrentSeriesForm = form; }
void TFrmMainShell::showWorkPage() {
    // The opener is recorded only when leaving the main page, and only if the focus is on that
    // page; otherwise it is cleared.
    if (nbMainShell->currentIndex() == 0) {
        QWidget* focus = focusWidget();
        m_formOpener = focus && MainPage->isAncestorOf(focus) ? focus : nullptr;
    }
    nbMainShell->setCurrentIndex(1);
}

void TFrmMainShell::reportMissingSeries(const QString& name) {
    ShowLangMessageDlg(messageText("MSGSeriesMissing") + name, messageText("MSG001"), platform::MsgKind::Warning,
                       platform::mbOK, DlgButtonTexts, 1, true, this);
}

// ---------------------------------------------------------------------------------------------
// Title buttons, exit

bool TFrmMainShell::askExit() {
    // Answers true only for Yes.
    return ShowLangMessageDlg(messageText("MSG0034"), messageText("MSG001"), platform::MsgKind::Warning,
                              platform::mbYes | platform::mbNo, DlgButtonTexts, 1, true, this) == platform::mrYes;
}

void TFrmMainShell::TitleButtonClick(TSkinButton* sender) {
    // The button still has the style it had when it was clicked; it toggles max/normal itself
    // right after this handler.
    switch (sender->SkinButtonStyle()) {
    case sbsMin:
        showMinimized();
        break;
    case sbsMax:
        showMaximized();
        break;
    case sbsNormal:
        showNormal();
        break;
    case sbsClose:
        // ExitConfirmed is set before close so that closeEvent accepts without asking again. This
        // branch returns before the hint update.
        if (askExit()) {
            ExitConfirmed = true;
            if (CurrentSeriesForm && CurrentSeriesForm->isVisible())
                CurrentSeriesForm->close();
            close();
        }
        return;
    case sbsHelp:
        sbkHelpClick();
        break;
    case sbsBtn:
        break;
    }
    // The window state has just changed, so the hint follows it.
    updateMaxButtonHint();
}

void TFrmMainShell::updateMaxButtonHint() {
    if (MaxButton)
        setHint(MaxButton, isMaximized() ? MaxHint : NormalHint);
}

void TFrmMainShell::setMaxButtonStyleFor(bool maximised) {
    if (!MaxButton)
        return;
    // A maximised window offers "normal" and any other state offers "max".
    MaxButton->setSkinButtonStyle(maximised ? sbsNormal : sbsMax);
    MaxButton->update();
    updateMaxButtonHint();
}

void TFrmMainShell::closeEvent(QCloseEvent* event) {
    // Already confirmed through the title button, so the close is accepted without asking again.
    if (ExitConfirmed) {
        event->accept();
        return;
    }
    if (!askExit()) {
        event->ignore();
        return;
    }
    ExitConfirmed = true;
    if (CurrentSeriesForm && CurrentSeriesForm->isVisible())
        CurrentSeriesForm->close();
    // The series ID list is cleared only on this asked path.
    SeriesIDList.clear();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Window frame

bool TFrmMainShell::isNormalState() const {
    // Normal means none of maximised, minimised or full screen.
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void TFrmMainShell::titleDoubleClick() {
    // Ignored while minimised; otherwise the window toggles between maximised and normal, and the
    // button style and hint follow.
    if (windowState() & Qt::WindowMinimized)
        return;
    if (isNormalState()) {
        showMaximized();
        MaxButton->setSkinButtonStyle(sbsNormal);
    } else {
        showNormal();
        MaxButton->setSkinButtonStyle(sbsMax);
    }
    MaxButton->update();
    updateMaxButtonHint();
}

// A press on the title only arms the move: handed to the window manager at once, the pointer would
// be the manager's until the button came up, and the second click of a double click would never
// reach the title.
void TFrmMainShell::moveWindow(QMouseEvent* event) {
    m_movePending = true;
    m_dragging = false;
    m_pressPoint = event->globalPosition().toPoint();
    // For example, a press at (500, 20) with the window at (300, 0) stores the offset (200, 20).
    m_dragOffset = m_pressPoint - pos();
}

bool TFrmMainShell::titleDrag(QMouseEvent* event) {
    // Answers true when it took the event. Without the left button, or with no armed or running
    // move, the event is left to the cursor logic.
    if (!(event->buttons() & Qt::LeftButton) || !(m_movePending || m_dragging))
        return false;
    const QPoint at = event->globalPosition().toPoint();
    if (m_movePending) {
        // Moves shorter than the system drag distance keep the move armed, so a double click still
        // reaches the title.
        if ((at - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_movePending = false;
        // The system move is asked for once; if it is refused, the window follows the pointer from
        // then on.
        if (StartSystemMove && StartSystemMove(windowHandle()))
            return true;
        // No window manager to move it (offscreen, some X11 set-ups): the window follows the pointer.
        m_dragging = true;
    }
    // With the stored offset (200, 20), the pointer at (600, 40) puts the window at (400, 20).
    move(at - m_dragOffset);
    return true;
}

void TFrmMainShell::titleRelease() {
    // Ends both an armed and a running move.
    m_movePending = false;
    m_dragging = false;
}

void TFrmMainShell::frameMouseDown(TImage* image, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const int w = image->width(), h = image->height();
    // The top pieces act only while the window is not maximised; the side and bottom pieces act
    // only in the normal state.
    const bool movable = MaxButton && MaxButton->SkinButtonStyle() == sbsMax;
    const bool normal = isNormalState();
    Qt::Edges edges;
    bool move = false;
    if (image == imaTopC) {
        move = movable;
    } else if (image == imaTopL) {
        if (!movable)
            return;
        if (p.x() <= kEdgeGrip - 1 && p.y() <= kEdgeGrip - 1)
            edges = Qt::TopEdge | Qt::LeftEdge;
        else
            move = true;
    } else if (image == imaTopR) {
        if (!movable)
            return;
        // On an 80-wide picture, a press at (75, 3) resizes the top-right corner, (40, 3) the top
        // edge, and (40, 20) moves the window.
        if (p.x() > w - kEdgeGrip && p.y() < kEdgeGrip)
            edges = Qt::TopEdge | Qt::RightEdge;
        else if (p.x() < w - kEdgeGrip && p.y() < kEdgeGrip)
            edges = Qt::TopEdge;
        else
            move = true;
    } else if (!normal) {
        return;
    } else if (image == imaLeft) {
        edges = Qt::LeftEdge;
    } else if (image == imaRight) {
        edges = Qt::RightEdge;
    } else if (image == imaDownL) {
        if (p.x() < kEdgeGrip && p.y() > h - kEdgeGrip)
            edges = Qt::BottomEdge | Qt::LeftEdge;
    } else if (image == imaDownC) {
        if (p.y() > h - kEdgeGrip)
            edges = Qt::BottomEdge;
    } else if (image == imaDownR) {
        // The whole bottom-right picture is a corner grip.
        edges = Qt::BottomEdge | Qt::RightEdge;
    }
    if (move)
        moveWindow(event);
    else if (edges)
        if (QWindow* handle = windowHandle())
            handle->startSystemResize(edges);
}

void TFrmMainShell::frameMouseMove(TImage* image, QMouseEvent* event) {
    // While a title drag runs, the cursor is left unchanged.
    if (titleDrag(event))
        return;
    const QPoint p = event->position().toPoint();
    const int w = image->width(), h = image->height();
    Qt::CursorShape shape = Qt::ArrowCursor;
    // The cursor shapes mirror the grip areas of frameMouseDown; outside the normal state the
    // arrow cursor is shown.
    if (isNormalState()) {
        if (image == imaTopL && p.x() <= kEdgeGrip - 1 && p.y() <= kEdgeGrip - 1)
            shape = Qt::SizeFDiagCursor;
        else if (image == imaTopR && p.y() < kEdgeGrip)
            shape = p.x() > w - kEdgeGrip ? Qt::SizeBDiagCursor : Qt::SizeVerCursor;
        else if (image == imaLeft || image == imaRight)
            shape = Qt::SizeHorCursor;
        else if (image == imaDownL && p.x() < kEdgeGrip && p.y() > h - kEdgeGrip)
            shape = Qt::SizeBDiagCursor;
        else if (image == imaDownC && p.y() > h - kEdgeGrip)
            shape = Qt::SizeVerCursor;
        else if (image == imaDownR)
            shape = Qt::SizeFDiagCursor;
    }
    image->setCursor(shape);
}

bool TFrmMainShell::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == PnlButton) {
            m_seriesButtonIndexStale = true;
            // Renames also mark the index stale, since it is keyed by object name.
            connect(static_cast<QChildEvent*>(event)->child(), &QObject::objectNameChanged, this,
                    [this] { m_seriesButtonIndexStale = true; });
        }
        break;
    case QEvent::ChildRemoved:
        if (watched == PnlButton)
            m_seriesButtonIndexStale = true;
        break;
    case QEvent::Resize:
        // The work panel refits its docked forms; the button box keeps PnlButton and its picture
        // at five times its height.
        if (watched == panWorkPage)
            fitSeriesForms();
        else if (watched == ScrollBox1) {
            PnlButton->resize(kColumnWidth, 5 * ScrollBox1->height());
            Image1->resize(PnlButton->size());
        }
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (watched == scbMain->viewport()) {
            // FormMouseWheel: 12 pixels per notch, only while the page is taller than the window.
            QScrollBar* bar = scbMain->verticalScrollBar();
            // Returning false lets the scroll area handle the wheel itself.
            if (!bar->isVisible())
                return false;
            // An upward notch has a positive delta, so the value falls and the page scrolls up.
            bar->setValue(bar->value() - wheel->angleDelta().y() / 10);
            return true;
        }
        if (watched == ScrollBox1) {
            // The wheel over the series buttons turns their pages.
            if (wheel->angleDelta().y() < 0)
                LblDownButtonClick();
            else if (wheel->angleDelta().y() > 0)
                LabUpButtonClick();
            // Taken even when the delta is zero, so the wheel never scrolls the box itself.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // Only the series buttons inside PnlButton turn pages on focus.
        if (auto* b = qobject_cast<TSkinButton*>(watched); b && b->parent() == PnlButton)
            pageToShow(b);
        break;
    case QEvent::MouseMove:
        if (watched == labMainTitle)
            titleDrag(static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    // Every event, handled or not, also goes to the base filter, except the wheel events returned
    // above.
    return TForm::eventFilter(watched, event);
}
