// The print dialog and the export-folder dialog: the header the dialog adds, the lifecycle of a
// showing, preview, printer set-up and print through the dialog service, the missing picture, a
// series with a report of its own, and the HTML export with its checks.
#include "core/BaseClass.h"
#include "core/XMLLan.h"
#include "core/print/FrmPrint.h"
#include "core/print/FrmSetSavePath.h"
#include "core/print/HtmlExport.h"
#include "core/print/ReportForms.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include "fixtures/print/KtnPrintPara.h"
#include "fixtures/print/PrintTestSupport.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTreeView>
#include <QFileSystemModel>
#include <QWindow>
#include "core/widgets/SkinButton.h"
#include "support/BusCensus.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/QueuedActions.h"
#include "support/SaidFocused.h"
#include "support/UnnamedStops.h"
#include "support/UseLanguage.h"
#include "support/WindowKeys.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// The series part of the KTN record, as the form writes it before showing the dialog.
void fillSeriesPart(TPrintPara& p) {
    const TPrintPara k = KtnPrintPara();
    p.PictureCaption = k.PictureCaption;
    p.InputCaption = k.InputCaption;
    p.ResultCaption = k.ResultCaption;
    p.SeriesTitle = k.SeriesTitle;
    p.PictureKey = k.PictureKey;
    p.MountingText = k.MountingText;
    p.Inputs = k.Inputs;
    p.ResultNames = k.ResultNames;
    p.Results = k.Results;
}

int countMessages(const ScriptedDialogService& script, const QString& prefix) {
    int n = 0;
    for (const MessageRequest& m : script.messages())
        n += m.text.startsWith(prefix) ? 1 : 0;
    return n;
}

int countExecs(const ScriptedDialogService& script, const QString& name) {
    int n = 0;
    for (const auto& call : script.calls())
        n += call.kind == ScriptedDialogService::Call::Exec && call.dialogName == name ? 1 : 0;
    return n;
}

// The page size a PDF file's first page declares (its MediaBox, in points); empty when it has none.
QSizeF PdfPageSize(const QByteArray& pdf) {
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return {};
    return {m.captured(3).toDouble() - m.captured(1).toDouble(), m.captured(4).toDouble() - m.captured(2).toDouble()};
}

class PrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.isValid() && target.isValid());
        ASSERT_TRUE(printtest::PrepareProgramFolder(program.path()));
        dialog = &PrintDialog();
        fillSeriesPart(dialog->PrintPara);
        dialog->FormShow();
    }
    void TearDown() override {
        delete FrmPrint;
        delete frmSetSavePath;
        TFrmPrint::SessionPrinter().setOutputFileName(QString());
        FreeReportForms();
    }

    // Answers the export-folder dialog: a sub-folder of the target and a page name, then OK.
    int chooseExport(const QString& folder, const QString& page) {
        frmSetSavePath->SelectFolder(target.path());
        frmSetSavePath->ediDir->setText(folder);
        frmSetSavePath->ediFileName->setText(page);
        frmSetSavePath->btnOk->click();
        return int(mrOk);
    }

    QTemporaryDir program;
    QTemporaryDir target;
    ScriptedDialogService script;
    TFrmPrint* dialog = nullptr;
};

} // namespace

TEST_F(PrintDialogTest, HeaderComesFromTheControlsTrimmedAndWrapped) {
    dialog->EdtCaption->setText(QStringLiteral("  Line 3  "));
    dialog->EdtUser->setText(QStringLiteral(" J. Smith "));
    dialog->DTDate->setDate(QDate(2026, 5, 4));
    dialog->MemBeizhu->setPlainText(QStringLiteral("  ab\n") + QString(60, QLatin1Char('c')) + QStringLiteral("  "));
    dialog->CollectPrintHeader();
    const TPrintPara& p = dialog->PrintPara;
    EXPECT_EQ(p.Title, QStringLiteral("Line 3"));
    EXPECT_EQ(p.User, QStringLiteral("J. Smith"));
    EXPECT_EQ(p.PrintDate, QStringLiteral("2026-05-04"));
    EXPECT_EQ(p.Remarks, QStringLiteral("ab\r\n") + QString(50, QLatin1Char('c')) + QStringLiteral("\r\n") +
                             QString(10, QLatin1Char('c')));
    EXPECT_EQ(p.TitleCaption, dialog->lblCaption->text());
    EXPECT_EQ(p.DateCaption, dialog->lbldate->text());
    EXPECT_EQ(p.RemarksCaption, dialog->lblbeizhu->text() + QLatin1Char(':'));
    EXPECT_EQ(p.SeriesTitle, QStringLiteral("KTN Series"));   // the series part stays

    dialog->MemBeizhu->setPlainText(QStringLiteral("   \n  "));
    dialog->CollectPrintHeader();
    EXPECT_TRUE(dialog->PrintPara.Remarks.isEmpty());

    dialog->MemBeizhu->setPlainText(QString(TFrmPrint::MaxRemarks + 40, QLatin1Char('r')));
    EXPECT_EQ(dialog->MemBeizhu->toPlainText().size(), TFrmPrint::MaxRemarks);
}

