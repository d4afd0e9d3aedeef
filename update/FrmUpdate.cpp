/*
 * Builds and drives the update wizard, whose Step (1 to 7) picks one of eleven stacked pages
 * through StepPage, while Next and Back move Step and ShowStep sets the buttons and captions for
 * it. Entering step 5 calls RunUpdate, which runs update::UpdateRun synchronously and feeds its
 * status, progress, message and proxy callbacks into the copy page. From the outcome it then picks
 * the finish, cancel or folder step. Cancelled, Running and m_run are shared between the run and
 * the Cancel button, Escape and the window's close, so a cancel aborts the pending request and the
 * run stops through its cancelled hook.
 */
#include "update/FrmUpdate.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/print/DialogChrome.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/StdControls.h"
#include "update/FrmSetProxy.h"
#include "update/ProxyPassword.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTimer>
#include <QBoxLayout>

// Set elsewhere; the destructor clears it only while it still points at the form being destroyed.
TFrmUpdate* FrmUpdate = nullptr;

namespace {

// The order is the page index: the constructor appends one page per name, so Pages[2] is Welcome,
// Pages[4] SelectPath, Pages[7] CopyFile, Pages[8] Finish and Pages[9] Cancel.
const char* const PageNames[] = {"SelectLanguage", "Select Install Mode", "Welcome", "SelectSource", "SelectPath",
                                 "BeforeCopyFile", "AfterInstall", "CopyFile", "Finish", "Cancel", "WebSetting"};
// The page of each step 0 to 7.
constexpr int StepPage[] = {0, 2, 10, 4, 5, 7, 8, 9};

// Looks the id up in the language file, and falls back to the id itself when no language is
// loaded, so a message still shows something.
QString text(const char* id) {
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    return lan ? lan->GetMessageText(QLatin1String(id)) : QLatin1String(id);
}

// The welcome page's picture: drawn here, like the program's other window art.
QPixmap welcomePicture() {
    // The size matches imgWelcome's geometry, so the picture fills the image without scaling.
    QPixmap pixmap(163, 313);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, 313);
    g.setColorAt(0, QColor(0x1F, 0x4E, 0x8C));
    g.setColorAt(1, QColor(0x7F, 0xB2, 0xE5));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 200), 6, Qt::SolidLine, Qt::RoundCap));
    p.setRenderHint(QPainter::Antialiasing);
    // Qt angles are in sixteenths of a degree, so the arc starts at 30 degrees and spans 300,
    // leaving a gap where the two strokes below add a tip.
    p.drawArc(QRect(32, 100, 100, 100), 30 * 16, 300 * 16);
    p.drawLine(118, 108, 132, 126);
    p.drawLine(132, 126, 108, 130);
    return pixmap;
}

// Lays a white 534 by 58 band across the top of a page, with a bold title and a wrapped second
// line under it. Both labels are handed back through the references so the caller keeps its own
// fields.
TPanel* header(TForm* form, QWidget* page, const char* name, TLabel*& title, const char* titleName, TLabel*& more,
               const char* moreName) {
    auto* panel = form->own(new TPanel(page), QLatin1String(name), vkPanel);
    panel->setColor(Qt::white);
    panel->setGeometry(0, 0, 534, 58);
    title = form->own(new TLabel(panel), QLatin1String(titleName), vkLabel);
    title->setGeometry(16, 8, 500, 20);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    more = form->own(new TLabel(panel), QLatin1String(moreName), vkLabel);
    more->setGeometry(28, 28, 490, 28);
    more->setWordWrap(true);
    return panel;
}

// Columns 0 and 3 are narrow blank spacers, and FillLog writes only columns 1, 2 and 4 (name,
// size, date); the widths add up to 300.
TStringGrid* logGrid(TForm* form, QWidget* page, const char* name) {
    auto* grid = form->own(new TStringGrid(page), QLatin1String(name), vkStringGrid);
    grid->setColumnCount(5);
    // Starts with one empty row; FillLog grows the grid from here.
    grid->setRowCount(1);
    const int widths[] = {9, 89, 60, 10, 132};
    for (int c = 0; c < 5; ++c)
        grid->setColumnWidth(c, widths[c]);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    grid->setShowGrid(false);
    return grid;
}

} // namespace

