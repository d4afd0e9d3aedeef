// Calculate judges only what the user chose and the catalogue holds, and every verdict it makes is
// shown: a required list left empty is refused on every form, each row judged in a mounting is shown
// there, a catalogue row that is missing gives its message instead of a limit of 0, and a result
// that is not a finite number reads as a dash, out of range, on screen, in the report and on the HTML
// page.
#include "series/AllFormsFixture.h"

#include "core/print/HtmlExport.h"
#include "core/widgets/SkinButton.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/kte_variants/KteVariantForm.h"

#include <QAccessible>
#include <QAccessibleTextInterface>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

class JudgedRows : public seriestest::AllFormsFixture {
protected:
    static bool anyResult(const series::TSeriesFormEngine* f) {
        for (int n = 0; n <= f->RowCount(); ++n) {
            const series::RowView r = f->Row(n);
            if (!r.value.isEmpty() || !r.range.isEmpty() || !r.verdict.isEmpty())
                return true;
        }
        return f->PrintButton()->isEnabled() || f->SaveButton()->isEnabled();
    }
    static bool shown(const series::TSeriesFormEngine* f, int row) {
        return f->RowWidgetsOf(row)->verdict->isVisibleTo(f);
    }
    // Changes the program folder's catalogue copy.
    void changeCatalogue(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("data/VorskData.db")).toUtf8().constData(), &db), SQLITE_OK);
        // The program's read-ahead may still be reading the file: wait for it, as any writer would.
        sqlite3_busy_timeout(db, 5000);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const std::string why = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << why;
    }
    void clickCalculate(series::TSeriesFormEngine* f) {
        boxes.clear();
        QTest::mouseClick(f->CalculateButton(), Qt::LeftButton);
    }
    static void chooseMounting(series::TSeriesFormEngine* f, int index) {
        QWidget* radio = f->Mountings()[std::size_t(index)].radio;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
};

// A list without an entry chosen, or without any entry at all (filled from a catalogue that has no
// rows for it); restore() puts back what it held and picks the old entry as the user does.
class EmptiedList {
public:
    enum How { NoChoice, NoEntries };
    EmptiedList(QComboBox* list, How how) : m_list(list), m_chosen(list->currentIndex()) {
        if (how == NoChoice) {
            list->setCurrentIndex(-1);
            return;
        }
        // The form fills its lists without running their handlers, so the list is emptied the same way.
        const QSignalBlocker block(list);
        for (int i = 0; i < list->count(); ++i)
            m_entries.emplace_back(list->itemText(i), list->itemData(i));
        list->clear();
    }
    void restore() {
        {
            const QSignalBlocker block(m_list);
            for (const auto& [text, data] : m_entries)
                m_list->addItem(text, data);
        }
        seriestest::Pick(m_list, m_chosen);
    }
    static std::string name(How how) { return how == NoChoice ? " without a choice" : " holding no entries"; }

private:
    QComboBox* m_list;
    int m_chosen;
    std::vector<std::pair<QString, QVariant>> m_entries;
};

// Every list shown whose choice the record carries, left without an entry or holding none at all:
// "choose an entry" naming it, the focus on it, no results, nothing to print or save.
TEST_F(JudgedRows, EveryRequiredListLeftEmptyIsRefused) {
    showWindow();
    int lists = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        for (const series::InputDef& def : form->Definition().inputs) {
            auto* in = def.control ? form->Input(QLatin1String(def.control)) : nullptr;
            if (!in || !in->combo || in->combo->isEditable() || !in->combo->isVisibleTo(form) ||
                (def.record == series::RecordValue::None && !in->unit))
                continue;
            for (const EmptiedList::How how : {EmptiedList::NoChoice, EmptiedList::NoEntries}) {
                const std::string what = std::string(l.code) + ' ' + def.control + EmptiedList::name(how);
                clickCalculate(form);
                ASSERT_TRUE(form->ResultsValid()) << what << ": " << messageTexts().join('|').toStdString();
                EmptiedList emptied(in->combo, how);
                clickCalculate(form);
                EXPECT_EQ(messageTexts(), QStringList{msg("MSGChooseEntry") + in->label->text()}) << what;
                EXPECT_FALSE(anyResult(form)) << what;
                EXPECT_EQ(QApplication::focusWidget(), in->combo) << what;
                emptied.restore();
            }
            ++lists;
        }
    });
    EXPECT_GT(lists, 0);
}

