#pragma once
// The print dialog every series form prints through. The form fills the series part of PrintPara
// and calls ShowPrintDialog(); the user types a title, a name, a date and remarks, and previews,
// prints, sets up the printer or exports the page as HTML. The report layout follows the record's
// series title (and, for RV4E, the language). Closing the dialog empties the record.
#include "core/dialogs/FrmShell.h"
#include "core/print/PrintPara.h"

#include <QSet>
#include <QStringList>
#include <functional>

class QDateEdit;
class QFrame;
class QPrinter;
class TButton;
class TEdit;
class TLabel;
class TMemo;
class TReportForm;

class TFrmPrint : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmPrint(QWidget* parent = nullptr);
    ~TFrmPrint() override;

    TLabel* LabTitle = nullptr;
    TLabel* sbClose = nullptr;   // hidden; carries the close-button hint
    TLabel* LabHint = nullptr;
    TLabel* lblCaption = nullptr;
    TLabel* lbluse = nullptr;
    TLabel* lbldate = nullptr;
    TLabel* lblbeizhu = nullptr;
    TEdit* EdtCaption = nullptr;
    TEdit* EdtUser = nullptr;
    QDateEdit* DTDate = nullptr;
    TMemo* MemBeizhu = nullptr;   // at most MaxRemarks characters
    QFrame* Bevel1 = nullptr;
    TButton* btnexprot = nullptr;     // HTML export
    TButton* btnprintSet = nullptr;   // printer set-up
    TButton* tbnSave = nullptr;       // preview
    TButton* btnprint = nullptr;
    TButton* btnclose = nullptr;

    static constexpr int MaxRemarks = 300;

    TPrintPara PrintPara;

    // Shows the dialog modally with empty header fields and today's date; the record is emptied
    // when it closes, whichever way.
    int ShowPrintDialog(QWidget* parent = nullptr);

    // Fields 1 to 8 of the record from the dialog's controls.
    void CollectPrintHeader();

    void FormShow();
    void FormCloseQuery();
    void tbnSaveClick();
    void btnprintClick();
    void btnprintSetClick();
    void btnexprotClick();
    void btncloseClick();
    void ShowControlHint(QObject* sender);
    void CloseButtonMouseMove(QObject* sender) override;

    // The printer of the session: what the user chooses in the set-up holds until the program ends.
    // A4, full page. Its document name, which Qt's print dialog offers as the PDF file's name and a
    // print queue shows as the job's, is the language's (MSGReportFileName).
    static QPrinter& SessionPrinter();

    // A series whose report and page differ from the shared layouts registers them under its series
    // title. Its report is previewed also on Print (the user prints from the preview); the printer
    // set-up uses layout 1.
    struct SeriesReport {
        std::function<TReportForm*()> Report;   // the series' filled report (not owned)
        std::function<QStringList(const TPrintPara&, const QString& pageName)> Page;
    };
    static void RegisterSeriesReport(const QString& seriesTitle, const SeriesReport& report);

    // Fills the report of the record's series (a new layout report, kept in its global, or the
    // series' own); nullptr when a registered series has no report. Says once per showing that the
    // picture is missing.
    TReportForm* BuildReport(bool forSetup = false);

private:
    void FormCreate();
    void FitTranslatedTexts();
    void previewReport(TReportForm& report);
    void printReport(TReportForm& report);
    // The report written to the printer's PDF output file; a failure is told.
    void writePdfFile(const TReportForm& report, const QPrinter& printer);
    void showMessage(const QString& text);
    void reportMissingPicture();
    const SeriesReport* seriesReport() const;

    QSet<QString> m_reportedPictures;   // missing pictures already reported in this showing
    bool m_trimmingRemarks = false;
};

// Made by the first print; freed (and set to nullptr) by the main window with the series forms.
extern TFrmPrint* FrmPrint;

// The print dialog, made when there is none yet.
TFrmPrint& PrintDialog();
