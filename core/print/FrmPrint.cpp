/*
 * Runs the print dialog: it builds its controls by hand, translates them, and turns the typed
 * header plus the series data already in PrintPara into a report. Each action button first calls
 * CollectPrintHeader, then BuildReport. BuildReport picks either a report registered under the
 * series title or one of three shared layouts, whose fresh instance replaces the previous one in
 * its global. Preview, print and PDF output all use one printer that lives as long as the
 * application, so the user's set-up is kept between prints. A missing picture is reported at most
 * once per showing through m_reportedPictures, which FormShow empties.
 */
#include "core/print/FrmPrint.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/print/DialogChrome.h"
#include "core/print/PreviewPages.h"
#include "core/print/FrmSetSavePath.h"
#include "core/print/HtmlExport.h"
#include "core/print/ReportForms.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "platform/FileReason.h"
#include "platform/Formats.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QScreen>
#include <QPrinter>
#include <QTextCursor>

#include <algorithm>

#include <memory>

// The single dialog, created by PrintDialog and reset to nullptr by the destructor when it points
// at that object.
TFrmPrint* FrmPrint = nullptr;

namespace {

// Message text in the current language; without a language engine the id itself is returned, so a
// message still shows something.
QString messageText(const char* id) {
    return BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QLatin1String(id)) : QLatin1String(id);
}

// The main window's title from the language file, passed to the shared HTML page; empty without a
// language engine.
QString programTitle() {
    return BaseClass && BaseClass->Lan
               ? BaseClass->Lan->GetItemValue(QStringLiteral("FrmMainShell"), QStringLiteral("labMainTitle.Caption"))
               : QString();
}

// Puts a right-aligned caption at x 10 and width 80, and returns the label so that setText can
// follow in one line.
QLabel* captionLabel(QLabel* label, int top) {
    label->setGeometry(10, top, 80, 17);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Series reports by title, one table for the process, made on first use and shared by every dialog
// instance.
QHash<QString, TFrmPrint::SeriesReport>& seriesReports() {
    static QHash<QString, TFrmPrint::SeriesReport> reports;
    return reports;
}

// Lives as long as the application object, so the printer goes before the application does.
class PrinterHolder : public QObject {
public:
    // A4 portrait with zero margins, at the printer's own resolution.
    explicit PrinterHolder(QObject* parent) : QObject(parent), printer(QPrinter::HighResolution) {
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        printer.setFullPage(true);   // the layouts place their own 10 mm margins
    }
    QPrinter printer;
};

// Frees the report held in a layout's global and stores the new one; the cast relies on
// CreateReportDetail returning the type that belongs to that layout.
template <class T>
void replaceGlobal(T*& global, TReportDetail* report) {
    delete global;
    global = static_cast<T*>(report);
}

} // namespace

// The first caller builds the dialog; later callers get the same one until it is destroyed.
TFrmPrint& PrintDialog() {
    if (!FrmPrint)
        FrmPrint = new TFrmPrint();
    return *FrmPrint;
}