// The same for the lists of the two KTE variant forms, which stand beside the engine.
TEST_F(JudgedRows, EveryListOfAKteVariantFormLeftEmptyIsRefused) {
    RegisterKTEVariantForms();
    showWindow();
    BaseClass->DeBug = false;   // the candidate debug box is for catalogue work
    const struct {
        const char* code;
        std::vector<std::pair<const char*, const char*>> lists;
    } forms[] = {
        {"KTE2",
         {{"CBst", "LblSt"}, {"CBAdjuste1", "LblAdjuste1"}, {"CBAdjuste2", "LblAdjuste2"}, {"CBOption", "LblOption"},
          {"CBWk", "LblWk"}, {"CBMou", "LblMou"}}},
        {"KTEW7KV",
         {{"CBst", "LblSt"}, {"CBAdjuste1", "LblAdjuste1"}, {"CBAdjuste2", "LblAdjuste2"}, {"CBWk", "LblWk"},
          {"CBMou", "LblMou"}}},
    };
    for (const auto& f : forms) {
        QTest::mouseClick(window->SeriesButton(QLatin1String(f.code)), Qt::LeftButton);
        auto* form = dynamic_cast<kte::TKteVariantForm*>(window->CurrentSeriesForm.data());
        ASSERT_TRUE(form) << f.code;
        for (const auto& [name, label] : f.lists) {
            for (const EmptiedList::How how : {EmptiedList::NoChoice, EmptiedList::NoEntries}) {
                const std::string what = std::string(f.code) + ' ' + name + EmptiedList::name(how);
                auto* list = form->find<QComboBox>(QLatin1String(name));
                ASSERT_TRUE(list && list->isVisibleTo(form)) << what;
                boxes.clear();
                QTest::mouseClick(form->sbcacle, Qt::LeftButton);
                ASSERT_EQ(form->ActivePage(), 1) << what << ": " << messageTexts().join('|').toStdString();
                QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("btnReturn2")), Qt::LeftButton);
                EmptiedList emptied(list, how);
                boxes.clear();
                QTest::mouseClick(form->sbcacle, Qt::LeftButton);
                EXPECT_EQ(messageTexts(),
                          QStringList{msg("MSGChooseEntry") + form->find<QLabel>(QLatin1String(label))->text()})
                    << what;
                EXPECT_EQ(form->ActivePage(), 0) << what;
                EXPECT_TRUE(form->ShownRows().isEmpty()) << what;
                EXPECT_FALSE(form->skbPrint->isEnabled() || form->skbSave->isEnabled()) << what;
                EXPECT_EQ(QApplication::focusWidget(), list) << what;
                emptied.restore();
            }
        }
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

// In every mounting of every form a row carries a verdict only where it is seen, and a row that is
// seen and enabled carries one: no judgement hidden, none dropped.
TEST_F(JudgedRows, EveryRowJudgedInAMountingIsShownThere) {
    showWindow();
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        for (std::size_t m = 0; m < form->Mountings().size(); ++m) {
            if (!form->Mountings()[m].radio->isEnabled())
                continue;
            chooseMounting(form, int(m));
            clickCalculate(form);
            const std::string where = std::string(l.code) + " mounting " + std::to_string(m + 1);
            ASSERT_TRUE(form->ResultsValid()) << where << ": " << messageTexts().join('|').toStdString();
            for (const series::ResultRowDef& def : form->Definition().rows) {
                const auto* r = form->RowWidgetsOf(def.number);
                const bool judged = !form->Row(def.number).verdict.isEmpty();
                EXPECT_TRUE(!judged || shown(form, def.number)) << where << " row " << def.number << " judged unseen";
                EXPECT_TRUE(judged || !shown(form, def.number) || !r->verdict->isEnabled())
                    << where << " row " << def.number << " seen without its verdict";
            }
        }
    });
}