TEST_F(PrintDialogTest, EachShowingStartsEmptyAndClosingEmptiesTheRecord) {
    int showings = 0;
    const auto typeAndClose = [&](QDialog*) {
        ++showings;
        EXPECT_TRUE(dialog->EdtCaption->text().isEmpty());
        EXPECT_TRUE(dialog->EdtUser->text().isEmpty());
        EXPECT_TRUE(dialog->MemBeizhu->toPlainText().isEmpty());
        EXPECT_EQ(dialog->DTDate->date(), QDate::currentDate());
        EXPECT_EQ(dialog->PrintPara.SeriesTitle, QStringLiteral("KTN Series"));
        dialog->EdtCaption->setText(QStringLiteral("typed"));
        dialog->EdtUser->setText(QStringLiteral("someone"));
        dialog->MemBeizhu->setPlainText(QStringLiteral("remark"));
        dialog->DTDate->setDate(QDate(2001, 1, 1));
        dialog->btnclose->click();
        return int(mrCancel);
    };
    script.answerExec(typeAndClose);
    script.answerExec(typeAndClose);

    dialog->ShowPrintDialog();
    EXPECT_TRUE(dialog->PrintPara.SeriesTitle.isEmpty());
    EXPECT_TRUE(dialog->PrintPara.Inputs.isEmpty());
    EXPECT_TRUE(dialog->PrintPara.Results.isEmpty());
    EXPECT_TRUE(dialog->PrintPara.ResultNames.Name.isEmpty());

    fillSeriesPart(dialog->PrintPara);
    dialog->ShowPrintDialog();
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(countExecs(script, QStringLiteral("FrmPrint")), 2);
}