// The controls are created and placed at the fixed English layout first. FormCreate runs last,
// once every control exists, because it translates them and then measures the translated texts.
TFrmPrint::TFrmPrint(QWidget* parent) : TFrmShell(QStringLiteral("FrmPrint"), parent, QSize(440, 382)) {
    LabTitle = own(new TLabel(panTop), QStringLiteral("LabTitle"), vkLabel);
    sbClose = own(new TLabel(panTop), QStringLiteral("sbClose"), vkLabel);
    LabHint = own(new TLabel(Panel2), QStringLiteral("LabHint"), vkLabel);
    lblCaption = own(new TLabel(panClient), QStringLiteral("lblCaption"), vkLabel);
    lbluse = own(new TLabel(panClient), QStringLiteral("lbluse"), vkLabel);
    lbldate = own(new TLabel(panClient), QStringLiteral("lbldate"), vkLabel);
    lblbeizhu = own(new TLabel(panClient), QStringLiteral("lblbeizhu"), vkLabel);
    EdtCaption = own(new TEdit(panClient), QStringLiteral("EdtCaption"), vkEdit);
    EdtUser = own(new TEdit(panClient), QStringLiteral("EdtUser"), vkEdit);
    DTDate = own(new QDateEdit(panClient), QStringLiteral("DTDate"), vkDatePicker);
    MemBeizhu = own(new TMemo(panClient), QStringLiteral("MemBeizhu"), vkMemo);
    Bevel1 = own(new QFrame(panClient), QStringLiteral("Bevel1"), vkNone);
    btnexprot = own(new TButton(panClient), QStringLiteral("btnexprot"), vkButton);
    btnprintSet = own(new TButton(panClient), QStringLiteral("btnprintSet"), vkButton);
    tbnSave = own(new TButton(panClient), QStringLiteral("tbnSave"), vkButton);
    btnprint = own(new TButton(panClient), QStringLiteral("btnprint"), vkButton);
    btnclose = own(new TButton(panClient), QStringLiteral("btnclose"), vkButton);

    LabTitle->setText(QStringLiteral("Print"));
    printdialogs::StyleTitle(LabTitle, QPoint(24, 14), 145);
    sbClose->hide();
    printdialogs::StyleHintLine(LabHint, QPoint(5, 6), 400);
    panClient->setColor(QColor(0xC0, 0xC0, 0xC0));

    captionLabel(lblCaption, 33)->setText(QStringLiteral("Title:"));
    captionLabel(lbluse, 57)->setText(QStringLiteral("User:"));
    captionLabel(lbldate, 82)->setText(QStringLiteral("Date:"));
    captionLabel(lblbeizhu, 107)->setText(QStringLiteral("Remarks"));
    lblCaption->setBuddy(EdtCaption);
    lbluse->setBuddy(EdtUser);
    lbldate->setBuddy(DTDate);
    lblbeizhu->setBuddy(MemBeizhu);
    EdtCaption->setGeometry(95, 28, 310, 22);
    EdtUser->setGeometry(96, 53, 310, 22);
    DTDate->setGeometry(96, 79, 310, 22);
    DTDate->setCalendarPopup(true);
    DTDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    MemBeizhu->setGeometry(96, 106, 310, 142);
    MemBeizhu->setTabChangesFocus(true);
    Bevel1->setGeometry(16, 253, 386, 2);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    btnexprot->setGeometry(16, 258, 119, 30);
    btnprintSet->setGeometry(135, 258, 119, 30);
    tbnSave->setGeometry(16, 288, 119, 29);
    btnprint->setGeometry(135, 288, 119, 29);
    btnclose->setGeometry(283, 287, 119, 29);
    btnexprot->setText(QStringLiteral("Export HTML"));
    btnprintSet->setText(QStringLiteral("Printer set-up"));
    tbnSave->setText(QStringLiteral("Preview"));
    btnprint->setText(QStringLiteral("Print"));
    btnclose->setText(QStringLiteral("Close"));

    connect(btnexprot, &QPushButton::clicked, this, &TFrmPrint::btnexprotClick);
    connect(btnprintSet, &QPushButton::clicked, this, &TFrmPrint::btnprintSetClick);
    connect(tbnSave, &QPushButton::clicked, this, &TFrmPrint::tbnSaveClick);
    connect(btnprint, &QPushButton::clicked, this, &TFrmPrint::btnprintClick);
    connect(btnclose, &QPushButton::clicked, this, &TFrmPrint::btncloseClick);
    // Cuts typed or pasted remarks down to MaxRemarks. The flag keeps the setPlainText call from
    // re-entering this handler through textChanged. For example, 310 characters become the first
    // 300, with the cursor at the end.
    connect(MemBeizhu, &QPlainTextEdit::textChanged, this, [this] {
        if (m_trimmingRemarks || MemBeizhu->toPlainText().size() <= MaxRemarks)
            return;
        m_trimmingRemarks = true;
        MemBeizhu->setPlainText(MemBeizhu->toPlainText().left(MaxRemarks));
        MemBeizhu->moveCursor(QTextCursor::End);
        m_trimmingRemarks = false;
    });

    FormCreate();
}

TFrmPrint::~TFrmPrint() {
    if (FrmPrint == this)
        FrmPrint = nullptr;
}

void TFrmPrint::FormCreate() {
    // One hint handler shared by the translated controls and by the edits that borrow their
    // label's hint.
    const MouseMoveHandler hint = [this](QObject* sender) { ShowControlHint(sender); };
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, hint);
    // Runs after translation, since it sizes the layout to the translated texts.
    FitTranslatedTexts();
    printdialogs::CopyLabelHint(lblCaption, EdtCaption, hint);
    printdialogs::CopyLabelHint(lbluse, EdtUser, hint);
    printdialogs::CopyLabelHint(lblbeizhu, MemBeizhu, hint);
    // The date field shows its label's hint.
    setMouseMoveHandler(DTDate, [this](QObject*) { LabHint->setText(hintOf(lbldate)); });
}