using seriestest::ReadAloud;

// Every form of the main window with its untouched defaults, in every mounting it offers, calculated by
// a click on Calculate: the rows it shows out of range, each as "<button> <mounting>: <caption> <value>
// [<range>]" as read aloud. A default that really crosses its limit is listed below with its numbers; any other red
// row is a limit judged where it does not apply, or a default that cannot work.
class DefaultVerdicts : public JudgedRows {
protected:
    void SetUp() override {
        JudgedRows::SetUp();
        // The candidate debug box is for catalogue work, not for a user's defaults.
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("DeBug=0\n");
        ini.close();
        RegisterKTEVariantForms();
    }
    void TearDown() override {
        JudgedRows::TearDown();
        TFrmPrint::RegisterSeriesReport(QStringLiteral("KTE-W7KV Series"), {});
    }

    // The red rows of an engine form after the click, in row order.
    static QStringList redRows(const QString& where, series::TSeriesFormEngine* form) {
        QStringList out;
        for (const series::ResultRowDef& def : form->Definition().rows) {
            const auto* r = form->RowWidgetsOf(def.number);
            if (r->verdict->isVisibleTo(form) && ReadAloud(r->verdict) == OutRangeText)
                out << where + r->name->text() + QLatin1Char(' ') + ReadAloud(r->value) + QStringLiteral(" [") +
                           ReadAloud(r->range) + QLatin1Char(']');
        }
        return out;
    }
    // The same for the detail rows of a KTE variant form's result page.
    static QStringList redRows(const QString& where, kte::TKteVariantForm* form) {
        QStringList out;
        for (const kte::ShownRow& r : form->ShownRows()) {
            if (ReadAloud(form->find<QWidget>(QStringLiteral("EdtResult") + r.key)) == QLatin1String("NG"))
                out << where + r.name + QLatin1Char(' ') + ReadAloud(form->find<QWidget>(QStringLiteral("EdtValue") + r.key)) +
                           QStringLiteral(" [") + ReadAloud(form->find<QWidget>(QStringLiteral("EdtMax") + r.key)) +
                           QLatin1Char(']');
        }
        return out;
    }
};