TEST_F(PrintDialogTest, PreviewPaintsTheLayoutTheSeriesTitleChooses) {
    struct Case {
        const char* title;
        TReportDetail* (*global)();
    };
    const Case cases[] = {
        {"KTN Series", [] { return static_cast<TReportDetail*>(Frmpringdetael); }},
        {"KTE-Z Series", [] { return static_cast<TReportDetail*>(Frmpringdetael2); }},
        {"RV4E/RV4E-Z Series", [] { return static_cast<TReportDetail*>(Frmpringdetael); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dialog->PrintPara.SeriesTitle = QLatin1String(c.title);
        dialog->EdtCaption->setText(QStringLiteral("Preview title"));
        int pages = -1;
        script.answerExec([&](QDialog* d) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(d);
            EXPECT_NE(preview, nullptr);
            if (auto* widget = d->findChild<QPrintPreviewWidget*>()) {
                widget->updatePreview();
                pages = widget->pageCount();
            }
            return 0;
        });
        dialog->tbnSave->click();
        EXPECT_EQ(pages, 1);
        TReportDetail* report = c.global();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->QuickRMain.item(QStringLiteral("QRLabel2"))->text, QStringLiteral("Preview title"));
        EXPECT_EQ(report->QuickRMain.item(QStringLiteral("QRLabSeriesName"))->text, QLatin1String(c.title));
    }
    EXPECT_EQ(countExecs(script, QStringLiteral("PrintPreview")), 3);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(PrintDialogTest, PrinterSetUpHoldsForTheRestOfTheSession) {
    if (printtest::PdfToText().isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = target.filePath(QStringLiteral("report.pdf"));
    script.answerExec([&](QDialog* d) {
        auto* setup = qobject_cast<QPrintDialog*>(d);
        EXPECT_NE(setup, nullptr);
        if (setup) {
            setup->printer()->setOutputFormat(QPrinter::PdfFormat);
            setup->printer()->setOutputFileName(pdf);
        }
        return int(QDialog::Accepted);
    });
    dialog->btnprintSet->click();
    EXPECT_EQ(countExecs(script, QStringLiteral("PrinterSetup")), 1);
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "set-up prints nothing";

    // A dialog built anew (as after the settings dialog) prints where the set-up said.
    delete FrmPrint;
    dialog = &PrintDialog();
    fillSeriesPart(dialog->PrintPara);
    dialog->FormShow();
    dialog->EdtCaption->setText(QStringLiteral("Printed title"));
    dialog->btnprint->click();
    EXPECT_TRUE(script.messages().empty());
    const QString text = printtest::PdfText(pdf);
    EXPECT_TRUE(text.contains(QLatin1String("Printed title")));
    EXPECT_TRUE(text.contains(QLatin1String("KTN Series")));
}

// Printing to a PDF file that exists, replacing it: a print cut short part-way (the disk full after
// a few kilobytes of the page) leaves the old file byte for byte and no temporary file beside it,
// and says so with the file and the reason; a print that completes replaces the file whole.
TEST_F(PrintDialogTest, APrintToAPdfFileCutShortLeavesTheOldFile) {
    const QString pdf = target.filePath(QStringLiteral("report.pdf"));
    const QByteArray old = QByteArray("%PDF-1.4 the report printed yesterday\n").repeated(20);
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    script.answerExec([&](QDialog* d) { return printtest::PrintToPdfFile(d, pdf); });
    QTest::mouseClick(dialog->btnprintSet, Qt::LeftButton);
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        QTest::mouseClick(dialog->btnprint, Qt::LeftButton);
    }
    EXPECT_EQ(testsupport::FileBytes(pdf), old);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    ASSERT_EQ(script.messages().size(), 1u);
    const QString told = script.messages().front().text;
    EXPECT_TRUE(told.startsWith(QLatin1String("MSGPrintFailed\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(pdf)) << told.toStdString();

    script.clear();
    QTest::mouseClick(dialog->btnprint, Qt::LeftButton);
    EXPECT_TRUE(script.messages().empty());
    const QByteArray printed = testsupport::FileBytes(pdf);
    EXPECT_TRUE(printed.startsWith("%PDF-") && printed.trimmed().endsWith("%%EOF")) << printed.left(40).constData();
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
}

// A print to a PDF file comes out on the page the printer set-up chose: landscape when it was set to
// landscape, portrait when set back.
TEST_F(PrintDialogTest, APrintToAPdfFileTakesTheSetUpsOrientation) {
    const QString pdf = target.filePath(QStringLiteral("report.pdf"));
    const auto portraitAgain =
        qScopeGuard([] { TFrmPrint::SessionPrinter().setPageOrientation(QPageLayout::Portrait); });
    for (const QPageLayout::Orientation orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        const bool landscape = orientation == QPageLayout::Landscape;
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        script.clear();
        script.answerExec([&](QDialog* d) {
            if (auto* setup = qobject_cast<QPrintDialog*>(d))
                setup->printer()->setPageOrientation(orientation);
            return printtest::PrintToPdfFile(d, pdf);
        });
        QTest::mouseClick(dialog->btnprintSet, Qt::LeftButton);
        ASSERT_EQ(countExecs(script, QStringLiteral("PrinterSetup")), 1);
        QTest::mouseClick(dialog->btnprint, Qt::LeftButton);
        EXPECT_TRUE(script.messages().empty());
        const QSizeF page = PdfPageSize(testsupport::FileBytes(pdf));
        ASSERT_FALSE(page.isEmpty()) << "no page size in the file";
        EXPECT_EQ(page.width() > page.height(), landscape) << page.width() << " x " << page.height();
    }
}

TEST_F(PrintDialogTest, PrintWithoutAPrinterSaysSo) {
    QPrinter& printer = TFrmPrint::SessionPrinter();
    printer.setOutputFileName(QString());
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.isValid())
        GTEST_SKIP() << "this machine has a printer";
    dialog->btnprint->click();
    EXPECT_EQ(countMessages(script, QStringLiteral("MSGNoPrinter")), 1);
}

TEST_F(PrintDialogTest, MissingPictureIsReportedOncePerShowingAndDoesNotStopTheReport) {
    dialog->PrintPara.PictureKey = QStringLiteral("KTN/KTN_9");
    script.answerExec([](QDialog*) { return 0; });
    script.answerExec([](QDialog*) { return int(QDialog::Rejected); });
    dialog->tbnSave->click();
    dialog->btnprintSet->click();
    EXPECT_EQ(countExecs(script, QStringLiteral("PrintPreview")), 1);
    EXPECT_EQ(countMessages(script, QStringLiteral("MSGPictureMissing")), 1);
    ASSERT_NE(Frmpringdetael, nullptr);
    EXPECT_TRUE(Frmpringdetael->PictureMissing);

    dialog->FormShow();   // the next showing
    script.answerExec([](QDialog*) { return 0; });
    dialog->tbnSave->click();
    EXPECT_EQ(countMessages(script, QStringLiteral("MSGPictureMissing")), 2);
}

namespace {
class OwnReport : public TReportForm {
public:
    void FillReport(const TPrintPara& para) override {
        ++fills;
        QuickRMain.clear();
        QuickRMain.add(TReportItemKind::Label, QStringLiteral("Title"), QRectF(40, 40, 300, 20)).text = para.Title;
    }
    int fills = 0;
};
} // namespace

TEST_F(PrintDialogTest, ASeriesWithItsOwnReportIsPreviewedOnPrintAndExportsItsOwnPage) {
    OwnReport own;
    TFrmPrint::RegisterSeriesReport(QStringLiteral("OWN Series"),
                                    {[&own] { return &own; },
                                     [](const TPrintPara& p, const QString& name) {
                                         return QStringList{QStringLiteral("own page ") + p.Title + QLatin1Char(' ') + name};
                                     }});
    dialog->PrintPara.SeriesTitle = QStringLiteral("OWN Series");
    dialog->EdtCaption->setText(QStringLiteral("T"));

    script.answerExec([](QDialog*) { return 0; });
    dialog->btnprint->click();
    EXPECT_EQ(countExecs(script, QStringLiteral("PrintPreview")), 1);
    EXPECT_EQ(own.fills, 1);

    // The printer set-up is opened for a layout-1 report of the record.
    script.answerExec([](QDialog*) { return int(QDialog::Rejected); });
    dialog->btnprintSet->click();
    ASSERT_NE(Frmpringdetael, nullptr);
    EXPECT_EQ(Frmpringdetael->QuickRMain.item(QStringLiteral("QRLabSeriesName"))->text, QStringLiteral("OWN Series"));
    EXPECT_EQ(own.fills, 1);

    script.answerExec([&](QDialog*) { return chooseExport(QStringLiteral("Own"), QStringLiteral("page")); });
    dialog->btnexprot->click();
    QFile page(target.filePath(QStringLiteral("Own/page.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), QByteArray("own page T page\r\n"));

    TFrmPrint::RegisterSeriesReport(QStringLiteral("OWN Series"), {});
}

TEST_F(PrintDialogTest, ExportWritesThePageAndPictureIntoTheChosenSubFolder) {
    dialog->EdtCaption->setText(QStringLiteral("A <b> & c"));
    script.answerExec([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmSetSavePath"));
        frmSetSavePath->SelectFolder(target.path());
        EXPECT_EQ(QDir(frmSetSavePath->ediPath->text()), QDir(target.path()));
        frmSetSavePath->ediDir->setText(QStringLiteral("Export"));
        frmSetSavePath->ediFileName->setText(QStringLiteral("  ktn page  "));
        frmSetSavePath->btnOk->click();
        return int(mrOk);
    });
    dialog->btnexprot->click();
    ASSERT_NE(frmSetSavePath, nullptr);
    const QString folder = target.filePath(QStringLiteral("Export"));
    QFile page(folder + QStringLiteral("/ktn page.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("A &lt;b&gt; &amp; c")));
    EXPECT_TRUE(text.contains(QLatin1String("src=\"ktn%20page.bmp\"")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/ktn page.bmp")));
    EXPECT_TRUE(script.messages().empty());

    // Cancelling the next export writes nothing, and the fields are kept.
    QFile::remove(folder + QStringLiteral("/ktn page.html"));
    script.answerExec([&](QDialog*) {
        EXPECT_EQ(frmSetSavePath->ediDir->text(), QStringLiteral("Export"));
        frmSetSavePath->btnCancel->click();
        return int(mrCancel);
    });
    dialog->btnexprot->click();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/ktn page.html")));
}

TEST_F(PrintDialogTest, OpensWithTheFocusInTheTitleSoTypingGoesThere) {
    script.answerExec([&](QDialog* d) {
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        EXPECT_EQ(QApplication::focusWidget(), dialog->EdtCaption);
        for (const char c : {'L', 'i', 'n', 'e'})
            QTest::keyClick(d->windowHandle(), c);
        EXPECT_EQ(dialog->EdtCaption->text(), QStringLiteral("Line"));
        d->hide();
        return int(mrCancel);
    });
    dialog->ShowPrintDialog();
}

TEST_F(PrintDialogTest, PreviewOpensLargeEnoughToReadAPage) {
    script.answerExec([&](QDialog* d) {
        const QRect area = d->screen()->availableGeometry();
        EXPECT_GE(d->width(), area.width() * 2 / 3);
        EXPECT_GE(d->height(), area.height() * 2 / 3);
        EXPECT_TRUE(area.contains(d->geometry()));
        auto* widget = d->findChild<QPrintPreviewWidget*>();
        EXPECT_NE(widget, nullptr);
        if (widget) {
            EXPECT_EQ(widget->zoomMode(), QPrintPreviewWidget::FitInView);
        }
        return 0;
    });
    dialog->tbnSave->click();
    EXPECT_EQ(countExecs(script, QStringLiteral("PrintPreview")), 1);
}

// What the page carries is what the fields hold when it is written, however the text got there.
TEST_F(PrintDialogTest, ExportReadsTheFieldsWhenThePageIsWritten) {
    dialog->show();   // a tool edits only fields on screen
    dialog->EdtCaption->setText(QStringLiteral("typed title"));
    dialog->MemBeizhu->setPlainText(QStringLiteral("typed remark"));
    script.answerExec([&](QDialog*) {
        // An assistive tool replaces both texts while the folder is being chosen.
        QAccessibleInterface* title = QAccessible::queryAccessibleInterface(dialog->EdtCaption);
        EXPECT_NE(title, nullptr);
        if (title)
            title->setText(QAccessible::Value, QStringLiteral("Spoken title"));
        testsupport::RunQueuedActions();   // a line without the focus takes it, then the text
        QAccessibleInterface* remarks = QAccessible::queryAccessibleInterface(dialog->MemBeizhu);
        QAccessibleEditableTextInterface* editable = remarks ? remarks->editableTextInterface() : nullptr;
        EXPECT_NE(editable, nullptr);
        if (editable)
            editable->replaceText(0, int(dialog->MemBeizhu->toPlainText().size()), QStringLiteral("Spoken remark"));
        return chooseExport(QStringLiteral("Export"), QStringLiteral("page"));
    });
    dialog->btnexprot->click();
    QFile page(target.filePath(QStringLiteral("Export/page.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("Spoken title")));
    EXPECT_TRUE(text.contains(QLatin1String("Spoken remark")));
    EXPECT_FALSE(text.contains(QLatin1String("typed")));
    EXPECT_EQ(dialog->PrintPara.Title, QStringLiteral("Spoken title"));
}

TEST_F(PrintDialogTest, TitleBarButtonsOfTheDialogsHaveNames) {
    frmSetSavePath = new TfrmSetSavePath();
    for (TFrmShell* shell : std::initializer_list<TFrmShell*>{dialog, frmSetSavePath}) {
        QAccessibleInterface* close = QAccessible::queryAccessibleInterface(shell->CloseButton);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->role(), QAccessible::Button);
        EXPECT_EQ(close->text(QAccessible::Name), QStringLiteral("Close")) << shell->objectName().toStdString();
    }
}

// The application object the windows take their texts from, for one test.
class ApplicationObject {
public:
    ApplicationObject() { BaseClass = new TBaseClass(); }
    ~ApplicationObject() {
        delete BaseClass;
        BaseClass = nullptr;
    }
    static QString message(const char* id) { return BaseClass->Lan->GetMessageText(QLatin1String(id)); }
    static QString item(const char* form, const char* key) {
        return BaseClass->Lan->GetItemValue(QLatin1String(form), QLatin1String(key));
    }
};

// A screen reader's press on the preview's own tool buttons returns before the dialog each opens
// ("Print" asks where or on what to print, "Page setup" sets the page up), as every press in the
// program's windows does: a dialog run inside the call would keep the screen reader waiting for the
// call's answer while the dialog it should read is up. Each dialog is closed as soon as it is seen,
// after what a reader hears of it is taken: its title and its Cancel button, in the user's language
// (Qt's own catalogue of it), English again once the language changes back.
TEST_F(PrintDialogTest, PressOnThePreviewsToolButtonsReturnsBeforeTheirDialogOpens) {
    struct Words {
        const char* language;
        const char* print;       // the tool button, and the title of the dialog it opens
        const char* pageSetup;   // the tool button
        const char* pageSetupTitle;
        const char* cancel;
    };
    const Words english{"English", "Print", "Page setup", "Page Setup", "Cancel"};
    const Words languages[] = {
        english,
        {"German", "Drucken", "Seite einrichten", "Seite einrichten", "Abbrechen"},
        english,
    };
    for (const Words& words : languages) {
        SCOPED_TRACE(words.language);
        ApplicationObject lan;
        ASSERT_NO_FATAL_FAILURE(testsupport::UseLanguage(program.path(), words.language));
        const QString print = QString::fromUtf8(words.print);
        const QString pageSetup = QString::fromUtf8(words.pageSetup);
        QStringList openedInTheCall, openedAfter;
        QStringList heard;   // each dialog's name, then its Cancel button's
        script.answerExec([&](QDialog* preview) {
            preview->resize(1600, 900);   // every tool button on its bar, none in the bar's overflow
            preview->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
            for (const QString& name : {print, pageSetup}) {
                SCOPED_TRACE(name.toStdString());
                QToolButton* button = nullptr;
                for (QToolButton* b : preview->findChildren<QToolButton*>())
                    if (b->defaultAction() && b->defaultAction()->text() == name)
                        button = b;
                if (!button || !button->isVisible()) {
                    ADD_FAILURE() << "no such tool button shown";
                    continue;
                }
                bool inTheCall = true;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* opened = QApplication::activeModalWidget();
                    if (!opened || opened == preview)
                        return;
                    (inTheCall ? openedInTheCall : openedAfter) << name;
                    heard << testsupport::SpokenName(opened);
                    const auto* buttons = opened->findChild<QDialogButtonBox*>();
                    heard << (buttons ? testsupport::SpokenName(buttons->button(QDialogButtonBox::Cancel))
                                      : QStringLiteral("<no buttons>"));
                    opened->close();
                });
                watch.start();
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
                EXPECT_TRUE(a && a->actionInterface() &&
                            a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
                if (a && a->actionInterface())
                    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                inTheCall = false;
                EXPECT_TRUE(QTest::qWaitFor([&] { return (openedInTheCall + openedAfter).contains(name); }, 5000));
            }
            preview->hide();
            return 0;
        });
        dialog->tbnSave->click();   // the preview
        EXPECT_EQ(countExecs(script, QStringLiteral("PrintPreview")), 1);
        script.clear();
        EXPECT_EQ(openedInTheCall, QStringList());
        EXPECT_EQ(openedAfter, QStringList({print, pageSetup}));
        const QString cancel = QString::fromUtf8(words.cancel);
        EXPECT_EQ(heard, QStringList({print, cancel, QString::fromUtf8(words.pageSetupTitle), cancel}));
    }
}

// Qt's print dialog offers the report's document name as the name of a PDF file printed to: the
// language's, the English one again once the language changes back. On X the dialog shows it in its
// file name field, which is read there; elsewhere Qt leaves the field without it.
TEST_F(PrintDialogTest, TheReportsFileNameOfferedIsInTheUsersLanguage) {
    for (const char* language : {"English", "German", "English"}) {
        SCOPED_TRACE(language);
        ApplicationObject lan;
        ASSERT_NO_FATAL_FAILURE(testsupport::UseLanguage(program.path(), language));
        const QString name = lan.message("MSGReportFileName");
        ASSERT_FALSE(name.isEmpty());
        if (QLatin1String(language) == QLatin1String("German"))
            EXPECT_NE(name, "KVS report");
        QString offered = QStringLiteral("<no print dialog>");
        script.answerExec([&](QDialog* shown) {
            auto* setup = qobject_cast<QPrintDialog*>(shown);
            if (!setup)
                return 0;
            setup->show();
            const auto* field = setup->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                offered = field ? QFileInfo(field->text()).completeBaseName() : QStringLiteral("<no file name field>");
            else
                offered = setup->printer()->docName();
            setup->hide();
            return 0;
        });
        QTest::mouseClick(dialog->btnprintSet, Qt::LeftButton);
        EXPECT_EQ(offered, name);
    }
}

// The preview's words in the user's language: its title and the page's series line (the series in
// the language file's words), its zoom and page number fields (named by the program), its tool
// buttons (Qt's own catalogue), each as shown and as a screen reader reads it; English again once the
// language changes back. Its tool buttons are Tab stops, and Space and Enter press them.
TEST_F(PrintDialogTest, ThePreviewsFieldsAreNamedAndItsToolButtonsWorkedByKeys) {
    struct Words {
        const char* language;
        const char* title;
        const char* landscape;
        const char* portrait;
        const char* zoomIn;
        const char* zoomOut;
        const char* fitWidth;
        const char* pageSetup;
        const char* print;
    };
    const Words english{"English", "KTN Series", "Landscape", "Portrait", "Zoom in", "Zoom out", "Fit width",
                        "Page setup", "Print"};
    const Words languages[] = {
        english,
        {"German", "Baureihe KTN", "Querformat", "Hochformat", "Vergrößern", "Verkleinern", "Breite anpassen",
         "Seite einrichten", "Drucken"},
        english,
    };
    for (const Words& words : languages) {
        SCOPED_TRACE(words.language);
        ApplicationObject lan;
        ASSERT_NO_FATAL_FAILURE(testsupport::UseLanguage(program.path(), words.language));
        script.answerExec([&](QDialog* preview) {
            preview->resize(1600, 900);   // every tool button on its bar
            preview->show();
            preview->activateWindow();   // with no window manager the window asks for the keys itself
            EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
            EXPECT_EQ(testsupport::UnnamedStops(preview), QStringList());
            EXPECT_EQ(preview->windowTitle(), QString::fromUtf8(words.title));
            EXPECT_EQ(testsupport::SpokenName(preview), QString::fromUtf8(words.title));
            auto* zoom = preview->findChild<QComboBox*>();
            EXPECT_TRUE(zoom);
            if (zoom)
                EXPECT_EQ(testsupport::SpokenName(zoom), lan.message("MSGPreviewZoom"));
            for (QLineEdit* line : preview->findChildren<QLineEdit*>())
                if (line->parentWidget() != zoom)
                    EXPECT_EQ(testsupport::SpokenName(line), lan.message("MSGPreviewPage"));
            if (QLatin1String(words.language) == QLatin1String("German"))
                EXPECT_EQ(lan.message("MSGPreviewPage"), QStringLiteral("Seite"));

            // Each tool button shows its word and is read by it.
            const auto button = [&](const char* text) -> QToolButton* {
                for (QToolButton* b : preview->findChildren<QToolButton*>())
                    if (b->defaultAction() && b->defaultAction()->text() == QString::fromUtf8(text))
                        return b;
                return nullptr;
            };
            for (const char* text : {words.landscape, words.portrait, words.zoomIn, words.zoomOut, words.fitWidth,
                                     words.pageSetup, words.print}) {
                QToolButton* b = button(text);
                EXPECT_TRUE(b) << "no tool button " << text;
                if (b)
                    EXPECT_EQ(testsupport::SpokenName(b), QString::fromUtf8(text));
            }

            // Tab reaches the tool buttons; Space and Enter press the one it reached.
            QToolButton* landscape = button(words.landscape);
            QToolButton* portrait = button(words.portrait);
            if (!landscape || !portrait)
                return 0;
            // Around the Tab chain once.
            QSet<QWidget*> reached;
            for (int i = 0; i < 80; ++i) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : preview, Qt::Key_Tab);
                if (reached.contains(QApplication::focusWidget()))
                    break;
                reached << QApplication::focusWidget();
            }
            EXPECT_TRUE(reached.contains(landscape));
            EXPECT_TRUE(reached.contains(portrait));
            EXPECT_TRUE(reached.contains(button(words.zoomIn)));
            EXPECT_TRUE(reached.contains(button(words.print)));
            landscape->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() == landscape) {
                QTest::keyClick(landscape, Qt::Key_Space);
                EXPECT_TRUE(landscape->defaultAction()->isChecked());
                portrait->setFocus(Qt::TabFocusReason);
                QTest::keyClick(portrait, Qt::Key_Return);
                EXPECT_TRUE(portrait->defaultAction()->isChecked());
            }
            preview->hide();
            return 0;
        });
        dialog->tbnSave->click();   // the preview
        // The page names the series as the title does; the record keeps the English title.
        EXPECT_EQ(Frmpringdetael->QuickRMain.item(QStringLiteral("QRLabSeriesName"))->text,
                  QString::fromUtf8(words.title));
        EXPECT_EQ(dialog->PrintPara.SeriesTitle, QStringLiteral("KTN Series"));
    }
}

// Every call a client of the accessibility bus can make, sent raw over the bus to every kind of
// object of the print dialog and of Qt's print preview (its tool bars, page view, zoom list and page
// field): each answered, nothing a hand could not change changed.
TEST_F(PrintDialogTest, ThePrintDialogAndItsPreviewAnswerEveryCallOverTheBus) {
    testsupport::BusClient client;
    REQUIRE_BUS(client);
    QWidget* print = dialog->window();
    print->show();
    print->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(print));
    testsupport::ExpectEveryBusCallAnsweredAndNothingChanged(client, print);
    bool previewed = false;
    script.answerExec([&](QDialog* preview) {
        preview->resize(1600, 900);
        preview->show();
        preview->activateWindow();   // with no window manager the window asks for the keys itself
        EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
        testsupport::ExpectEveryBusCallAnsweredAndNothingChanged(client, preview);
        previewed = true;
        preview->hide();
        return 0;
    });
    dialog->tbnSave->click();   // the preview
    EXPECT_TRUE(previewed);
}

// In the print dialog, its preview and the export form (its folders a tree), only the control with
// the keys says it is focused, and of the folder tree with the keys its current folder: the keys
// moved by Tab round each window, and by the arrow keys in the tree.
TEST_F(PrintDialogTest, OnlyTheControlWithTheKeysSaysItIsFocused) {
    const auto tabRound = [](QWidget* window, const char* what) {
        for (int i = 0; i < 14; ++i) {
            testsupport::PressKey(Qt::Key_Tab);
            testsupport::ExpectOnlyTheKeysSayFocused(window, std::string(what) + ", Tab " + std::to_string(i + 1));
        }
    };
    QWidget* print = dialog->window();
    print->show();
    ASSERT_TRUE(testsupport::Activate(*print));
    dialog->EdtCaption->setFocus(Qt::TabFocusReason);
    tabRound(print, "print dialog");
    bool previewed = false;
    script.answerExec([&](QDialog* preview) {
        preview->resize(1600, 900);
        preview->show();
        EXPECT_TRUE(testsupport::Activate(*preview));
        tabRound(preview, "preview");
        previewed = true;
        preview->hide();
        return 0;
    });
    dialog->tbnSave->click();   // the preview
    EXPECT_TRUE(previewed);
    bool exported = false;
    script.answerExec([&](QDialog* d) {
        d->show();
        EXPECT_TRUE(testsupport::Activate(*d));
        frmSetSavePath->SelectFolder(target.path());
        QTreeView* folders = frmSetSavePath->tvPath;
        folders->setFocus(Qt::TabFocusReason);
        testsupport::ExpectOnlyTheKeysSayFocused(d, "the folders");
        testsupport::PressKey(Qt::Key_Up);
        testsupport::ExpectOnlyTheKeysSayFocused(d, "Up in the folders");
        tabRound(d, "export form");
        exported = true;
        d->hide();
        return int(mrCancel);
    });
    ASSERT_TRUE(testsupport::Activate(*print));
    dialog->btnexprot->click();
    EXPECT_TRUE(exported);
}

// The export form: the chosen folder's path is named, in the user's language, as every field, list
// and button it shows.
// Runs `body` with the program in English, then in German, the export form made again in each.
void InEnglishAndGermanWithANewExportForm(const QString& program,
                                           const std::function<void(const ApplicationObject&)>& body) {
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        ApplicationObject lan;
        ASSERT_NO_FATAL_FAILURE(testsupport::UseLanguage(program, language));
        delete frmSetSavePath;
        frmSetSavePath = nullptr;
        body(lan);
    }
}

TEST_F(PrintDialogTest, TheExportFormsFieldsAreNamedInTheUsersLanguage) {
    InEnglishAndGermanWithANewExportForm(program.path(), [&](const ApplicationObject& lan) {
        script.answerExec([&](QDialog* d) {
            d->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            frmSetSavePath->SelectFolder(target.path());
            EXPECT_EQ(testsupport::UnnamedStops(d), QStringList());
            EXPECT_EQ(testsupport::SpokenName(frmSetSavePath->ediPath),
                      lan.item("frmSetSavePath", "ediPath.AccessibleName"));
            EXPECT_EQ(testsupport::SpokenName(frmSetSavePath->ediDir), lan.item("frmSetSavePath", "Label1.Caption"));
            EXPECT_EQ(testsupport::SpokenName(frmSetSavePath->ediFileName),
                      lan.item("frmSetSavePath", "Label2.Caption"));

            d->hide();
            return int(mrCancel);
        });
        dialog->btnexprot->click();
    });
}

// What a screen reader finds walking a control's accessible parents up to its window: the names of
// the dialogs among them, and each object by the id a reader knows it by.
struct Above {
    QStringList dialogs;
    QList<QAccessible::Id> chain;   // from the control up
};
Above ReadAbove(QWidget* control) {
    Above above;
    for (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control); a && a->isValid(); a = a->parent()) {
        if (a->role() == QAccessible::Application)
            break;
        above.chain << QAccessible::uniqueId(a);
        if (a->role() == QAccessible::Dialog)
            above.dialogs << a->text(QAccessible::Name);
    }
    return above;
}

// Opened again after Escape, the export form is read as at its first opening: the chosen folder's
// field stands in one dialog, named by the form's title, and under the same objects up to it. A
// screen reader keeps the parent it has learned of each object and is told of no new one.
TEST_F(PrintDialogTest, TheExportFormOpenedAgainStandsInTheOneNamedDialogOfItsFirstOpening) {
    InEnglishAndGermanWithANewExportForm(program.path(), [&](const ApplicationObject& lan) {
        QList<Above> openings;
        const auto readAndEscape = [&](QDialog* form) {
            form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
            openings << ReadAbove(frmSetSavePath->ediPath);
            QTest::keyClick(frmSetSavePath->ediFileName, Qt::Key_Escape);
            EXPECT_FALSE(form->isVisible());
            return form->result();
        };
        script.answerExec([&](QDialog* print) {
            print->show();
            QTest::mouseClick(dialog->btnexprot, Qt::LeftButton);
            QTest::mouseClick(dialog->btnexprot, Qt::LeftButton);
            QTest::mouseClick(dialog->btnclose, Qt::LeftButton);
            return print->result();
        });
        script.answerExec(readAndEscape);
        script.answerExec(readAndEscape);
        dialog->ShowPrintDialog();
        ASSERT_EQ(openings.size(), 2);
        const QString title = lan.item("frmSetSavePath", "LabTitle.Caption");
        ASSERT_FALSE(title.isEmpty());
        for (const Above& opening : openings)
            EXPECT_EQ(opening.dialogs, QStringList{title});
        EXPECT_EQ(openings[1].chain, openings[0].chain);
    });
}

class SavePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.isValid());
        QDir(target.path()).mkdir(QStringLiteral("Existing"));
        QFile page(target.filePath(QStringLiteral("Existing/old.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        form.SelectFolder(target.path());
    }
    QTemporaryDir target;
    ScriptedDialogService script;
    TfrmSetSavePath form;
};

TEST_F(SavePathTest, TheFolderTreeIsCurrentEachTimeItIsShown) {
    const auto shows = [&](const QString& name) {
        bool found = false;
        script.answerExec([&](QDialog*) {
            // The rows the tree shows under the chosen folder (asking for the path itself would add it).
            auto* folders = qobject_cast<QFileSystemModel*>(form.tvPath->model());
            found = folders && QTest::qWaitFor([&] {
                const QModelIndex parent = folders->index(target.path());
                if (folders->canFetchMore(parent))
                    folders->fetchMore(parent);
                for (int row = 0; row < folders->rowCount(parent); ++row)
                    if (folders->fileName(folders->index(row, 0, parent)) == name)
                        return true;
                return false;
            }, 3000);
            return int(mrCancel);
        });
        form.Execute();
        return found;
    };
    EXPECT_TRUE(shows(QStringLiteral("Existing")));
    // A folder made after the first showing, by another program.
    ASSERT_TRUE(QDir(target.path()).mkdir(QStringLiteral("Made later")));
    EXPECT_TRUE(shows(QStringLiteral("Made later")));
    EXPECT_EQ(QDir(form.ediPath->text()), QDir(target.path()));   // the chosen folder stays chosen
}

// The chosen folder is in view when the form shows, also once the many folders beside it are read and
// sorted above it: out of view, neither the user nor a screen reader (which reads what shows) finds it.
TEST_F(SavePathTest, TheChosenFolderIsInViewOnceTheFoldersBesideItAreRead) {
    QDir parent(target.path());
    for (int i = 0; i < 80; ++i)
        ASSERT_TRUE(parent.mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(parent.mkdir(QStringLiteral("zz chosen")));
    form.SelectFolder(parent.filePath(QStringLiteral("zz chosen")));
    bool inView = false;
    QString current;
    script.answerExec([&](QDialog* dialog) {
        dialog->show();
        QTreeView* tree = form.tvPath;
        // Once the rows above it have arrived and are sorted, the chosen folder stands below them all.
        const int folders = int(parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        const auto sortedBelowTheRest = [&] {
            return tree->currentIndex().row() == folders - 1 && tree->model()->rowCount(tree->currentIndex().parent()) == folders;
        };
        inView = QTest::qWaitFor(sortedBelowTheRest, 5000) && QTest::qWaitFor([&] {
            return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()));
        }, 3000);
        current = tree->currentIndex().data().toString();
        return int(mrCancel);
    });
    form.Execute();
    EXPECT_EQ(current, QStringLiteral("zz chosen"));
    EXPECT_TRUE(inView);
}

TEST_F(SavePathTest, OkChecksTheNamesInOrder) {
    struct Case {
        const char* name;
        QString dir, file;
        std::vector<int> answers;
        QStringList asked;
        bool confirmed;
    };
    const Case cases[] = {
        {"blank folder name", QStringLiteral("   "), QStringLiteral("p"), {}, {QStringLiteral("MSG9001")}, false},
        {"folder name with ..", QStringLiteral("a..b"), QStringLiteral("p"), {}, {QStringLiteral("MSGBADNAME")}, false},
        {"folder name with a separator", QStringLiteral("a/b"), QStringLiteral("p"), {}, {QStringLiteral("MSGBADNAME")}, false},
        {"existing folder, No", QStringLiteral("Existing"), QStringLiteral("p"), {mrNo}, {QStringLiteral("MSG9002")}, false},
        {"existing folder, Yes", QStringLiteral("Existing"), QStringLiteral("p"), {mrYes}, {QStringLiteral("MSG9002")}, true},
        {"blank file name", QStringLiteral("New"), QStringLiteral("  "), {}, {QStringLiteral("INFILENAME")}, false},
        {"file name with a control character", QStringLiteral("New"), QStringLiteral("a\tb"), {},
         {QStringLiteral("MSGBADNAME")}, false},
        {"existing page, No", QStringLiteral("Existing"), QStringLiteral(" old "), {mrYes, mrNo},
         {QStringLiteral("MSG9002"), QStringLiteral("FILEOVER")}, false},
        {"existing page, Yes", QStringLiteral("Existing"), QStringLiteral("old"), {mrYes, mrYes},
         {QStringLiteral("MSG9002"), QStringLiteral("FILEOVER")}, true},
        {"new folder", QStringLiteral("New"), QStringLiteral("page"), {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        for (int a : c.answers)
            script.answerMessage(a);
        form.Confirmed = false;
        form.ediDir->setText(c.dir);
        form.ediFileName->setText(c.file);
        form.btnOkClick();
        QStringList asked;
        for (const MessageRequest& m : script.messages()) {
            asked << m.text;
            EXPECT_EQ(m.caption, QStringLiteral("INFORMATION"));
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(form.Confirmed, c.confirmed);
    }
}

TEST_F(SavePathTest, NothingHappensUntilAFolderIsChosen) {
    form.ediPath->setText(QString());
    form.ediDir->setText(QStringLiteral("New"));
    form.ediFileName->setText(QStringLiteral("page"));
    form.btnOkClick();
    EXPECT_FALSE(form.Confirmed);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SavePathTest, TargetIsOneSubFolderAlsoInTheRoot) {
    form.ediDir->setText(QStringLiteral(" Export "));
    form.ediFileName->setText(QStringLiteral(" page "));
    EXPECT_EQ(form.TargetFolder(), QDir(target.path()).filePath(QStringLiteral("Export")));
    EXPECT_EQ(form.PageName(), QStringLiteral("page"));
    form.SelectFolder(QStringLiteral("/"));
    EXPECT_EQ(form.TargetFolder(), QStringLiteral("/Export"));
}

TEST_F(SavePathTest, SeparatorsCannotBeTyped) {
    for (TEdit* edit : {form.ediDir, form.ediFileName}) {
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("a\\b/c.d"));
        EXPECT_EQ(edit->text(), QStringLiteral("abc.d"));
    }
}

TEST(SavePathNames, OneNameInsideTheFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"Export", true},  {"ktn page", true}, {"v1.2", true},   {"..", false},      {"a..b", false},
        {"a/b", false},    {"a\\b", false},    {"a\x01", false}, {"tab\there", false}, {"Überprüfung", true},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(TfrmSetSavePath::IsValidName(QString::fromUtf8(name)), valid) << name;
}