// Captions of another language may be longer than the English ones the layout was drawn for: the
// caption column and the buttons take the width their texts need, the fields and the dialog follow.
void TFrmPrint::FitTranslatedTexts() {
    // Left edge of the captions, gap before the fields, left edge of the buttons, and the drawn
    // button width.
    constexpr int kCaptionLeft = 10, kGap = 6, kButtonLeft = 16, kButtonWidth = 119;
    int captionWidth = 80;
    for (QLabel* l : {lblCaption, lbluse, lbldate, lblbeizhu})
        captionWidth = std::max(captionWidth, l->sizeHint().width());
    int buttonWidth = kButtonWidth;
    for (TButton* b : {btnexprot, btnprintSet, tbnSave, btnprint})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    const int closeWidth = std::max(kButtonWidth, btnclose->sizeHint().width());
    // With the English texts all three widths stay at their minimum and nothing moves.
    if (captionWidth == 80 && buttonWidth == kButtonWidth && closeWidth == kButtonWidth)
        return;   // the drawn layout holds them

    const int fieldLeft = kCaptionLeft + captionWidth + kGap;
    // The right edge is the wider of two rows: the 310-pixel fields, or two buttons, their gaps,
    // Close and 4 more. For example, captionWidth 100 gives fieldLeft 116 and 426 for the fields.
    // buttonWidth 150 with closeWidth 119 gives 16+300+12+119+4 = 451, so fieldRight is 451.
    const int fieldRight = std::max(fieldLeft + 310, kButtonLeft + 2 * buttonWidth + 2 * kGap + closeWidth + 4);
    for (QLabel* l : {lblCaption, lbluse, lbldate, lblbeizhu})
        l->setGeometry(kCaptionLeft, l->y(), captionWidth, l->height());
    for (QWidget* w : std::initializer_list<QWidget*>{EdtCaption, EdtUser, DTDate, MemBeizhu})
        w->setGeometry(fieldLeft, w->y(), fieldRight - fieldLeft, w->height());
    Bevel1->setGeometry(kButtonLeft, Bevel1->y(), fieldRight - 4 - kButtonLeft, Bevel1->height());
    btnexprot->setGeometry(kButtonLeft, btnexprot->y(), buttonWidth, btnexprot->height());
    btnprintSet->setGeometry(kButtonLeft + buttonWidth, btnprintSet->y(), buttonWidth, btnprintSet->height());
    tbnSave->setGeometry(kButtonLeft, tbnSave->y(), buttonWidth, tbnSave->height());
    btnprint->setGeometry(kButtonLeft + buttonWidth, btnprint->y(), buttonWidth, btnprint->height());
    btnclose->setGeometry(fieldRight - 4 - closeWidth, btnclose->y(), closeWidth, btnclose->height());
    // The dialog grows by however far fieldRight passes 406, the right edge of the drawn fields,
    // and never shrinks. For example, 451 adds 45 pixels.
    resize(std::max(width(), width() - 406 + fieldRight), height());
}

// FormShow resets the fields before the modal loop and FormCloseQuery empties PrintPara after it,
// whichever button ended it. Without a parent, the active window owns the dialog.
int TFrmPrint::ShowPrintDialog(QWidget* parent) {
    FormShow();
    const int result = ShowModal(parent ? parent : QApplication::activeWindow());
    FormCloseQuery();
    return result;
}

void TFrmPrint::FormShow() {
    // Each showing starts blank, with today's date, and forgets which missing pictures were
    // already reported.
    DTDate->setDate(QDate::currentDate());
    EdtCaption->clear();
    EdtUser->clear();
    MemBeizhu->clear();
    LabHint->clear();
    m_reportedPictures.clear();
    EdtCaption->setFocus();
}

void TFrmPrint::FormCloseQuery() { PrintPara.Clear(); }

// The remarks get CRLF line ends before they are wrapped, and only the remarks caption gets a
// colon appended. The series caption comes from the SeriesTitle the series form put in PrintPara.
void TFrmPrint::CollectPrintHeader() {
    PrintPara.Title = EdtCaption->text().trimmed();
    PrintPara.User = EdtUser->text().trimmed();
    PrintPara.PrintDate = platform::formatShortDate(DTDate->date());
    QString remarks = MemBeizhu->toPlainText().trimmed();
    remarks.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    PrintPara.Remarks = WrapRemarks(remarks);
    PrintPara.TitleCaption = lblCaption->text();
    PrintPara.UserCaption = lbluse->text();
    PrintPara.DateCaption = lbldate->text();
    PrintPara.RemarksCaption = lblbeizhu->text() + QLatin1Char(':');
    PrintPara.FontName = BaseClass && BaseClass->Lan ? BaseClass->Lan->fontName() : QString();
    PrintPara.SeriesCaption = SeriesTitleInWords(PrintPara.SeriesTitle, messageText("MSGSeriesTitle"));
}

