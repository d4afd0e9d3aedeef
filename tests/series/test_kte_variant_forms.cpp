// The KTE-Z and KTE-W7KV forms end to end: opened from their buttons, calculated through real
// clicks, printed to PDF, exported as HTML, saved and reopened through the History button, and their
// own rules (barred combinations, no candidate, long candidate lists, rows by external actuator and
// workpiece position, speed lists per stroke, the pickers).
#include "SeriesFixture.h"

#include "core/print/FrmSetSavePath.h"
#include "core/print/HtmlExport.h"
#include "series/kte_variants/FrmKTE2.h"
#include "series/kte_variants/FrmKTE2Img.h"
#include "series/kte_variants/FrmKTE_W7KV.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/SaidFocused.h"
#include "support/UnnamedStops.h"
#include "support/WindowKeys.h"
#include "support/BusCensus.h"
#include "support/WindowState.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QPointer>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <QToolButton>
#include <QTextStream>

#include <map>
#include <optional>

using namespace seriestest;
using kte::ShownRow;
using kte::TKteVariantForm;

namespace {

class KteForms : public ProgramFixture {
protected:
    KteForms() : ProgramFixture("KTE2", 0) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(writeProgramFolder());
        // The candidate debug box is for the developer's catalogue work, not for these tests.
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("DeBug=0\n");
        ini.close();
        HistoryDir = dir.path();
        RegisterKTEVariantForms();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
    }
    void TearDown() override {
        UninstallHistory();
        window.reset();
        RegisterSeriesForm(QStringLiteral("KTE2"), {});
        RegisterSeriesForm(QStringLiteral("KTEW7KV"), {});
        TFrmPrint::RegisterSeriesReport(QStringLiteral("KTE-W7KV Series"), {});
        delete FrmPrint;
        delete frmSetSavePath;
        frmSetSavePath = nullptr;
        kte::FrmKTE7KV_Report.reset();
        SaveHistoryDlg.reset();
        ProgramFixture::TearDown();
    }

    template <class T>
    T* current() const { return dynamic_cast<T*>(window->CurrentSeriesForm.data()); }
    template <class T>
    T* open(const char* code) {
        TSkinButton* button = window->SeriesButton(QLatin1String(code));
        EXPECT_TRUE(button && button->isEnabled()) << code;
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        boxes.clear();
        return current<T>();
    }