TEST_F(DefaultVerdicts, EveryFormAndMountingShowsOnlyTheRedRowsItsDefaultsEarn) {
    // The defaults are each list's first entries: the smallest size at 0.2 MPa, 50 mm/s (RV 100 mm/s) and
    // 0.5 kg (RV 1 kg) at 10 mm overhangs. That load is beyond what the smallest sizes carry, and
    // lifting it needs more than half their thrust; each line is a limit that holds in that mounting.
    const QStringList expected = {
        // 6 mm bore lifting: half its thrust at 0.2 MPa, 0.5 x 0.2 x 28.27 N / 9.8, less plate and rods
        // (0.03 kg): 0.26 kg.
        QStringLiteral("BHN 2: Load mass 0.50 [0.00 ~ 0.26]"),
        QStringLiteral("BHN2 2: Load mass 0.50 [0.00 ~ 0.26]"),
        QStringLiteral("BHNJ 2: Load mass 0.50 [0.00 ~ 0.26]"),
        // LW4R6 carries at most mmax4 = 0.3 kg, less with the moments of its arms; lifting 0.5 kg with the
        // table's moving parts takes (0.5 + 0.05) x 9.8 / (0.5 x 28.27) = 0.381 MPa. Pushing a work
        // (mounting 7) loads neither the table nor its rating.
        QStringLiteral("LW4R 1: Load mass 0.500 [0.000 ~ 0.286]"),
        QStringLiteral("LW4R 2: Load mass 0.500 [0.000 ~ 0.248]"),
        QStringLiteral("LW4R 3: Operating pressure 0.200 [0.381 ~ 0.700]"),
        QStringLiteral("LW4R 3: Load mass 0.500 [0.000 ~ 0.300]"),
        QStringLiteral("LW4R 4: Load mass 0.500 [0.000 ~ 0.248]"),
        QStringLiteral("LW4R 5: Load mass 0.500 [0.000 ~ 0.248]"),
        QStringLiteral("LW4R 6: Load mass 0.500 [0.000 ~ 0.248]"),
        QStringLiteral("LW4R 8: Load mass 0.500 [0.000 ~ 0.242]"),
        // LW4N6-Z lifts at most m1max = 0.45 kg.
        QStringLiteral("LW4N 4: Load mass (overhang) 0.500 [0.000 ~ 0.450]"),
        // The 6 mm pushers lifting 0.5 kg with a 0.05 kg attachment: (0.5 + 0.05) x 9.8 = 5.39 N against half
        // the thrust, 0.5 x 0.2 x 28.27 = 2.827 N, and 0.55 kg against the 0.5 kg the rod may lift.
        QStringLiteral("LW6E 2: Thrust needed 5.390 [0.000 ~ 2.827]"),
        QStringLiteral("LW6E 2: Lifted mass m + mb 0.550 [0.000 ~ 0.500]"),
        QStringLiteral("LW6EZ 2: Thrust needed 5.390 [0.000 ~ 2.827]"),
        QStringLiteral("LW6EZ 2: Lifted mass m + mb 0.550 [0.000 ~ 0.500]"),
        QStringLiteral("LW6K 2: Thrust needed 5.390 [0.000 ~ 2.827]"),
        QStringLiteral("LW6K 2: Carried mass m + mb 0.550 [0.000 ~ 0.500]"),
        // Vertical KT sizes: half the thrust at 0.2 MPa less the moving parts, 8 mm bore 0.513 - 0.06 kg.
        QStringLiteral("KTD 4: Load mass 0.500 [0.00 ~ 0.453]"),
        // KTB6-Z: lifting 0.5 x 0.2 x 28.27 / 9.8 = 0.29 kg; lying, its bushing's rating mN = 0.3 kg.
        QStringLiteral("KTB 1: Load mass 0.50 [0.00 ~ 0.29]"),
        QStringLiteral("KTB 2: Load mass 0.50 [0.00 ~ 0.30]"),
        // KTV4 carries 0.3 kg (lifting, 0.118 kg with its 4 mm bore); 0.5 kg alone is 1.67 of the rating,
        // and the moments add to the load factor.
        QStringLiteral("KTV 1: Load mass 0.500 [0.00 ~ 0.300]"),
        QStringLiteral("KTV 1: Load factor 3.229 [0.00 ~ 1.000]"),
        QStringLiteral("KTV 2: Load mass 0.500 [0.00 ~ 0.300]"),
        QStringLiteral("KTV 2: Load factor 3.229 [0.00 ~ 1.000]"),
        QStringLiteral("KTV 3: Load mass 0.500 [0.00 ~ 0.300]"),
        QStringLiteral("KTV 3: Load factor 3.352 [0.00 ~ 1.000]"),
        QStringLiteral("KTV 4: Load mass 0.500 [0.00 ~ 0.118]"),
        QStringLiteral("KTV 4: Load factor 1.579 [0.00 ~ 1.000]"),
        // The 6 mm slide tables: the load and its moments over their guides' ratings; lifting, half the
        // thrust less the table, 0.2885 - 0.03 kg (KTU6 0.04 kg).
        QStringLiteral("KTR 1: Load factor 2.244 [0.00 ~ 1.000]"),
        QStringLiteral("KTR 2: Load factor 2.244 [0.00 ~ 1.000]"),
        QStringLiteral("KTR 3: Load factor 2.333 [0.00 ~ 1.000]"),
        QStringLiteral("KTR 4: Load mass 0.500 [0.00 ~ 0.259]"),
        QStringLiteral("KTR 4: Load factor 1.053 [0.00 ~ 1.000]"),
        QStringLiteral("KTE 1: Load factor 1.239 [0 ~ 1]"),
        QStringLiteral("KTE 2: Load factor 1.239 [0 ~ 1]"),
        QStringLiteral("KTE 3: Load factor 1.309 [0 ~ 1]"),
        QStringLiteral("KTE 4: Load mass 0.500 [0 ~ 0.259]"),
        QStringLiteral("KTN 4: Load mass 0.500 [0 ~ 0.258513611043961]"),
        QStringLiteral("KTL 4: Load mass 0.500 [0.00 ~ 0.463]"),
        QStringLiteral("KTU 1: Load factor 1.256 [0.00 ~ 1.000]"),
        QStringLiteral("KTU 2: Load factor 1.256 [0.00 ~ 1.000]"),
        QStringLiteral("KTU 3: Load factor 1.318 [0.00 ~ 1.000]"),
        QStringLiteral("KTU 4: Load mass 0.500 [0.00 ~ 0.249]"),
        // The 10 mm rodless cylinders with 1 kg: on the wall the weight rolls the carriage by
        // 9.8 x (10 + 12) / 1000 = 0.216 Nm (RV4T10 9.8 x 23 / 1000 = 0.225 Nm) against 0.12 (0.15) Nm;
        // lifting, 0.5 x 0.2 x 78.54 / 9.8 - 0.07 = 0.731 kg (RV4T10 0.721 kg).
        QStringLiteral("RV4E 1: Load factor 1.652 [0.00 ~ 1.000]"),
        QStringLiteral("RV4E 2: Load factor 1.773 [0.00 ~ 1.000]"),
        QStringLiteral("RV4E 3: Roll moment M2 0.216 [0.00 ~ 0.120]"),
        QStringLiteral("RV4E 3: Load factor 3.047 [0.00 ~ 1.000]"),
        QStringLiteral("RV4E 4: Load mass 1.000 [0.00 ~ 0.731]"),
        QStringLiteral("RV4E 4: Load factor 2.193 [0.00 ~ 1.000]"),
        QStringLiteral("RV4T 1: Load factor 1.293 [0.00 ~ 1.000]"),
        QStringLiteral("RV4T 2: Load factor 1.377 [0.00 ~ 1.000]"),
        QStringLiteral("RV4T 3: Roll moment M2 0.225 [0.00 ~ 0.150]"),
        QStringLiteral("RV4T 3: Load factor 2.466 [0.00 ~ 1.000]"),
        QStringLiteral("RV4T 4: Load mass 1.000 [0.00 ~ 0.721]"),
        QStringLiteral("RV4T 4: Load factor 1.745 [0.00 ~ 1.000]"),
    };
    showWindow();
    QStringList found;
    for (const SeriesLauncher& l : SeriesLaunchers()) {
        ASSERT_TRUE(SeriesFormAvailable(l)) << l.code << ": every button of the window is in the table";
        QTest::mouseClick(window->SeriesButton(QLatin1String(l.code)), Qt::LeftButton);
        TSeriesForm* opened = window->CurrentSeriesForm.data();
        ASSERT_TRUE(opened) << l.code;
        QList<QAbstractButton*> mountings;
        if (auto* form = dynamic_cast<series::TSeriesFormEngine*>(opened)) {
            for (const auto& m : form->Mountings())
                mountings << m.radio;
        } else {
            for (const char* name : {"RBShuiping", "RBTianjing", "RBBi", "RBChuizhi"})
                mountings << opened->find<QAbstractButton>(QLatin1String(name));
        }
        if (mountings.isEmpty())
            mountings << nullptr;   // a form without mountings calculates once
        for (int m = 0; m < mountings.size(); ++m) {
            QAbstractButton* radio = mountings[m];
            if (radio && !radio->isEnabled())
                continue;
            if (radio)
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            const QString where = QLatin1String(l.code) + QLatin1Char(' ') + QString::number(m + 1) + QStringLiteral(": ");
            boxes.clear();
            if (auto* form = dynamic_cast<series::TSeriesFormEngine*>(opened)) {
                QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                ASSERT_TRUE(form->ResultsValid()) << where.toStdString() << messageTexts().join('|').toStdString();
                found << redRows(where, form);
            } else {
                auto* kteForm = dynamic_cast<kte::TKteVariantForm*>(opened);
                ASSERT_TRUE(kteForm) << l.code;
                QTest::mouseClick(kteForm->sbcacle, Qt::LeftButton);
                ASSERT_EQ(kteForm->ActivePage(), 1) << where.toStdString() << messageTexts().join('|').toStdString();
                found << redRows(where, kteForm);
                QTest::mouseClick(kteForm->find<QAbstractButton>(QStringLiteral("btnReturn2")), Qt::LeftButton);
            }
            EXPECT_TRUE(messageTexts().isEmpty()) << where.toStdString() << messageTexts().join('|').toStdString();
        }
        QTest::mouseClick(opened->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
    EXPECT_EQ(found, expected) << "red rows on defaults:\n" << found.join('\n').toStdString();
}

// A limit is judged only in the mountings it belongs to: LW6E's (and LW6E-Z's) load with attachment
// against what the rod lifts along its axis, vertically; LW4R's stroke against the longest one for a
// load on the table, in mounting 1. Elsewhere the row is neither seen, judged nor printed, however far
// the value lies beyond that limit.
TEST_F(JudgedRows, ALimitIsJudgedOnlyInTheMountingItBelongsTo) {
    showWindow();
    const struct {
        const char* code;
        const char* input;   // set to a value beyond the row's limit
        const char* text;
        int row;
        std::size_t mounting;   // index of the only mounting that judges the row
        const char* value;
        const char* range;
    } cases[] = {
        // LW6E6: load and attachment lifted together at most 0.5 kg.
        {"LW6E", "CBm", "2", 4, 1, "2.040", "0.000 ~ 0.500"},
        {"LW6EZ", "CBm", "2", 4, 1, "2.040", "0.000 ~ 0.500"},
        // LW4R6: at most 20 mm of stroke with the load on the table.
        {"LW4R", "CBSt", "30", 5, 0, "30.000", "0.000 ~ 20.000"},
    };
    for (const auto& c : cases) {
        series::TSeriesFormEngine* form = open(c.code);
        ASSERT_TRUE(form) << c.code;
        seriestest::Pick(form->ModelCombo(), 0);
        for (std::size_t m = 0; m < form->Mountings().size(); ++m) {
            const std::string where = std::string(c.code) + " mounting " + std::to_string(m + 1);
            chooseMounting(form, int(m));
            if (auto* list = form->find<QComboBox>(QLatin1String(c.input)); list && !list->isEditable())
                seriestest::Pick(list, list->findText(QLatin1String(c.text)));
            else
                seriestest::TypeInto(form, c.input, QLatin1String(c.text));
            if (c.row == 4)
                seriestest::TypeInto(form, "CBmb", QStringLiteral("0.04"));
            clickCalculate(form);
            ASSERT_TRUE(form->ResultsValid()) << where << ": " << messageTexts().join('|').toStdString();
            const series::RowView r = form->Row(c.row);
            const QString caption = form->RowWidgetsOf(c.row)->name->text();
            QStringList printed;
            for (const auto& p : form->PrintData().results)
                printed << p.name;
            if (m == c.mounting) {
                EXPECT_TRUE(shown(form, c.row)) << where;
                EXPECT_EQ(r.value, QLatin1String(c.value)) << where;
                EXPECT_EQ(r.range, QLatin1String(c.range)) << where;
                EXPECT_EQ(r.verdict, OutRangeText) << where;
                EXPECT_TRUE(r.explainEnabled) << where;
                EXPECT_TRUE(printed.contains(caption)) << where;
            } else {
                EXPECT_FALSE(shown(form, c.row)) << where;
                EXPECT_TRUE(r.verdict.isEmpty() && r.value.isEmpty()) << where << ": " << r.verdict.toStdString();
                EXPECT_FALSE(printed.contains(caption)) << where;
            }
        }
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

// A look-up without its catalogue row (KTV6's air cushion, KTN12's moment at 10 mm) is no limit of
// 0: the catalogue-row message and nothing judged.
TEST_F(JudgedRows, MissingCatalogueRowGivesItsMessageAndNoResults) {
    changeCatalogue("delete from KTV where SeriesName='KTV6' and ks=2;"
                    "delete from KTN where SeriesName='KTN12' and st=10;");
    showWindow();
    const struct {
        const char* code;
        int model;
        const char* list;
        int entry;
    } cases[] = {{"KTV", 1, "CBKs", 1}, {"KTN", 2, "CBst", 0}};
    for (const auto& c : cases) {
        series::TSeriesFormEngine* form = open(c.code);
        ASSERT_TRUE(form) << c.code;
        seriestest::Pick(form->ModelCombo(), c.model);
        seriestest::Pick(form->find<QComboBox>(QLatin1String(c.list)), c.entry);
        clickCalculate(form);
        EXPECT_EQ(messageTexts(), QStringList{msg("MSGCatalogueRowMissing")}) << c.code;
        EXPECT_FALSE(anyResult(form)) << c.code;
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

// The answers that are no finite number: NaN, and infinity of either sign.
class NotANumber : public seriestest::WiredFixture<ktntest::KtnForm>, public ::testing::WithParamInterface<double> {};

// A library answer that is not a finite number (the energy, the mass, and the moment limit of rows 4
// and 5) shows a dash where the number would be, also after a click on the row's unit; the rows are
// out of range with their explanation, and neither the form nor the print record, the report or the
// HTML page holds "nan" or "inf".
TEST_P(NotANumber, ShowsADashOutOfRangeEverywhere) {
    const series::SeriesDefinition& d = form->Definition();
    const std::size_t energy = d.offset("Energy");
    const std::size_t momentMax = d.offset("StaticMomentMax");
    const std::size_t mass = d.offset("m");
    const double answer = GetParam();
    series::SeriesFormHooks::Calculator = [=](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        const MomentCallResult result = CallMomentLibrary(in, out, QStringLiteral(KVS_APP_DIR "/libMoment.so"));
        for (const std::size_t offset : {energy, momentMax, mass})
            moment::WriteDouble(out.Data, offset, answer);
        return result;
    };
    enterPrintableInputs();
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
    EXPECT_EQ(form->Row(2).value, QStringLiteral("-"));
    EXPECT_EQ(form->Row(3).value, QStringLiteral("-"));
    // Another unit makes no number of it either.
    QTest::mouseClick(form->RowWidgetsOf(3)->unit, Qt::LeftButton);
    EXPECT_EQ(form->Row(3).value, QStringLiteral("-"));
    for (int row : {2, 3, 4, 5}) {
        EXPECT_EQ(form->Row(row).verdict, OutRangeText) << row;
        EXPECT_TRUE(form->Row(row).explainEnabled) << row;
    }
    EXPECT_TRUE(form->Row(4).range.endsWith(RangeSeparatorText + QStringLiteral("-"))) << form->Row(4).range.toStdString();

    const QRegularExpression noNumber(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    for (int row = 0; row < form->RowCount(); ++row) {
        const series::RowView r = form->Row(row);
        EXPECT_FALSE((r.value + r.range).contains(noNumber)) << row << ": " << (r.value + r.range).toStdString();
    }
    QString pdfText;
    const TPrintPara printed = print(&pdfText);
    ASSERT_FALSE(printed.Results.isEmpty());
    for (const TResultValue& r : printed.Results)
        EXPECT_FALSE((r.Value + r.Range).contains(noNumber)) << (r.Value + r.Range).toStdString();
    const QString page = BuildHtmlPage(printed, QStringLiteral("KVS"), QStringLiteral("KTN")).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(HtmlText(OutRangeText)));
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\bnan\\b|\\binf\\b"),
                                                  QRegularExpression::CaseInsensitiveOption)));
    EXPECT_FALSE(pdfText.contains(QRegularExpression(QStringLiteral("\\bnan\\b|\\binf\\b"),
                                                     QRegularExpression::CaseInsensitiveOption)));
}

INSTANTIATE_TEST_SUITE_P(Answers, NotANumber,
                         ::testing::Values(std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()),
                         [](const ::testing::TestParamInfo<double>& p) {
                             return std::string(std::isnan(p.param) ? "NaN" : p.param > 0 ? "Infinity" : "MinusInfinity");
                         });

} // namespace