void TFrmPrint::ShowControlHint(QObject* sender) { LabHint->setText(hintOf(sender)); }

void TFrmPrint::CloseButtonMouseMove(QObject*) { LabHint->setText(hintOf(sbClose)); }

// The QPointer becomes null once the holder is destroyed with the application object, so a later
// call makes a new holder instead of using a freed printer.
QPrinter& TFrmPrint::SessionPrinter() {
    static QPointer<PrinterHolder> holder;
    if (!holder)
        holder = new PrinterHolder(QCoreApplication::instance());
    // Named afresh each time: the language may have changed since the last print.
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    holder->printer.setDocName(MessageTextOrBuiltIn(lan, QStringLiteral("MSGReportFileName")));
    return holder->printer;
}

// An entry with neither a report nor a page removes the series, so registering an empty
// SeriesReport unregisters it.
void TFrmPrint::RegisterSeriesReport(const QString& seriesTitle, const SeriesReport& report) {
    if (report.Report || report.Page)
        seriesReports().insert(seriesTitle, report);
    else
        seriesReports().remove(seriesTitle);
}

// Looks up PrintPara.SeriesTitle; the returned pointer points into the shared table and holds only
// until that table changes.
const TFrmPrint::SeriesReport* TFrmPrint::seriesReport() const {
    const auto it = seriesReports().constFind(PrintPara.SeriesTitle);
    return it == seriesReports().constEnd() ? nullptr : &it.value();
}

// There are three cases. Outside set-up, a registered report is asked for and filled, and nullptr
// from it stops everything. Set-up for a registered series uses layout 1. Otherwise the layout
// follows the series title and language. A layout report is created anew on every call.
TReportForm* TFrmPrint::BuildReport(bool forSetup) {
    TReportForm* report = nullptr;
    const SeriesReport* own = forSetup ? nullptr : seriesReport();
    // A series that registered only a Page builder falls through to the shared layouts here.
    if (own && own->Report) {
        report = own->Report();
        if (!report)
            return nullptr;
        report->FillReport(PrintPara);
    } else {
        const TReportLayout layout =
            forSetup && seriesReport() ? TReportLayout::Layout1
                                       : ChooseReportLayout(PrintPara.SeriesTitle, BaseClass ? BaseClass->Language : QString());
        TReportDetail* detail = CreateReportDetail(layout);
        switch (layout) {
        case TReportLayout::Layout1: replaceGlobal(Frmpringdetael, detail); break;
        case TReportLayout::Layout2: replaceGlobal(Frmpringdetael2, detail); break;
        case TReportLayout::Layout3: replaceGlobal(Frmpringdetael3, detail); break;
        }
        detail->FillReport(PrintPara);
        report = detail;
    }
    // A missing picture does not stop the report.
    if (report->PictureMissing)
        reportMissingPicture();
    return report;
}

// Keyed by the picture's path; an empty key is never reported.
void TFrmPrint::reportMissingPicture() {
    // Once per showing: preview, print and export of one record would otherwise each say it.
    if (PrintPara.PictureKey.isEmpty() || m_reportedPictures.contains(PrintPara.PictureKey))
        return;
    m_reportedPictures.insert(PrintPara.PictureKey);
    showMessage(messageText("MSGPictureMissing") + QDir::toNativeSeparators(PrintPara.PictureKey));
}

void TFrmPrint::showMessage(const QString& text) {
    ShowLangMessageDlg(text, messageText("INFORMATION"), platform::MsgKind::Warning, platform::mbOK, DlgButtonTexts, 1,
                       true, window());
}

void TFrmPrint::previewReport(TReportForm& report) {
    // The preview uses the session printer, so choices made in the preview carry over to later
    // prints.
    QPrintPreviewDialog preview(&SessionPrinter(), window());
    preview.setObjectName(QStringLiteral("PrintPreview"));
    printdialogs::PreparePreview(preview, PrintPara.ShownSeriesTitle());
    // A window manager may ignore the maximised state of a window not yet shown, and the preview's
    // own size hint shows no page: it opens at most of the screen, a whole page in view.
    if (const QScreen* screen = window()->screen()) {
        const QRect area = screen->availableGeometry();
        // Nine tenths of the available area, centred; for example, 1920x1040 gives a 1728x936
        // window.
        QRect placed(QPoint(), area.size() * 0.9);
        placed.moveCenter(area.center());
        preview.setGeometry(placed);
    }
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
        widget->fitInView();
    // Qt asks for the pages both to show them (on its own preview engine) and to print them; a print
    // to a PDF file goes the print dialog's way, so Qt never writes into the file itself.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this, &report](QPrinter* printer) {
        const QPaintEngine* engine = printer->paintEngine();
        if (printer->outputFormat() == QPrinter::PdfFormat && engine && engine->type() != QPaintEngine::Picture)
            writePdfFile(report, *printer);
        else
            PrintReport(report.QuickRMain, *printer);
    });
    // Blocks until the preview closes. The lambda's reference to report is used only while the
    // dialog lives, and the connection ends with the dialog.
    platform::dialogs().exec(&preview);
}