    template <class T = QWidget>
    T* w(TKteVariantForm* f, const char* name) const {
        auto* c = f->find<T>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    void pick(TKteVariantForm* f, const char* name, int index) { Pick(w<QComboBox>(f, name), index); }
    void pickText(TKteVariantForm* f, const char* name, const QString& text) {
        QComboBox* c = w<QComboBox>(f, name);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << name << " has no " << text.toStdString();
        Pick(c, i);
    }
    void calculate(TKteVariantForm* f) { QTest::mouseClick(f->sbcacle, Qt::LeftButton); }
    // A stroke of 50 mm: KTE-Z finds seven sizes of type A, KTE-W7KV a model with these adjusters.
    void calculateAtStroke50(TKteVariantForm* f) {
        pickText(f, "CBst", QStringLiteral("50"));
        if (f->CallerKey == QLatin1String("KTE-W7KV")) {
            pick(f, "CBAdjuste1", 1);   // "ASBT"
            pick(f, "CBAdjuste2", 2);
        }
        calculate(f);
    }

    // Prints and exports the page; the record, the PDF's text and the HTML page's text.
    struct Printed {
        TPrintPara para;
        QString pdf;
        QString html;
        QStringList report;   // the texts of the report page
        QString seriesLine;   // the report's line naming the series
    };
    Printed printAndExport(TKteVariantForm* f) {
        Printed out;
        QTemporaryDir pdfDir;
        boxes.answerExec([&](QDialog*) {
            out.para = FrmPrint->PrintPara;
            FrmPrint->CollectPrintHeader();
            if (TReportForm* report = FrmPrint->BuildReport()) {
                out.report = report->QuickRMain.texts();
                if (const TReportItem* line = report->QuickRMain.item(QStringLiteral("QRLabSeriesName")))
                    out.seriesLine = line->text;
                const QString pdf = pdfDir.filePath(QStringLiteral("report.pdf"));
                if (WriteReportPdf(report->QuickRMain, pdf))
                    out.pdf = printtest::PdfText(pdf);
            }
            QTest::mouseClick(FrmPrint->btnexprot, Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        boxes.answerExec([&](QDialog*) {
            frmSetSavePath->SelectFolder(dir.path());
            frmSetSavePath->ediDir->setText(QStringLiteral("export"));
            frmSetSavePath->ediFileName->setText(QStringLiteral("page"));
            frmSetSavePath->btnOk->click();
            return int(platform::mrOk);
        });
        QTest::mouseClick(f->skbPrint, Qt::LeftButton);
        QFile page(dir.filePath(QStringLiteral("export/page.html")));
        if (page.open(QIODevice::ReadOnly))
            out.html = QString::fromUtf8(page.readAll());
        return out;
    }

    // The shown rows stand in the record, the PDF and the page, and nothing else does.
    static void expectSameRows(const QList<ShownRow>& shown, const Printed& p, bool recordHoldsRows) {
        if (recordHoldsRows) {
            ASSERT_EQ(p.para.Results.size(), shown.size());
            for (int i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(p.para.Results[i].Name, shown[i].name);
                EXPECT_EQ(p.para.Results[i].Value, shown[i].value) << shown[i].key.toStdString();
                EXPECT_EQ(p.para.Results[i].Range, shown[i].range) << shown[i].key.toStdString();
                EXPECT_EQ(p.para.Results[i].Verdict, shown[i].verdict) << shown[i].key.toStdString();
            }
        }
        ASSERT_FALSE(p.html.isEmpty());
        // Every shown row, whole and in page order; no other row.
        const int widths[5] = {315, 173, 152, 137, 119};
        int from = 0;
        for (const ShownRow& r : shown) {
            QString row = QStringLiteral("<tr>");
            const QString cells[5] = {r.name, r.unit, r.value, r.range, r.verdict};
            for (int c = 0; c < 5; ++c)
                row += QStringLiteral("<td align=\"center\" width=\"%1\" height=\"32\" >").arg(widths[c]) +
                       HtmlText(cells[c]) + QStringLiteral("</td>");
            row += QStringLiteral("</tr>");
            const int at = p.html.indexOf(row, from);
            EXPECT_GE(at, 0) << "page lacks row " << r.key.toStdString() << " after position " << from;
            if (at >= 0)
                from = at + row.size();
        }
        const int dataRows = p.html.count(QStringLiteral("<td align=\"center\" width=\"315\" height=\"32\" >")) - 1;
        EXPECT_EQ(dataRows, shown.size());
        if (!printtest::PdfToText().isEmpty()) {
            const FlatText pdf(p.pdf);
            for (const ShownRow& r : shown)
                for (const QString& cell : {r.name, r.value, r.range, r.verdict})
                    EXPECT_TRUE(pdf.has(cell)) << r.key.toStdString() << ": " << cell.toStdString();
        }
    }

    // A screen reader reads every shown row's value, range and verdict as shown, each named by its
    // row and column, through the accessible text interface.
    static void expectReadAloud(TForm* f, const QList<ShownRow>& shown) {
        ASSERT_FALSE(shown.isEmpty());
        const std::pair<const char*, const char*> columns[] = {
            {"EdtValue", "LblValue"}, {"EdtMax", "LblMax"}, {"EdtResult", "LblValueResult"}};
        for (const ShownRow& r : shown) {
            const QString cells[] = {r.value, r.range, r.verdict};
            for (int c = 0; c < 3; ++c) {
                auto* field = f->find<TRichEdit>(QLatin1String(columns[c].first) + r.key);
                ASSERT_TRUE(field) << columns[c].first << r.key.toStdString();
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
                ASSERT_TRUE(iface && iface->textInterface()) << r.key.toStdString();
                QAccessibleTextInterface* text = iface->textInterface();
                EXPECT_EQ(text->text(0, text->characterCount()), cells[c]) << r.key.toStdString();
                EXPECT_EQ(iface->text(QAccessible::Name),
                          r.name.trimmed() + QStringLiteral(", ") + f->find<QLabel>(QLatin1String(columns[c].second))->text())
                    << r.key.toStdString();
            }
        }
    }

    // Each row's value, range and verdict.
    static QStringList detail(const QList<ShownRow>& rows) {
        QStringList out;
        for (const ShownRow& r : rows)
            out << r.key + u' ' + r.value + u' ' + r.range + u' ' + r.verdict;
        return out;
    }
    static QStringList keys(const QList<ShownRow>& rows) {
        QStringList out;
        for (const ShownRow& r : rows)
            out << r.key;
        return out;
    }
    static QStringList range(int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << QString::number(i);
        return out;
    }

    // KTE-Z at a stroke of 50 mm: seven candidates of type A, the first three in the first table,
    // the rest in the second.
    void expectCandidateTablesReadAsSeen(kte::TfrmKTE2* f, const QList<QTableWidget*>& tables) {
        QStringList typeA;
        for (const kte::TKTE2& k : f->Candidates())
            if (k.Type == QLatin1String("A"))
                typeA << k.Number;
        ASSERT_EQ(typeA.size(), 7);
        const QString model = w<QLabel>(f, "LblType")->text(), verdict = w<QLabel>(f, "LblValueResult")->text();
        const QString headings[] = {QString(), model, verdict};
        const struct {
            QTableWidget* table;
            QStringList lists;
            QString name;
        } seen[] = {{tables[0], typeA.mid(0, 3), model + QStringLiteral(" 1") + RangeSeparatorText + QStringLiteral("3")},
                    {tables[1], typeA.mid(3), model + QStringLiteral(" 4") + RangeSeparatorText + QStringLiteral("7")}};
        for (const auto& t : seen) {
            SCOPED_TRACE(t.table->objectName().toStdString());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t.table);
            ASSERT_TRUE(a && a->tableInterface());
            QAccessibleTableInterface* told = a->tableInterface();
            EXPECT_EQ(a->text(QAccessible::Name), t.name);
            // The headings shown above the columns, and the ones told: the hidden column has none.
            const QHeaderView* headingRow = t.table->horizontalHeader();
            EXPECT_TRUE(headingRow->isVisibleTo(f));
            ASSERT_EQ(told->columnCount(), 3);
            for (int col = 0; col < 3; ++col) {
                SCOPED_TRACE(col);
                EXPECT_EQ(!headingRow->isSectionHidden(col), !headings[col].isEmpty());
                if (!headingRow->isSectionHidden(col))
                    EXPECT_EQ(t.table->model()->headerData(col, Qt::Horizontal).toString(), headings[col]);
                EXPECT_EQ(told->columnDescription(col), headings[col]);
                QAccessibleInterface* first = told->cellAt(0, col);
                ASSERT_TRUE(first && first->tableCellInterface());
                const QList<QAccessibleInterface*> header = first->tableCellInterface()->columnHeaderCells();
                ASSERT_EQ(header.size(), 1);
                EXPECT_EQ(header[0]->text(QAccessible::Name), headings[col]);
            }
            // Its rows: the candidates it lists, from the first, with no row number (the table shows
            // none): neither a cell's row header, nor the one the bridge gives (the first cell's), nor a
            // child of the table beside the headings and the cells.
            ASSERT_EQ(told->rowCount(), t.lists.size());
            for (int row = 0; row < t.lists.size(); ++row) {
                EXPECT_EQ(told->cellAt(row, 1)->text(QAccessible::Name).trimmed(), t.lists[row]) << "row " << row;
                EXPECT_EQ(told->cellAt(row, 2)->text(QAccessible::Name), QStringLiteral("OK")) << "row " << row;
                for (int col = 0; col < 3; ++col)
                    EXPECT_EQ(told->cellAt(row, col)->tableCellInterface()->rowHeaderCells().size(), 0) << row << "/" << col;
            }
            EXPECT_EQ(a->childCount(), (t.lists.size() + 1) * 3);
        }
    }

    std::unique_ptr<TFrmMainShell> window;
};

// ---------------------------------------------------------------------------------------------
// KTE-Z

TEST_F(KteForms, KteZBarredCombinationAndNoCandidateStayOnTheInputs) {
    auto* f = open<kte::TfrmKTE2>("KTE2");
    ASSERT_TRUE(f);
    // Extension kind 5 with retraction kind 4 is "ZT"; the catalogue bars it with option 4.
    pick(f, "CBAdjuste1", 5);
    pick(f, "CBAdjuste2", 4);
    pick(f, "CBOption", 4);
    calculate(f);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts().front(), f->find<QLabel>(QStringLiteral("LabLImit"))->text());
    EXPECT_EQ(f->ActivePage(), 0);
    EXPECT_FALSE(f->skbPrint->isEnabled());
    EXPECT_TRUE(f->ShownRows().isEmpty());

    // No model of 150 mm takes "ZT".
    boxes.clear();
    pick(f, "CBOption", 0);
    pickText(f, "CBst", QStringLiteral("150"));
    calculate(f);
    EXPECT_EQ(messageTexts(), QStringList{msg("KTEZNoModel")});
    EXPECT_EQ(f->ActivePage(), 0);
    EXPECT_FALSE(f->skbPrint->isEnabled());
    EXPECT_FALSE(f->skbSave->isEnabled());
}

// Calculate lists every candidate of the first body type and chooses the first of them; the one
// clicked is shown in its place.
TEST_F(KteForms, KteZListsEveryCandidateOfATypeAndShowsTheOneClicked) {
    auto* f = open<kte::TfrmKTE2>("KTE2");
    ASSERT_TRUE(f);
    pickText(f, "CBst", QStringLiteral("50"));
    calculate(f);
    ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    // Seven sizes of type A: three in the first grid, four in the second.
    QStringList typeA;
    for (const kte::TKTE2& c : f->Candidates())
        if (c.Type == QLatin1String("A"))
            typeA << c.Number;
    ASSERT_EQ(typeA.size(), 7);
    const QString first = typeA.front();
    // Calculate chooses the first of them: the heading names it (printing and saving take the
    // heading), and the first table stands on its row, as a reader asks the table too.
    auto* heading = f->find<QLabel>(QStringLiteral("Label3"));
    EXPECT_TRUE(heading->text().endsWith(QLatin1Char(' ') + first + QLatin1Char(')'))) << heading->text().toStdString();
    EXPECT_EQ(f->sgResult1->currentRow(), 0);
    EXPECT_EQ(f->sgResult1->Cell(1, 0).trimmed(), first);
    EXPECT_TRUE(f->sgReSult2->selectedItems().isEmpty());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f->sgResult1);
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->tableInterface()->selectedRows(), QList<int>{0});
    QAccessibleInterface* current = table->focusChild();
    ASSERT_TRUE(current && current->tableCellInterface());
    EXPECT_EQ(current->tableCellInterface()->rowIndex(), 0);
    EXPECT_EQ(current->text(QAccessible::Name).trimmed(), first);
    const QStringList firstDetail = detail(f->ShownRows());
    // The verdict column is as narrow as its "OK" and "NG" allow; the model column takes the rest.
    for (TStringGrid* grid : {f->sgResult1, f->sgReSult2}) {
        EXPECT_EQ(grid->columnWidth(2), 40);
        EXPECT_LT(grid->fontMetrics().horizontalAdvance(grid->Cell(2, 0)), 40);
    }
    EXPECT_TRUE(f->TypeButton(0)->isChecked());
    EXPECT_EQ(f->sgReSult2->rowCount(), 4);
    EXPECT_FALSE(f->sgReSult2->Cell(1, 3).isEmpty());
    EXPECT_TRUE(f->sgReSult2->isEnabled());