TFrmUpdate::TFrmUpdate(QWidget* parent) : TFrmShell(QStringLiteral("FrmUpdate"), parent, QSize(534, 408)) {
    labTitle = own(new TLabel(panTop), QStringLiteral("labTitle"), vkLabel);
    labTitle->setText(QStringLiteral("Update"));
    printdialogs::StyleTitle(labTitle, QPoint(24, 14), 300);
    panClient->setColor(QColor(0xEC, 0xEF, 0xF3));

    nbMain = new QStackedWidget(panClient);
    nbMain->setObjectName(QStringLiteral("nbMain"));
    // Pages gets the same order as PageNames, so an index into one is an index into the other.
    for (const char* name : PageNames) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        nbMain->addWidget(page);
        Pages << page;
    }

    // Welcome
    imgWelcome = own(new TImage(Pages[2]), QStringLiteral("imgWelcome"), vkImage);
    imgWelcome->setGeometry(0, 0, 163, 313);
    imgWelcome->setPicture(welcomePicture());
    lbl2Welcome = own(new TLabel(Pages[2]), QStringLiteral("lbl2Welcome"), vkLabel);
    lbl2Welcome->setGeometry(180, 16, 340, 40);
    lbl2Welcome->setWordWrap(true);
    QFont big = lbl2Welcome->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    lbl2Welcome->setFont(big);
    mem2Welcome = own(new TMemo(Pages[2]), QStringLiteral("mem2Welcome"), vkMemo);
    mem2Welcome->setGeometry(180, 70, 340, 220);

    // Destination folder
    Panel7 = header(this, Pages[4], "Panel7", lbl4Folder, "lbl4Folder", lbl4FolderMore, "lbl4FolderMore");
    // The source-path widgets stay on the page but FormActivate hides them and places the rest.
    lblFromPathTitle = own(new TLabel(Pages[4]), QStringLiteral("lblFromPathTitle"), vkLabel);
    lblFromPath = own(new TLabel(Pages[4]), QStringLiteral("lblFromPath"), vkLabel);
    imgFromPath = own(new TImage(Pages[4]), QStringLiteral("imgFromPath"), vkImage);
    imgFromPath->setPicture(style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    lbl4Install = own(new TLabel(Pages[4]), QStringLiteral("lbl4Install"), vkLabel);
    lbl4InstallFolder = own(new TLabel(Pages[4]), QStringLiteral("lbl4InstallFolder"), vkLabel);
    btnChangeFolder = own(new TBitBtn(Pages[4]), QStringLiteral("btnChangeFolder"), vkBitBtn);
    btnChangeFolder->setText(QStringLiteral("Change"));

    // Ready
    Panel9 = header(this, Pages[5], "Panel9", lbl5Install, "lbl5Install", lbl5InstallMore, "lbl5InstallMore");
    mem5Install = own(new TMemo(Pages[5]), QStringLiteral("mem5Install"), vkMemo);
    mem5Install->setGeometry(16, 72, 500, 220);

    // Copy
    Panel11 = header(this, Pages[7], "Panel11", lbl6Install, "lbl6Install", lbl6InstallMore, "lbl6InstallMore");
    mem6Install = own(new TMemo(Pages[7]), QStringLiteral("mem6Install"), vkMemo);
    mem6Install->setGeometry(16, 68, 500, 50);
    mem8Install = own(new TLabel(Pages[7]), QStringLiteral("mem8Install"), vkLabel);
    mem8Install->setGeometry(16, 126, 500, 20);
    // Plain QProgressBar widgets rather than owned controls, so they are not passed to own() and
    // take no translated names.
    pbarMain = new QProgressBar(Pages[7]);
    pbarMain->setObjectName(QStringLiteral("pbarMain"));
    pbarMain->setGeometry(16, 150, 500, 18);
    pbarSecondary = new QProgressBar(Pages[7]);
    pbarSecondary->setObjectName(QStringLiteral("pbarSecondary"));
    pbarSecondary->setGeometry(16, 174, 500, 18);
    // The two Details buttons share one spot, and exactly one of them is visible at a time;
    // btnDetailed1Click and btnDetailed2Click swap them along with the copy log.
    btnDetailed1 = own(new TBitBtn(Pages[7]), QStringLiteral("btnDetailed1"), vkBitBtn);
    btnDetailed1->setGeometry(16, 200, 100, 24);
    btnDetailed1->setText(QStringLiteral("Details >>"));
    btnDetailed2 = own(new TBitBtn(Pages[7]), QStringLiteral("btnDetailed2"), vkBitBtn);
    btnDetailed2->setGeometry(16, 200, 100, 24);
    btnDetailed2->setText(QStringLiteral("<< Details"));
    btnDetailed2->hide();
    sgCopyLog = logGrid(this, Pages[7], "sgCopyLog");
    sgCopyLog->setGeometry(16, 228, 500, 80);
    sgCopyLog->hide();

    // Finish
    lbl7Ok = own(new TLabel(Pages[8]), QStringLiteral("lbl7Ok"), vkLabel);
    lbl7Ok->setGeometry(16, 16, 500, 24);
    lbl7Ok->setFont(big);
    mem7Ok = own(new TMemo(Pages[8]), QStringLiteral("mem7Ok"), vkMemo);
    mem7Ok->setGeometry(16, 48, 500, 60);
    lblLog = own(new TLabel(Pages[8]), QStringLiteral("lblLog"), vkLabel);
    lblLog->setGeometry(16, 116, 500, 20);
    sgLog = logGrid(this, Pages[8], "sgLog");
    sgLog->setGeometry(16, 140, 500, 168);

    // Cancel
    lbl7Cancel = own(new TLabel(Pages[9]), QStringLiteral("lbl7Cancel"), vkLabel);
    lbl7Cancel->setGeometry(16, 16, 500, 24);
    lbl7Cancel->setFont(big);
    mem7Cancel = own(new TMemo(Pages[9]), QStringLiteral("mem7Cancel"), vkMemo);
    mem7Cancel->setGeometry(16, 48, 500, 120);

    // Every memo is display only; the wizard writes their text itself.
    for (TMemo* memo : {mem2Welcome, mem5Install, mem6Install, mem7Ok, mem7Cancel}) {
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    for (QProgressBar* bar : {pbarMain, pbarSecondary})
        bar->setTextVisible(false);

    Panel17 = own(new TPanel(panClient), QStringLiteral("Panel17"), vkPanel);
    Panel17->setFixedHeight(44);
    btnBack = own(new TBitBtn(Panel17), QStringLiteral("btnBack"), vkBitBtn);
    btnNext = own(new TBitBtn(Panel17), QStringLiteral("btnNext"), vkBitBtn);
    btnCancel = own(new TBitBtn(Panel17), QStringLiteral("btnCancel"), vkBitBtn);
    btnBack->setFixedWidth(88);
    btnNext->setFixedWidth(88);
    btnCancel->setFixedWidth(90);
    auto* buttons = new QHBoxLayout(Panel17);
    buttons->setContentsMargins(12, 8, 14, 8);
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addSpacing(0);
    buttons->addWidget(btnNext);
    buttons->addSpacing(10);
    buttons->addWidget(btnCancel);
    auto* column = new QVBoxLayout(panClient);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(nbMain, 1);
    column->addWidget(Panel17);
    btnBack->setText(QStringLiteral("< Back"));
    btnNext->setText(QStringLiteral("Next >"));
    btnNext->setDefault(true);
    btnCancel->setText(QStringLiteral("Cancel"));

    // Ticks once a second only after a status hook has started it, animating the status line with
    // Tm8InstallTimer.
    Tm8Install = new QTimer(this);
    Tm8Install->setInterval(1000);
    connect(Tm8Install, &QTimer::timeout, this, &TFrmUpdate::Tm8InstallTimer);
    connect(btnNext, &QAbstractButton::clicked, this, &TFrmUpdate::btnNextClick);
    connect(btnBack, &QAbstractButton::clicked, this, &TFrmUpdate::btnBackClick);
    connect(btnCancel, &QAbstractButton::clicked, this, &TFrmUpdate::btnCancelClick);
    connect(btnChangeFolder, &QAbstractButton::clicked, this, &TFrmUpdate::btnChangeFolderClick);
    connect(btnDetailed1, &QAbstractButton::clicked, this, &TFrmUpdate::btnDetailed1Click);
    connect(btnDetailed2, &QAbstractButton::clicked, this, &TFrmUpdate::btnDetailed2Click);

    // FormCreate
    if (BaseClass && BaseClass->Lan) {
        BaseClass->Lan->TranslateForm(this, nullptr, {});
        // Reads the three Next captions and hints: 0 for the ordinary pages, 1 for the ready page
        // (step 4) and 2 for the finish and cancel pages.
        for (int i = 0; i < 3; ++i) {
            NextCaptions[i] = BaseClass->Lan->GetItemValue(objectName(), QStringLiteral("btnNext.Caption%1").arg(i));
            NextHints[i] = BaseClass->Lan->GetItemValue(objectName(), QStringLiteral("btnNext.Hint%1").arg(i));
        }
    }
    // Starts on step 1, the welcome page.
    Cancelled = false;
    Step = 1;
    ShowStep(1);
    Folder = GetInstallFolder();
    // The URL settings live in AppSet.ini inside the install folder; the proxy password is read
    // from the keyring only when the settings ask for a login.
    Settings = update::ReadUrlSettings(Folder + QStringLiteral("/AppSet.ini"));
    if (Settings.UrlInfo.UserLogin)
        Settings.UrlInfo.UserPassword = update::proxyPasswords().read();
    WsdlUrl = update::WsdlAddress(Settings.UrlInfo.Url);
    // Taken after TranslateForm, so this holds the translated Cancel text that RunUpdate restores
    // before each run and appends reasons to.
    m_cancelText = mem7Cancel->toPlainText();
    // The title bar's close button must not end the wizard under a running update either.
    disconnect(CloseButton, &QAbstractButton::clicked, this, nullptr);
    // Before a run the close button behaves as in any shell form; during a run it asks to cancel
    // instead, and does nothing once a cancel has been confirmed.
    connect(CloseButton, &QAbstractButton::clicked, this, [this] {
        if (!Running)
            CloseButtonClick(CloseButton);
        else if (!Cancelled)
            btnCancelClick();
    });
    FormActivate();
}

TFrmUpdate::~TFrmUpdate() {
    // FrmSetProxy is a QPointer, so this is null, and the delete does nothing, when the dialog was
    // never made or is already gone.
    delete FrmSetProxy;
    if (FrmUpdate == this)
        FrmUpdate = nullptr;
}

void TFrmUpdate::showEvent(QShowEvent* event) {
    TFrmShell::showEvent(event);
    // Shown modally the wizard lives in a host dialog, whose Escape would end it without a word.
    window()->installEventFilter(this);
    FormActivate();
}

bool TFrmUpdate::eventFilter(QObject* watched, QEvent* event) {
    // Only the wizard's window is handled here; every other watched object goes to the shell.
    if (watched != window())
        return TFrmShell::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EscapePressed();
        return true;
    }
    if (event->type() == QEvent::Close && Running) {
        // The run goes on inside this window's handlers: it is stopped through Cancel, never hidden.
        event->ignore();
        if (!Cancelled)
            btnCancelClick();
        return true;
    }
    return TFrmShell::eventFilter(watched, event);
}