void TFrmPrint::printReport(TReportForm& report) {
    QPrinter& printer = SessionPrinter();
    // Without a printer installed Qt falls back to PDF output with no file to write to.
    const bool noOutput = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().isEmpty()
                                                                        : !printer.isValid();
    if (noOutput) {
        showMessage(messageText("MSGNoPrinter"));
        return;
    }
    // A PDF target is written whole through writePdfFile instead of being painted page by page.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        writePdfFile(report, printer);
        return;
    }
    if (!PrintReport(report.QuickRMain, printer))
        showMessage(messageText("MSGPrintFailed"));
}

// A PDF file is made in memory and replaces the old one in one step, as every file the program
// writes: printing into it directly would empty it first and leave a part of a page when cut short.
void TFrmPrint::writePdfFile(const TReportForm& report, const QPrinter& printer) {
    // Page size and orientation come from the printer, with zero margins to match the full-page
    // set-up.
    const QString file = printer.outputFileName();
    QString error;
    if (!WriteReportPdf(report.QuickRMain, file, &error,
                        QPageLayout(printer.pageLayout().pageSize(), printer.pageLayout().orientation(), QMarginsF())))
        showMessage(messageText("MSGPrintFailed") + QLatin1Char('\n') +
                    platform::FileReason(QDir::toNativeSeparators(file), error));
}

// For the button labelled Preview: collects the header, builds the report and shows it. A
// registered series that returns no report shows nothing.
void TFrmPrint::tbnSaveClick() {
    CollectPrintHeader();
    if (TReportForm* report = BuildReport())
        previewReport(*report);
}

// A registered series report is previewed instead of printed, and the user prints from the
// preview; the shared layouts go straight to the printer.
void TFrmPrint::btnprintClick() {
    CollectPrintHeader();
    TReportForm* report = BuildReport();
    if (!report)
        return;
    const SeriesReport* own = seriesReport();
    if (own && own->Report)
        previewReport(*report);
    else
        printReport(*report);
}

// Builds the report for set-up first, which uses layout 1 for a registered series. Changes made in
// the dialog stay on the session printer for later prints and previews.
void TFrmPrint::btnprintSetClick() {
    CollectPrintHeader();
    BuildReport(true);
    QPrintDialog dialog(&SessionPrinter(), window());
    dialog.setObjectName(QStringLiteral("PrinterSetup"));
    platform::dialogs().exec(&dialog);
}

// The folder dialog is made once and reused; cancelling it ends the export with nothing written.
void TFrmPrint::btnexprotClick() {
    if (!frmSetSavePath)
        frmSetSavePath = new TfrmSetSavePath();
    if (!frmSetSavePath->Execute(window()))
        return;
    // The fields as they are now: they may have changed while the folder was being chosen.
    CollectPrintHeader();
    const QString pageName = frmSetSavePath->PageName();
    const SeriesReport* own = seriesReport();
    // A series' own Page builder takes precedence over the shared HTML page.
    const QStringList lines =
        own && own->Page ? own->Page(PrintPara, pageName) : BuildHtmlPage(PrintPara, programTitle(), pageName);
    const THtmlExportResult result =
        ExportHtmlPage(lines, PrintPara.PictureKey, frmSetSavePath->TargetFolder(), pageName);
    // A failed page write stops here and names the page file; problems with the picture are told
    // only after the page has been written.
    if (!result.PageWritten) {
        showMessage(messageText("MSGExportFailed") + QDir::toNativeSeparators(result.PageFile) + QStringLiteral("\n") +
                    result.Error);
        return;
    }
    switch (result.Picture) {
    case TPictureCopy::Copied: break;
    // A missing picture goes through the once-per-showing report, as in preview and print.
    case TPictureCopy::Missing: reportMissingPicture(); break;
    case TPictureCopy::WriteFailed:
        showMessage(messageText("MSGExportPictureFailed") + result.Error);
        break;
    }
}

// Ends the modal loop with cancel; ShowPrintDialog then empties PrintPara.
void TFrmPrint::btncloseClick() { EndModalForm(this, platform::mrCancel); }