    // The seventh candidate, clicked in the second grid, fills the detail and the heading.
    const QString seventh = f->sgReSult2->Cell(1, 3);
    f->sgReSult2->scrollToItem(f->sgReSult2->item(3, 1));
    const QRect cell = f->sgReSult2->visualItemRect(f->sgReSult2->item(3, 1));
    QTest::mouseClick(f->sgReSult2->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(f->find<QLabel>(QStringLiteral("Label3"))->text().endsWith(QLatin1Char('(') + seventh + QLatin1Char(')')));
    EXPECT_TRUE(seventh.contains(QLatin1String("KTE32A-50")));
    EXPECT_EQ(f->ShownRows().size(), 17);   // no external actuator, workpiece on the table
    EXPECT_NE(detail(f->ShownRows()), firstDetail);
    // The first clicked again shows the detail Calculate showed.
    const QRect firstCell = f->sgResult1->visualItemRect(f->sgResult1->item(0, 1));
    QTest::mouseClick(f->sgResult1->viewport(), Qt::LeftButton, {}, firstCell.center());
    EXPECT_EQ(detail(f->ShownRows()), firstDetail);

    // Type Nil has three sizes: the second grid has none and cannot be used.
    QTest::mouseClick(f->TypeButton(3), Qt::LeftButton);
    EXPECT_TRUE(f->sgResult1->isEnabled());
    EXPECT_FALSE(f->sgReSult2->isEnabled());
    EXPECT_FALSE(f->ShownRows().isEmpty());
}

// Both pages of both forms are read as they are seen: every stop by a name (the description beside
// the product picture too), every unit button with what it does or means ("G" too, which has no
// other unit) and the unit it shows. KTE-Z's candidate tables: each by what it lists, its rows the
// candidates only (the grey row above them is their columns' headings, as seen), and no heading for
// the column nobody sees.
TEST_F(KteForms, BothFormsPagesAreReadAsTheyAreSeen) {
    const struct {
        const char* code;
        int tables;
    } forms[] = {{"KTE2", 2}, {"KTEW7KV", 0}};
    for (const auto& c : forms) {
        SCOPED_TRACE(c.code);
        auto* f = open<TKteVariantForm>(c.code);
        ASSERT_TRUE(f);
        EXPECT_EQ(testsupport::UnnamedStops(f), QStringList());
        calculateAtStroke50(f);
        ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(testsupport::UnnamedStops(f), QStringList());

        int units = 0;
        for (TSpeedButtonEx* unit : f->findChildren<TSpeedButtonEx*>()) {
            const QString name = unit->objectName();
            if (!unit->isVisibleTo(f) || !(name.startsWith(QLatin1String("Lu")) || name.startsWith(QLatin1String("SBUnit"))))
                continue;
            SCOPED_TRACE(name.toStdString());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(unit);
            const QString description = a->text(QAccessible::Description);
            EXPECT_FALSE(description.isEmpty());
            EXPECT_TRUE((a->text(QAccessible::Name) + QLatin1Char(' ') + description).contains(unit->text()))
                << "heard: " << a->text(QAccessible::Name).toStdString() << " / " << description.toStdString();
            ++units;
        }
        EXPECT_GT(units, 9);   // the inputs' echoes and the result rows

        const QList<QTableWidget*> tables = f->findChildren<QTableWidget*>();
        EXPECT_EQ(tables.size(), c.tables);
        if (tables.size() == 2)
            expectCandidateTablesReadAsSeen(static_cast<kte::TfrmKTE2*>(f), tables);
        QTest::mouseClick(w(f, "btnCancel"), Qt::LeftButton);
    }
}

// On both forms' pages only the control with the keys says it is focused, and of a candidate table
// with the keys its current candidate: the keys moved by a click on a candidate, Tab and the arrow
// keys in a table, from one table to the other and on.
TEST_F(KteForms, OnlyTheControlWithTheKeysSaysItIsFocused) {
    for (const char* code : {"KTE2", "KTEW7KV"}) {
        SCOPED_TRACE(code);
        auto* f = open<TKteVariantForm>(code);
        ASSERT_TRUE(f);
        calculateAtStroke50(f);
        ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
        QWidget* window = f->window();
        ASSERT_TRUE(testsupport::Activate(*window));
        if (auto* z = dynamic_cast<kte::TfrmKTE2*>(f)) {
            const QRect candidate = z->sgResult1->visualRect(z->sgResult1->model()->index(1, 1));
            QTest::mouseClick(z->sgResult1->viewport(), Qt::LeftButton, {}, candidate.center());
            ASSERT_EQ(QApplication::focusWidget(), z->sgResult1);
        } else {
            f->sbcacle->setFocus(Qt::TabFocusReason);
        }
        testsupport::ExpectOnlyTheKeysSayFocused(window, "the form's first control");
        for (int i = 0; i < 8; ++i) {
            const std::string step = "Tab " + std::to_string(i + 1);
            testsupport::PressKey(Qt::Key_Tab);
            testsupport::ExpectOnlyTheKeysSayFocused(window, step);
            if (!testsupport::ViewWithTheKeys())
                continue;
            testsupport::PressKey(Qt::Key_Down);
            testsupport::ExpectOnlyTheKeysSayFocused(window, step + ", then Down in the table");
        }
        QTest::mouseClick(w(f, "btnCancel"), Qt::LeftButton);
    }
}

// No object of KTE-Z's result page takes a client's text, whatever edit call it is sent, offering
// editing or not: the candidate tables' cells (Qt's bridge writes a text into a cell through its
// value), the result fields, the labels and buttons. No hand types into any of them.
TEST_F(KteForms, KteZResultPageTakesNoClientText) {
    auto* f = open<kte::TfrmKTE2>("KTE2");
    ASSERT_TRUE(f);
    calculate(f);
    ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    testsupport::ExpectEditsOnlyWhereAHandTypes(window.get());
}

// Every call a client of the accessibility bus can make, sent raw over the bus to every kind of
// object of KTE-Z's result page (the candidate tables, their cells and headings among them) and to its
// tables reached with no current item: each answered, nothing a hand could not change changed.
TEST_F(KteForms, KteZResultPageAnswersEveryCallOverTheBus) {
    testsupport::BusClient client;
    REQUIRE_BUS(client);
    auto* f = open<kte::TfrmKTE2>("KTE2");
    ASSERT_TRUE(f);
    calculate(f);
    ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    testsupport::ExpectEveryBusCallAnsweredAndNothingChanged(client, window.get());
    testsupport::ExpectEveryViewReachedWithNoCurrentItemAnswered(client, window.get());
}

struct RowCase {
    int mou;   // CBMou item
    int wk;    // CBWk item
    QStringList zRows;
    QStringList w7kvRows;
};

QStringList joined(std::initializer_list<QStringList> parts) {
    QStringList out;
    for (const QStringList& p : parts)
        out += p;
    return out;
}

const QStringList kAdd12{QStringLiteral("Add1"), QStringLiteral("Add2")};

TEST_F(KteForms, KteZFourCasesShowPrintAndExportTheSameRows) {
    const QStringList r0_11 = range(0, 11);
    const RowCase cases[] = {
        {0, 0, joined({r0_11, {"15", "16", "17"}, kAdd12}), {}},
        {0, 1, joined({r0_11, {"15", "16", "17"}, kAdd12, {"19", "20", "22", "23"}}), {}},
        {2, 0, joined({range(0, 18), kAdd12, {"Add3"}}), {}},
        {2, 1, joined({range(0, 18), kAdd12, {"Add3"}, range(19, 24)}), {}},
    };
    auto* f = open<kte::TfrmKTE2>("KTE2");
    ASSERT_TRUE(f);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "external actuator " << c.mou << ", workpiece " << c.wk);
        QTest::mouseClick(w(f, "RBBi"), Qt::LeftButton);
        pickText(f, "CBst", QStringLiteral("30"));
        pick(f, "CBMou", c.mou);
        pick(f, "CBWk", c.wk);
        TypeInto(w<QComboBox>(f, "CBLz"), QStringLiteral("20"));
        calculate(f);
        ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
        const QList<ShownRow> shown = f->ShownRows();
        EXPECT_EQ(keys(shown), c.zRows);
        expectReadAloud(f, shown);
        const Printed p = printAndExport(f);
        EXPECT_EQ(p.para.SeriesTitle, QStringLiteral("KTE-Z Series"));
        expectSameRows(shown, p, true);
        QTest::mouseClick(w(f, "btnReturn2"), Qt::LeftButton);
    }
}