void TFrmUpdate::EscapePressed() {
    if (btnCancel->isEnabled())
        btnCancelClick();
    else if (!Running && Step > 5)
        EndModalForm(this, platform::mrCancel);   // the last pages, where Cancel has nothing left to stop
}

void TFrmUpdate::FormActivate() {
    // Lays out the folder page for the install folder alone: the source-path controls are hidden
    // and the icon, labels and Change button are placed.
    Image5->hide();
    lblFromPath->hide();
    lblFromPathTitle->hide();
    imgFromPath->setGeometry(16, 72, 32, 32);
    lbl4Install->setGeometry(56, 72, 300, 16);
    lbl4InstallFolder->setGeometry(56, 88, 330, 16);
    btnChangeFolder->setGeometry(420, 62, 90, 25);
}

QString TFrmUpdate::GetInstallFolder() {
    // Strips trailing slashes but keeps a lone root: "/opt/app//" becomes "/opt/app", and "/"
    // stays "/".
    QString folder = AppPath;
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

void TFrmUpdate::ShowStep(int step) {
    // Back is off on step 1; the switch below turns it off again on steps 5 to 7.
    btnBack->setEnabled(step >= 2);
    btnNext->setEnabled(true);
    // Steps outside 0 to 7 keep the current page but still get their buttons set.
    if (step >= 0 && step < int(std::size(StepPage)))
        nbMain->setCurrentIndex(StepPage[step]);
    // An empty translated caption falls back to "Next >", so the default caption is always
    // readable.
    btnNext->setText(NextCaptions[0].isEmpty() ? QStringLiteral("Next >") : NextCaptions[0]);
    btnNext->setToolTip(NextHints[0]);
    switch (step) {
    case 3:
        Folder = GetInstallFolder();
        lbl4InstallFolder->setText(Folder);
        // Next stays off until a folder is known; btnChangeFolderClick turns it back on.
        btnNext->setEnabled(!Folder.isEmpty());
        break;
    case 4:
        btnNext->setText(NextCaptions[1]);
        btnNext->setToolTip(NextHints[1]);
        break;
    case 5:
        btnBack->setEnabled(false);
        btnNext->setEnabled(false);
        btnCancel->setEnabled(true);
        // Synchronous: RunUpdate returns only after the run ends, and calls ShowStep itself with
        // the step it chose, nested inside this call.
        RunUpdate();
        break;
    case 6:
    case 7:
        btnBack->setEnabled(false);
        // Cancelled during the run, the page shows at once; it closes once the run has stopped.
        btnNext->setEnabled(!Running);
        btnNext->setText(NextCaptions[2]);
        btnNext->setToolTip(NextHints[2]);
        btnCancel->setEnabled(false);
        break;
    default:
        break;
    }
    for (QWidget* b : {btnBack, btnNext, btnCancel})
        b->update();
}

void TFrmUpdate::SetStatus(int phase, const QString& extra) {
    static const char* const ids[] = {"UpdateDrtv01", "UpdateDrtv02", "UpdateDrtv03", "UpdateDrtv04"};
    // Phases are clamped to 0..3, so phase 7 shows the UpdateDrtv04 text; the extra text is added
    // only for phase 3.
    StatusText = text(ids[qBound(0, phase, 3)]) + (phase == 3 ? extra : QString());
    // While the timer runs, the next tick shows the new status with its dots, so the line is not
    // set twice.
    if (!Tm8Install->isActive())
        mem8Install->setText(StatusText);
}

void TFrmUpdate::Tm8InstallTimer() {
    // Each tick adds two characters; the fourth makes eight and clears them, so the line cycles "
    // >", " > >", " > > >", then none, about every four seconds.
    Dots += QStringLiteral(" >");
    if (Dots.size() >= 8)
        Dots.clear();
    mem8Install->setText(StatusText + Dots);
    mem8Install->repaint();
}

void TFrmUpdate::FillLog(TStringGrid* grid, int lastIndex) {
    // Reset to one blank row first, so a log with no changed files still shows one empty row.
    grid->setRowCount(1);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setCell(c, 0, QString());
    int rows = 0;
    // Only files up to lastIndex that were not already up to date are listed; the label then shows
    // that count, not the total.
    for (int i = 0; i <= lastIndex && i < Files.size(); ++i) {
        if (Files[i].UpToDate)
            continue;
        if (rows > 0)
            grid->setRowCount(rows + 1);
        grid->setCell(1, rows, Files[i].FileName.trimmed());
        grid->setCell(2, rows, Files[i].SizeText.trimmed());
        grid->setCell(4, rows, Files[i].DateText.trimmed());
        ++rows;
    }
    lblLog->setText(text("MSG0072") + QStringLiteral("    ") + QString::number(rows));
    grid->viewport()->update();
}

int TFrmUpdate::info(const QString& id, platform::MsgKind kind, unsigned buttons, int arg) {
    QString message = BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(id) : id;
    // Messages may hold one "%d", which is replaced by arg; a negative arg leaves the text as it
    // is.
    if (arg >= 0)
        message.replace(QStringLiteral("%d"), QString::number(arg));
    return ShowLangMessageDlg(message, text("MSG001"), kind, buttons, DlgButtonTexts, 1, true, this);
}

bool TFrmUpdate::AskProxySettings(update::TUrlInfo& info) {
    // Made once and reused on later calls; the QPointer turns null if the dialog is destroyed,
    // which the check after ShowModal allows for.
    if (!FrmSetProxy)
        FrmSetProxy = new TFrmSetProxy(this);
    FrmSetProxy->DownloadModle = Settings.DownloadModle;
    FrmSetProxy->IniName = QStringLiteral("AppSet.ini");
    FrmSetProxy->UrlInfo = info;
    // The dialog tests against the web service address rather than the stored URL; info.Url itself
    // is never changed here.
    FrmSetProxy->UrlInfo.Url = WsdlUrl;
    FrmSetProxy->Confirmed = false;
    FrmSetProxy->FormShow();
    FrmSetProxy->ShowModal(this);
    if (!FrmSetProxy || !FrmSetProxy->Confirmed)
        return false;
    const update::TUrlInfo& chosen = FrmSetProxy->UrlInfo;
    // Only the proxy and login fields are copied back, and only when the dialog was confirmed;
    // otherwise info stays as given and false tells the run so.
    info.UseProxy = chosen.UseProxy;
    info.ProxyAddress = chosen.ProxyAddress;
    info.ProxyPort = chosen.ProxyPort;
    info.UserLogin = chosen.UserLogin;
    info.UserName = chosen.UserName;
    info.UserPassword = chosen.UserPassword;
    return true;
}

void TFrmUpdate::RunUpdate() {
    update::RunHooks hooks;
    // Each callback runs inside run.Run() on this thread. Those that open a dialog drop the wait
    // cursor first and set it again afterwards, so the user sees a normal pointer while answering.
    hooks.status = [this](int phase, const QString& extra) {
        SetStatus(phase, extra);
        Tm8Install->start();
    };
    hooks.message = [this](const QString& id, platform::MsgKind kind, unsigned buttons, int arg) {
        QApplication::restoreOverrideCursor();
        const int answer = info(id, kind, buttons, arg);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return answer;
    };
    hooks.askProxy = [this](update::TUrlInfo& info) {
        QApplication::restoreOverrideCursor();
        const bool confirmed = AskProxySettings(info);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return confirmed;
    };
    hooks.cancelled = [this] { return Cancelled; };
    hooks.fileProgress = [this](qint64 position, qint64 length) {
        // Lengths past an int are shown in kilobytes.
        const int shift = length > (1LL << 30) ? 10 : 0;
        pbarSecondary->setRange(0, int(length >> shift));
        pbarSecondary->setValue(int(position >> shift));
    };
    hooks.totalProgress = [this](int position, int maximum) {
        // A maximum of 0 is raised to 1, so an empty list shows an empty bar rather than a busy
        // one.
        pbarMain->setRange(0, qMax(maximum, 1));
        pbarMain->setValue(position);
    };
    // Set once run exists below, so fileDone can read the run's file list as each file completes.
    update::UpdateRun* current = nullptr;
    hooks.fileDone = [this, &current](int index) {
        Files = current->List.Files;
        FillLog(sgCopyLog, index);
    };
    hooks.rowProgress = [this](int done, int total) {
        pbarSecondary->setRange(0, qMax(total, 1));
        pbarSecondary->setValue(done);
    };

    Running = true;
    Files.clear();
    pbarMain->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    update::UpdateRun run(Folder, Settings, DM, hooks);
    current = &run;
    // m_run lets btnCancelClick abort the request under way; it points at a local, so it is
    // cleared as soon as Run returns.
    m_run = &run;
    run.PublicKey = PublicKey;
    run.ProgramFolder = GetInstallFolder();
    // Starts each run from the untranslated-by-run Cancel text, so reasons from an earlier run do
    // not pile up.
    mem7Cancel->setPlainText(m_cancelText);
    const update::RunOutcome outcome = run.Run();
    m_run = nullptr;
    QApplication::restoreOverrideCursor();
    Running = false;
    // Keeps the proxy choices the run may have taken from the proxy dialog for the next run.
    Settings.UrlInfo = run.Settings.UrlInfo;
    Files = run.List.Files;
    if (run.UpdatePending && BaseClass)
        BaseClass->UpdatePending = true;
    // A run that failed on its own says why under the page's text; one the user stopped needs no reason.
    // Once the run changed the folder (the sequence recorded, files replaced) the page says what, in
    // place of its "nothing changed".
    if (outcome != update::RunOutcome::Finished && (!run.SequenceRecordedIn.isEmpty() || !run.Replaced.isEmpty())) {
        QStringList lines{text("MSG0078")};
        for (const QString& file : run.SequenceRecordedIn)
            lines << text("MSG0079").arg(file, QString::number(run.List.Sequence));
        lines << run.Replaced;
        if (!run.LastError.isEmpty())
            lines << QString() << run.LastError;
        mem7Cancel->setPlainText(lines.join(u'\n'));
    } else if (!Cancelled && outcome != update::RunOutcome::Finished && !run.LastError.isEmpty())
        mem7Cancel->setPlainText(m_cancelText + QStringLiteral("\n\n") + run.LastError);

    // A cancel wins over any outcome; a finished run fills the final log with every file, and
    // BackToFolder returns to the folder page so the user can choose again.
    if (Cancelled)
        Step = 7;
    else if (outcome == update::RunOutcome::Finished) {
        Step = 6;
        FillLog(sgLog, int(Files.size()) - 1);
    } else if (outcome == update::RunOutcome::BackToFolder) {
        Step = 3;
    } else {
        Step = 7;
    }
    ShowStep(Step);
}

void TFrmUpdate::btnNextClick() {
    // On the finish and cancel pages Next closes the wizard with OK.
    if (Step > 5) {
        EndModalForm(this, platform::mrOk);
        return;
    }
    if (Step == 3) {
        // The checks below run in order, and the first that fails shows its message and stays on
        // the folder page.
        DownloadBase = update::DownloadBase(Settings.UrlInfo.Url);
        while (Folder.size() > 1 && Folder.endsWith(u'/'))
            Folder.chop(1);
        if (!update::IsLocalFixedFolder(Folder)) {
            info(QStringLiteral("MSG0064"), platform::MsgKind::Information, platform::mbOK);
            return;
        }
        if (Settings.UrlInfo.Url.trimmed().isEmpty()) {
            info(QStringLiteral("MSG0063"), platform::MsgKind::Information, platform::mbOK);
            return;
        }
        if (update::IsOffline()) {
            info(QStringLiteral("MSG0065"), platform::MsgKind::Information, platform::mbOK);
            return;
        }
    }
    if (Step < 5) {
        // Step 1 jumps to 3, skipping step 2; from 4, going to 5 starts the run through ShowStep.
        Step += Step == 1 ? 2 : 1;
        ShowStep(Step);
    }
}

void TFrmUpdate::btnBackClick() {
    if (Step < 2)
        return;
    // Mirrors Next: Back from the folder page returns to the welcome page, skipping step 2.
    Step = Step == 3 ? 1 : Step - 1;
    ShowStep(Step);
}

void TFrmUpdate::btnCancelClick() {
    // Nothing changes unless the user answers Yes.
    if (info(QStringLiteral("MSG0061"), platform::MsgKind::Information, platform::mbYes | platform::mbNo) != platform::mrYes)
        return;
    // The run itself sees this through its cancelled hook and stops; RunUpdate then keeps the
    // cancel page because Cancelled is set.
    Cancelled = true;
    if (m_run)
        m_run->Http.abort();   // the request under way ends now, not at its time-out
    Step = 7;
    // Shown at once, even during a run; ShowStep keeps Next off until Running is cleared.
    ShowStep(7);
}

void TFrmUpdate::btnChangeFolderClick() {
    QString chosen = platform::dialogs().chooseFolder(this, btnChangeFolder->text(), Folder);
    // An empty result means the chooser was dismissed, so the current folder stays.
    if (chosen.isEmpty())
        return;
    while (chosen.size() > 1 && chosen.endsWith(u'/'))
        chosen.chop(1);
    Folder = chosen;
    lbl4InstallFolder->setText(Folder);
    btnNext->setEnabled(true);
}

void TFrmUpdate::btnDetailed1Click() {
    // Opens the copy log under the progress bars; btnDetailed2Click closes it again.
    ShowCopyLog = true;
    btnDetailed2->show();
    sgCopyLog->show();
    btnDetailed1->hide();
}

void TFrmUpdate::btnDetailed2Click() {
    ShowCopyLog = false;
    btnDetailed1->show();
    sgCopyLog->hide();
    btnDetailed2->hide();
}