TEST_F(KteForms, KteZConvertedSpeedRowKeepsTheDecimalsOfItsUnit) {
    auto* f = open<kte::TfrmKTE2>("KTE2");
    ASSERT_TRUE(f);
    TypeInto(w<QComboBox>(f, "CBSpeed1"), QStringLiteral("300"));
    calculate(f);
    ASSERT_EQ(f->ActivePage(), 1);
    auto* unit = w<TSpeedButtonEx>(f, "SBUnit1");
    ASSERT_TRUE(unit->isEnabled());
    QTest::mouseClick(unit, Qt::LeftButton);   // mm/s to m/s
    EXPECT_EQ(unit->text(), QStringLiteral("m/s"));
    EXPECT_EQ(w<TRichEdit>(f, "EdtValue1")->toPlainText(), QStringLiteral("0.300"));
    EXPECT_EQ(w<TRichEdit>(f, "EdtMax1")->toPlainText(), QStringLiteral("0.050") + RangeSeparatorText + QStringLiteral("0.500"));
}

// The rows of the pressure, the speeds and the load read in the units their inputs were switched to,
// value and range converted: 0.5 MPa is 5 bar, 300 mm/s is 0.3 m/s or 18 m/min, 1.5 kg is 1500 g.
// KTE-Z's retraction row follows the retraction speed; KTE-W7KV's follows the extension speed, as its
// row 1 does; the mass rows of both directions follow the load.
TEST_F(KteForms, RowsOfSwitchedInputsReadInTheInputsUnits) {
    struct Row {
        const char* key;
        const char* input;
        double typed;    // in the input's default unit
        double factor;   // value in the new unit per value in the default unit
        int decimals;
    };
    const Row pressure{"0", "SBpress", 0.5, 10, 2}, extension{"1", "SBSpeed1", 300, 0.001, 3};
    const struct {
        const char* code;
        std::vector<Row> rows;
    } cases[] = {
        {"KTE2",
         {pressure, extension, {"2", "SBSpeed2", 300, 0.06, 2}, {"3", "SBLoad", 1.5, 1000, 0},
          {"4", "SBLoad", 1.5, 1000, 0}}},
        {"KTEW7KV",
         {pressure, extension, {"24", "SBSpeed1", 300, 0.001, 3}, {"3", "SBLoad", 1.5, 1000, 0},
          {"25", "SBLoad", 1.5, 1000, 0}}},
    };
    const auto read = [](TKteVariantForm* f, const char* field, const QString& key) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f->find<QWidget>(QLatin1String(field) + key));
        QAccessibleTextInterface* t = a ? a->textInterface() : nullptr;
        return t ? t->text(0, t->characterCount()) : QString();
    };
    const auto number = [](const QString& text) { return QLocale::c().toDouble(text.trimmed()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto* f = open<TKteVariantForm>(c.code);
        ASSERT_TRUE(f);
        pickText(f, "CBst", QStringLiteral("50"));
        if (f->CallerKey == QLatin1String("KTE-W7KV")) {
            pick(f, "CBAdjuste1", 1);   // "ASBT": a model of 50 mm takes it
            pick(f, "CBAdjuste2", 2);
        }
        TypeInto(w<QComboBox>(f, "CBPress"), QStringLiteral("0.5"));
        TypeInto(w<QComboBox>(f, "CBSpeed1"), QStringLiteral("300"));
        TypeInto(w<QComboBox>(f, "CBSpeed2"), QStringLiteral("300"));
        auto* load = w<TRichEdit>(f, "CBLoad");
        load->setFocus();
        QTest::keyClick(load, Qt::Key_End);
        QTest::keyClick(load, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(load, QStringLiteral("1.5"));
        ASSERT_EQ(load->toPlainText(), QStringLiteral("1.5"));
        calculate(f);
        ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
        // The ranges in the default units, to convert by hand.
        std::map<std::string, QStringList> defaults;
        std::map<std::string, QString> verdicts;
        for (const Row& r : c.rows) {
            defaults[r.key] = read(f, "EdtMax", QLatin1String(r.key)).split(RangeSeparatorText);
            verdicts[r.key] = read(f, "EdtResult", QLatin1String(r.key));
        }

        QTest::mouseClick(w(f, "btnReturn2"), Qt::LeftButton);
        QTest::mouseClick(w(f, "SBpress"), Qt::LeftButton);    // bar
        QTest::mouseClick(w(f, "SBSpeed1"), Qt::LeftButton);   // m/s
        QTest::mouseClick(w(f, "SBSpeed2"), Qt::LeftButton);
        QTest::mouseClick(w(f, "SBSpeed2"), Qt::LeftButton);   // m/min
        QTest::mouseClick(w(f, "SBLoad"), Qt::LeftButton);     // g
        EXPECT_EQ(w<QComboBox>(f, "CBPress")->currentText(), QStringLiteral("5"));
        EXPECT_EQ(load->toPlainText(), QStringLiteral("1500"));
        calculate(f);
        ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
        for (const Row& r : c.rows) {
            const QString key = QLatin1String(r.key);
            const auto fixed = [&](double v) { return QString::number(v * r.factor, 'f', r.decimals); };
            EXPECT_EQ(w<TSpeedButtonEx>(f, (QStringLiteral("SBUnit") + key).toLatin1().constData())->text(),
                      w<TSpeedButtonEx>(f, r.input)->text())
                << r.key;
            EXPECT_EQ(read(f, "EdtValue", key), fixed(r.typed)) << r.key;
            const QStringList ends = defaults[r.key];
            ASSERT_EQ(ends.size(), 2) << r.key;
            EXPECT_EQ(read(f, "EdtMax", key), fixed(number(ends[0])) + RangeSeparatorText + fixed(number(ends[1])))
                << r.key;
            EXPECT_EQ(read(f, "EdtResult", key), verdicts[r.key]) << r.key;
        }
        QTest::mouseClick(w(f, "SkbReturn"), Qt::LeftButton);
    }
}

// ---------------------------------------------------------------------------------------------
// KTE-W7KV

TEST_F(KteForms, KteW7kvFourCasesShowPrintAndExportTheSameRows) {
    const RowCase cases[] = {
        {0, 0, {}, joined({{"0", "1", "3", "5", "7", "8", "9", "10", "11", "15"}, range(24, 31), {"35"}})},
        {0, 1, {}, joined({{"0", "1", "3", "5", "7", "8", "9", "10", "11", "15"}, range(24, 31), {"35"}, range(16, 20)})},
        {3, 0, {}, joined({{"0", "1", "3", "5"}, range(7, 15), range(24, 35)})},
        {3, 1, {}, joined({{"0", "1", "3", "5"}, range(7, 15), range(24, 35), range(16, 23)})},
    };
    auto* f = open<kte::TfrmKTE_W7KV>("KTEW7KV");
    ASSERT_TRUE(f);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "external actuator " << c.mou << ", workpiece " << c.wk);
        QTest::mouseClick(w(f, "RBChuizhi"), Qt::LeftButton);
        pickText(f, "CBst", QStringLiteral("50"));
        pick(f, "CBAdjuste1", 1);
        pick(f, "CBAdjuste2", 2);
        pick(f, "CBMou", c.mou);
        pick(f, "CBWk", c.wk);
        calculate(f);
        ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
        const QList<ShownRow> shown = f->ShownRows();
        EXPECT_EQ(keys(shown), c.w7kvRows);
        expectReadAloud(f, shown);
        // "ASBT" is the code of A at the extension end and B at the retraction end.
        EXPECT_EQ(f->Input().Adjuster_in_s, QStringLiteral("ASBT"));
        EXPECT_TRUE(f->find<QLabel>(QStringLiteral("Label3"))->text().contains(QLatin1String("KTE16-50-W7KV-ASBT")));
        const Printed p = printAndExport(f);
        EXPECT_EQ(p.para.SeriesTitle, QStringLiteral("KTE-W7KV Series"));
        expectSameRows(shown, p, true);
        // The page's group headings: extension, retraction, and the end checks only with the workpiece there.
        EXPECT_EQ(p.html.count(QStringLiteral("bgcolor=\"#eeeeee\" style=\"border-left-width: 1px")), c.wk ? 3 : 2);
        // The report's slots hold the same rows, the end group only when shown.
        ASSERT_TRUE(kte::FrmKTE7KV_Report);
        const QStringList texts = kte::FrmKTE7KV_Report->QuickRMain.texts();
        for (const ShownRow& r : shown)
            EXPECT_TRUE(texts.contains(r.name)) << r.key.toStdString();
        EXPECT_EQ(kte::FrmKTE7KV_Report->QuickRMain.item(QStringLiteral("QRLabel151"))->text.isEmpty(), c.wk == 0);
        QTest::mouseClick(w(f, "btnReturn2"), Qt::LeftButton);
    }
}

// Printing the page from its preview to a PDF file that exists, as a user does: the printer set up to
// the file, Print, then the preview's own Print (pressed as a screen reader does, its print dialog
// accepted and the file's replacement confirmed). Cut short part-way (the disk full after a few
// kilobytes) the old file stays byte for byte with no temporary file beside it and the failure is
// told with the file; a print that completes replaces it with a whole PDF.
TEST_F(KteForms, KteW7kvPrintFromThePreviewToAPdfFileCutShortLeavesTheOldFile) {
    auto* f = open<kte::TfrmKTE_W7KV>("KTEW7KV");
    ASSERT_TRUE(f);
    QTest::mouseClick(w(f, "RBChuizhi"), Qt::LeftButton);
    pickText(f, "CBst", QStringLiteral("50"));
    pick(f, "CBAdjuste1", 1);
    pick(f, "CBAdjuste2", 2);
    calculate(f);
    ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();

    QTemporaryDir target;
    const QString pdf = target.filePath(QStringLiteral("report.pdf"));
    const QByteArray old = QByteArray("%PDF-1.4 the report printed yesterday\n").repeated(20);
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const auto printFromThePreview = [&](QDialog* preview, bool cutShort) {
        preview->resize(1600, 900);   // every tool button on its bar
        preview->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
        QToolButton* print = nullptr;
        for (QToolButton* b : preview->findChildren<QToolButton*>())
            if (b->defaultAction() && b->defaultAction()->text() == QLatin1String("Print"))
                print = b;
        QAccessibleInterface* a = print ? QAccessible::queryAccessibleInterface(print) : nullptr;
        if (!a || !a->actionInterface()) {
            ADD_FAILURE() << "the preview has no Print tool button to press";
            return;
        }
        QTimer answer;   // Qt's print dialog, then its question whether to replace the file
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* opened = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(opened); box && box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
            else if (auto* setup = qobject_cast<QPrintDialog*>(opened))
                setup->accept();
        });
        answer.start();
        std::optional<FileSizeLimit> limit;
        if (cutShort)
            ASSERT_TRUE(limit.emplace(4096).active());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible(); }, 10000)) << "the preview did not print";
    };
    const auto entries = [&] { return QDir(target.path()).entryList(QDir::Files | QDir::Hidden); };
    boxes.answerExec([&](QDialog*) {
        boxes.answerExec([&](QDialog* d) { return printtest::PrintToPdfFile(d, pdf); });
        QTest::mouseClick(FrmPrint->btnprintSet, Qt::LeftButton);

        boxes.clear();
        boxes.answerExec([&](QDialog* preview) {
            printFromThePreview(preview, true);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(FrmPrint->btnprint, Qt::LeftButton);
        EXPECT_EQ(testsupport::FileBytes(pdf), old);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("report.pdf")});
        const QStringList told = messageTexts();
        EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(!told.isEmpty() && told.front().startsWith(msg("MSGPrintFailed") + QLatin1Char('\n')) &&
                    told.front().contains(pdf))
            << told.join(QLatin1Char('\n')).toStdString();

        boxes.clear();
        boxes.answerExec([&](QDialog* preview) {
            printFromThePreview(preview, false);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(FrmPrint->btnprint, Qt::LeftButton);
        EXPECT_EQ(messageTexts(), QStringList());
        const QByteArray printed = testsupport::FileBytes(pdf);
        EXPECT_TRUE(printed.startsWith("%PDF-") && printed.trimmed().endsWith("%%EOF")) << printed.left(40).constData();
        EXPECT_EQ(entries(), QStringList{QStringLiteral("report.pdf")});
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f->skbPrint, Qt::LeftButton);
    TFrmPrint::SessionPrinter().setOutputFileName(QString());
}

TEST_F(KteForms, KteW7kvNoModelStaysOnTheInputs) {
    auto* f = open<kte::TfrmKTE_W7KV>("KTEW7KV");
    ASSERT_TRUE(f);
    pickText(f, "CBst", QStringLiteral("150"));
    pick(f, "CBAdjuste1", 2);
    pick(f, "CBAdjuste2", 2);
    calculate(f);
    EXPECT_EQ(messageTexts(), QStringList{msg("KTEW7KVNoModel")});
    EXPECT_EQ(f->ActivePage(), 0);
    EXPECT_FALSE(f->skbPrint->isEnabled());
}

TEST_F(KteForms, KteW7kvLongStrokesRebindTheSpeedsAndKeepATypedSpeed) {
    auto* f = open<kte::TfrmKTE_W7KV>("KTEW7KV");
    ASSERT_TRUE(f);
    auto* speed1 = w<QComboBox>(f, "CBSpeed1");
    auto* speed2 = w<QComboBox>(f, "CBSpeed2");
    TypeInto(speed1, QStringLiteral("250"));
    pickText(f, "CBst", QStringLiteral("150"));   // the last stroke: its own speed list
    QStringList list;
    for (int i = 0; i < speed2->count(); ++i)
        list << speed2->itemText(i);
    EXPECT_EQ(list, (QStringList{"50", "100", "200", "300"}));
    EXPECT_EQ(speed1->currentText(), QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(w<TSpeedButtonEx>(f, "SBSpeed1")->CurNum, 250.0);
    EXPECT_EQ(w<TSpeedButtonEx>(f, "SBSpeed1")->Para->ParaId, 81);
    pickText(f, "CBst", QStringLiteral("50"));
    EXPECT_EQ(w<TSpeedButtonEx>(f, "SBSpeed2")->Para->ParaId, 80);
    EXPECT_EQ(speed1->currentText(), QStringLiteral("250"));

    // Retraction row 24 carries its own unit button's caption.
    calculate(f);
    ASSERT_EQ(f->ActivePage(), 1);
    QTest::mouseClick(w(f, "SBUnit24"), Qt::LeftButton);
    EXPECT_EQ(w<TSpeedButtonEx>(f, "SBUnit24")->text(), QStringLiteral("m/s"));
    EXPECT_EQ(w<TSpeedButtonEx>(f, "SBUnit1")->text(), QStringLiteral("mm/s"));
}

TEST_F(KteForms, PickersChooseByPictureAndTheCloseButtonChangesNothing) {
    auto* f = open<kte::TfrmKTE_W7KV>("KTEW7KV");
    ASSERT_TRUE(f);
    calculate(f);
    ASSERT_TRUE(f->skbPrint->isEnabled());
    // OK on the position the form has already changes nothing: the results stay.
    boxes.answerExec([&](QDialog* d) {
        auto* picker = d->findChild<kte::TfrmKTE2Img2*>();
        EXPECT_TRUE(picker);
        if (!picker)
            return int(platform::mrCancel);
        EXPECT_EQ(picker->size(), QSize(499, 323));
        EXPECT_EQ(testsupport::WindowName(d), "Workpiece mounting");   // the title its title bar shows
        QTest::mouseClick(picker->Image(0), Qt::LeftButton);
        QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
        return int(platform::mrOk);
    });
    QTest::mouseClick(w(f, "btnWk"), Qt::LeftButton);
    EXPECT_EQ(f->CBWk->currentIndex(), 0);
    EXPECT_TRUE(f->skbPrint->isEnabled());
    EXPECT_FALSE(f->ShownRows().isEmpty());
    // The workpiece picker frames the current item's picture; another picture and OK set the list
    // and clear the results of the other position.
    boxes.answerExec([&](QDialog* d) {
        auto* picker = d->findChild<kte::TfrmKTE2Img2*>();
        EXPECT_TRUE(picker);
        if (!picker)
            return int(platform::mrCancel);
        EXPECT_EQ(picker->Chosen(), 0);
        QTest::mouseClick(picker->Image(1), Qt::LeftButton);
        QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
        return int(platform::mrOk);
    });
    QTest::mouseClick(w(f, "btnWk"), Qt::LeftButton);
    EXPECT_EQ(f->CBWk->currentIndex(), 1);
    EXPECT_FALSE(f->skbPrint->isEnabled());
    EXPECT_TRUE(f->ShownRows().isEmpty());

    // The attitude picker with no actuator shows no frame; the last of several clicks counts, and
    // OK clears the results and shows the acceleration.
    boxes.answerExec([&](QDialog* d) {
        auto* picker = d->findChild<kte::TfrmKTE2Img*>();
        EXPECT_TRUE(picker);
        if (!picker)
            return int(platform::mrCancel);
        EXPECT_EQ(testsupport::WindowName(d), "Attitude on the external actuator");
        EXPECT_EQ(picker->Chosen(), -1);
        EXPECT_EQ(picker->size(), QSize(721, 369));
        QTest::mouseClick(picker->Image(0), Qt::LeftButton);
        QTest::mouseClick(picker->Image(2), Qt::LeftButton);
        QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
        return int(platform::mrOk);
    });
    QTest::mouseClick(w(f, "btnMou"), Qt::LeftButton);
    EXPECT_EQ(f->CBMou->currentIndex(), 3);
    EXPECT_FALSE(f->skbPrint->isEnabled());
    EXPECT_FALSE(w(f, "CBExt")->isHidden());

    // Closed without OK: nothing changes.
    boxes.answerExec([&](QDialog* d) {
        if (auto* picker = d->findChild<kte::TfrmKTE2Img*>())
            QTest::mouseClick(picker->Image(0), Qt::LeftButton);
        return int(platform::mrCancel);
    });
    QTest::mouseClick(w(f, "btnMou"), Qt::LeftButton);
    EXPECT_EQ(f->CBMou->currentIndex(), 3);
}

// A form kept after Return holds no decoded picture while hidden; its button brings it back with
// the pictures it showed.
TEST_F(KteForms, AFormShownAgainShowsItsPictures) {
    for (const char* code : {"KTE2", "KTEW7KV"}) {
        auto* f = open<TKteVariantForm>(code);
        ASSERT_TRUE(f) << code;
        QList<TImage*> pictures = f->findChildren<TImage*>(QStringLiteral("imgKTE"));
        for (const char* name : {"ImgFirst", "ImgSecond", "ImgThird", "ImgForth"})
            pictures << w<TImage>(f, name);
        std::vector<QImage> shown;
        for (TImage* p : pictures) {
            shown.push_back(p->Picture().toImage());
            EXPECT_FALSE(shown.back().isNull()) << code << " " << p->objectName().toStdString();
        }
        QTest::mouseClick(w(f, "SkbReturn"), Qt::LeftButton);
        ASSERT_TRUE(f->isHidden()) << code;
        for (TImage* p : pictures)
            EXPECT_TRUE(p->Picture().isNull()) << code << " " << p->objectName().toStdString();

        ASSERT_EQ(open<TKteVariantForm>(code), f) << code;
        for (int i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i]->Picture().toImage(), shown[size_t(i)]) << code << " " << pictures[i]->objectName().toStdString();
        QTest::mouseClick(w(f, "SkbReturn"), Qt::LeftButton);
    }
}

TEST_F(KteForms, EnterCalculatesOnlyAfterTheFieldLeftPassedItsCheck) {
    auto* f = open<kte::TfrmKTE2>("KTE2");
    ASSERT_TRUE(f);
    auto* pressure = w<QComboBox>(f, "CBPress");
    pressure->setFocus();
    TypeInto(pressure, QStringLiteral("0.9"));   // above 0.7 MPa
    QTest::keyClick(pressure->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().front().startsWith(msg("MSG0017")));
    EXPECT_EQ(f->ActivePage(), 0);

    boxes.clear();
    pressure->setFocus();
    TypeInto(pressure, QStringLiteral("0.5"));
    QTest::keyClick(pressure->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->ActivePage(), 1);
    // Enter on the result page does nothing.
    auto* label3 = f->find<QLabel>(QStringLiteral("Label3"));
    const QString heading = label3->text();
    QTest::keyClick(f->sgResult1, Qt::Key_Return);
    EXPECT_EQ(f->ActivePage(), 1);
    EXPECT_EQ(label3->text(), heading);
}

// After a leaving check refused the pressure (left by Tab, or by the press on Calculate that the
// refusal answers), one click on Calculate calculates once the value is right.
TEST_F(KteForms, OneClickCalculatesOnceARefusedValueIsCorrected) {
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const char* code : {"KTE2", "KTEW7KV"}) {
        for (const bool byTab : {true, false}) {
            const std::string what = std::string(code) + (byTab ? " Tab" : " click");
            auto* f = open<TKteVariantForm>(code);
            ASSERT_TRUE(f) << what;
            auto* pressure = w<QComboBox>(f, "CBPress");
            ASSERT_TRUE(pressure && pressure->lineEdit()) << what;
            const QString good = pressure->currentText();
            QLineEdit* keys = pressure->lineEdit();
            QTest::mouseClick(keys, Qt::LeftButton);
            ASSERT_TRUE(keys->hasFocus()) << what;
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keys, QStringLiteral("0.9"));   // above 0.7 MPa
            boxes.clear();
            if (byTab)
                QTest::keyClick(keys, Qt::Key_Tab);
            else
                calculate(f);
            ASSERT_EQ(messageTexts().size(), 1) << what << ": " << messageTexts().join('|').toStdString();
            EXPECT_TRUE(messageTexts().front().startsWith(msg("MSG0017"))) << what;
            EXPECT_EQ(f->ActivePage(), 0) << what;
            ASSERT_TRUE(keys->hasFocus()) << what;

            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keys, good);
            boxes.clear();
            calculate(f);
            EXPECT_TRUE(messageTexts().isEmpty()) << what << ": " << messageTexts().join('|').toStdString();
            EXPECT_EQ(f->ActivePage(), 1) << what;
            const QList<ShownRow> shown = f->ShownRows();
            ASSERT_FALSE(shown.isEmpty()) << what;
            auto* value = f->find<TRichEdit>(QStringLiteral("EdtValue") + shown.front().key);
            ASSERT_TRUE(value) << what;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(value);
            ASSERT_TRUE(iface && iface->textInterface()) << what;
            EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), shown.front().value)
                << what;
            EXPECT_FALSE(shown.front().value.isEmpty()) << what;
            QTest::mouseClick(w(f, "btnCancel"), Qt::LeftButton);
            QTest::mouseClick(w(f, "SkbReturn"), Qt::LeftButton);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// History

struct HistoryCase {
    const char* code;
    const char* extension;
};

class KteHistory : public KteForms, public testing::WithParamInterface<HistoryCase> {
protected:
    // Saves the calculation through Save as <name>, leaves and frees the form, and opens the file
    // through the History button; again: the form it came back into.
    void saveAndReopen(TKteVariantForm* f, const char* name, TKteVariantForm*& again) {
        again = nullptr;
        boxes.answerFile(dir.filePath(QLatin1String(name)));
        QTest::mouseClick(f->skbSave, Qt::LeftButton);
        const QString file = dir.filePath(QLatin1String(name) + QLatin1Char('.') + QLatin1String(GetParam().extension));
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        QTest::mouseClick(w(f, "btnCancel"), Qt::LeftButton);
        const QPointer<TKteVariantForm> saved(f);
        window->FreeSeriesForms();
        ASSERT_EQ(current<TKteVariantForm>(), nullptr);
        ASSERT_TRUE(saved.isNull());   // the file must come back into a new form (its address may be reused)
        boxes.clear();
        boxes.answerFile(file);
        QTest::mouseClick(window->SkbHistory, Qt::LeftButton);
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
        again = current<TKteVariantForm>();
        ASSERT_TRUE(again);
    }
};

TEST_P(KteHistory, SavedFileReopensThroughTheHistoryButtonWithItsResults) {
    const HistoryCase c = GetParam();
    auto* f = open<TKteVariantForm>(c.code);
    ASSERT_TRUE(f);
    QTest::mouseClick(w(f, "RBBi"), Qt::LeftButton);
    pickText(f, "CBst", QStringLiteral("40"));
    TypeInto(w<QComboBox>(f, "CBSpeed1"), QStringLiteral("320"));
    w<TRichEdit>(f, "CBLoad")->setPlainText(QStringLiteral("0.75"));
    pick(f, "CBAdjuste1", 1);
    pick(f, "CBMou", 2);
    pick(f, "CBWk", 1);
    TypeInto(w<QComboBox>(f, "CBLy"), QStringLiteral("15"));
    calculate(f);
    ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    const QList<ShownRow> before = f->ShownRows();
    const QString heading = f->find<QLabel>(QStringLiteral("Label3"))->text();

    TKteVariantForm* again = nullptr;
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(f, "saved", again));
    EXPECT_EQ(again->ActivePage(), 1);
    EXPECT_EQ(again->find<QLabel>(QStringLiteral("Label3"))->text(), heading);
    const QList<ShownRow> after = again->ShownRows();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].value, before[i].value) << before[i].key.toStdString();
        EXPECT_EQ(after[i].range, before[i].range) << before[i].key.toStdString();
        EXPECT_EQ(after[i].verdict, before[i].verdict) << before[i].key.toStdString();
    }
    EXPECT_TRUE(again->skbSave->isEnabled());
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));
}

// A row switched to another unit before saving reads in that unit when the file is opened again,
// value and range converted; the other rows follow their inputs as calculated. The unit comes back
// with its value: a further click steps on from it (m/s to m/min).
TEST_P(KteHistory, RowSwitchedToAnotherUnitComesBackInThatUnit) {
    const auto read = [](TKteVariantForm* f, const char* field) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f->find<QWidget>(QLatin1String(field)));
        QAccessibleTextInterface* t = a ? a->textInterface() : nullptr;
        return t ? t->text(0, t->characterCount()) : QStringLiteral("<no text interface>");
    };
    auto* f = open<TKteVariantForm>(GetParam().code);
    ASSERT_TRUE(f);
    TypeInto(w<QComboBox>(f, "CBSpeed1"), QStringLiteral("300"));
    calculateAtStroke50(f);
    ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    auto* unit = w<TSpeedButtonEx>(f, "SBUnit1");
    ASSERT_EQ(unit->text(), QStringLiteral("mm/s"));
    QTest::mouseClick(unit, Qt::LeftButton);
    ASSERT_EQ(unit->text(), QStringLiteral("m/s"));
    ASSERT_EQ(read(f, "EdtValue1"), QStringLiteral("0.300"));
    const QString range = read(f, "EdtMax1");
    const QList<ShownRow> before = f->ShownRows();

    TKteVariantForm* again = nullptr;
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(f, "units", again));
    ASSERT_EQ(again->ActivePage(), 1);

    auto* restored = w<TSpeedButtonEx>(again, "SBUnit1");
    EXPECT_EQ(restored->text(), QStringLiteral("m/s"));
    EXPECT_EQ(read(again, "EdtValue1"), QStringLiteral("0.300"));
    EXPECT_EQ(read(again, "EdtMax1"), range);
    const QList<ShownRow> after = again->ShownRows();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].unit, before[i].unit) << before[i].key.toStdString();
        EXPECT_EQ(after[i].value, before[i].value) << before[i].key.toStdString();
        EXPECT_EQ(after[i].range, before[i].range) << before[i].key.toStdString();
    }
    EXPECT_EQ(w<TSpeedButtonEx>(again, "SBSpeed1")->text(), QStringLiteral("mm/s"));   // the input kept its unit

    QTest::mouseClick(restored, Qt::LeftButton);
    EXPECT_EQ(restored->text(), QStringLiteral("m/min"));
    EXPECT_EQ(read(again, "EdtValue1"), QStringLiteral("18.00"));
}

INSTANTIATE_TEST_SUITE_P(BothForms, KteHistory,
                         testing::Values(HistoryCase{"KTE2", "KTE-Z"}, HistoryCase{"KTEW7KV", "KTEW7KV"}),
                         [](const testing::TestParamInfo<HistoryCase>& i) { return std::string(i.param.code); });

// ---------------------------------------------------------------------------------------------
// In another language

class KteFormsInGerman : public KteForms {
protected:
    KteFormsInGerman() { language.name = QStringLiteral("German"); }
};

// The printed page names the series in the language's words, KTE-W7KV's own report too, and so does
// the HTML page; the English title only chooses the layout.
TEST_F(KteFormsInGerman, PrintedPagesNameTheSeriesInTheLanguagesWords) {
    const struct {
        const char* code;
        const char* english;
        const char* shown;
    } forms[] = {{"KTE2", "KTE-Z Series", "Baureihe KTE-Z"}, {"KTEW7KV", "KTE-W7KV Series", "Baureihe KTE-W7KV"}};
    for (const auto& c : forms) {
        SCOPED_TRACE(c.code);
        auto* f = open<TKteVariantForm>(c.code);
        ASSERT_TRUE(f);
        calculateAtStroke50(f);
        ASSERT_EQ(f->ActivePage(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
        const Printed p = printAndExport(f);
        const QString english = QString::fromUtf8(c.english), shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(p.para.SeriesTitle, english);
        EXPECT_EQ(p.seriesLine, shown);
        EXPECT_FALSE(p.report.contains(english));
        EXPECT_TRUE(p.html.contains(shown));
        EXPECT_FALSE(p.html.contains(english));
        if (!printtest::PdfToText().isEmpty())
            EXPECT_TRUE(FlatText(p.pdf).has(shown));
        QTest::mouseClick(w(f, "btnCancel"), Qt::LeftButton);
    }
}

} // namespace
