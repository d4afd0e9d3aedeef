// The rules the KTD, KTV, KTR, KTL, KTU and KTE forms have of their own (the conformance suite covers
// what every form does): the cushion option each entry sends, the title sold as KTR/KTRJ, the model
// with a blank, the stroke lists thinned after a unit change, the pressure bands, the initial strokes.
#include "series/SeriesFixture.h"
#include "series/kt/FrmKTE.h"
#include "series/kt/FrmKTL.h"
#include "series/kt/FrmKTR.h"
#include "series/kt/FrmKTU.h"
#include "series/kt/FrmKTV.h"

using namespace seriestest;

namespace {

template <class TForm>
class KtMember : public SeriesFormFixture<TForm> {
protected:
    KtMember(const char* code, int id) : SeriesFormFixture<TForm>(code, id) {}

    // The cushion option the record carries after a calculation with that model and cushion entry.
    double sentCushion(int model, int entry) {
        EchoLibrary();
        this->chooseModel(model);
        this->choose("CBKs", entry);
        this->calculate();
        EXPECT_TRUE(this->form->ResultsValid()) << this->messageTexts().join(' ').toStdString();
        return this->form->Record().Double(this->form->Definition().offset("ks"));
    }
    // The stroke list after a click on the stroke unit button with that model.
    QStringList strokesAfterUnitClick(int model) {
        this->chooseModel(model);
        QTest::mouseClick(this->button("SBSt"), Qt::LeftButton);
        return this->items("CBst");
    }
    // A fresh form shown as on its first opening: no box, and the form's own first stroke.
    void expectQuietStart(const char* stroke) {
        this->form.reset();
        BaseClass->SavedComboText.clear();
        this->createForm();
        this->boxes.clear();
        this->form->resize(1000, 660);
        this->form->FormShow();
        EXPECT_TRUE(this->messageTexts().isEmpty()) << this->messageTexts().join(' ').toStdString();
        EXPECT_EQ(this->combo("CBst")->currentText(), QLatin1String(stroke));
    }
    // The verdict of the pressure row after calculating with that pressure in MPa; empty when the
    // form refused to calculate.
    QString pressureVerdict(const QString& pressure) {
        this->type("CBPress", pressure);
        this->boxes.clear();
        this->calculate();
        return this->form->ResultsValid() ? this->form->Row(0).verdict : QString();
    }
};

struct KtrForm : KtMember<TFrmKTR> { KtrForm() : KtMember("KTR", 3) {} };
struct KtlForm : KtMember<TFrmKTL> { KtlForm() : KtMember("KTL", 4) {} };
struct KtuForm : KtMember<TFrmKTU> { KtuForm() : KtMember("KTU", 5) {} };
struct KtvForm : KtMember<TFrmKTV> { KtvForm() : KtMember("KTV", 6) {} };
struct KteForm : KtMember<TFrmKTE> { KteForm() : KtMember("KTE", 7) {} };

// ---- the cushion option sent is the entry's own option number, whichever entries a model offers

TEST_F(KtrForm, EachCushionEntrySendsItsOptionNumber) {
    const struct { int model, entry; double ks; } cases[] = {
        {0, 0, 1}, {1, 1, 3}, {2, 1, 3}, {3, 1, 2}, {3, 2, 3}, {5, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " entry " << c.entry);
        EXPECT_EQ(sentCushion(c.model, c.entry), c.ks);
    }
    chooseModel(0);
    EXPECT_EQ(items("CBKs").size(), 1);   // KTR J6: the bumper only
}

TEST_F(KtuForm, EachCushionEntrySendsItsOptionNumber) {
    EXPECT_EQ(sentCushion(0, 1), 3);
    EXPECT_EQ(sentCushion(1, 1), 3);
    EXPECT_EQ(sentCushion(2, 1), 2);
    EXPECT_EQ(sentCushion(2, 2), 3);
}

TEST_F(KteForm, TheSmallestModelSkipsOptionThreeAndSendsFourForItsLastEntry) {
    chooseModel(0);
    EXPECT_EQ(items("CBKs").size(), 3);
    EXPECT_EQ(sentCushion(0, 2), 4);
    EXPECT_EQ(sentCushion(1, 2), 3);
    EXPECT_EQ(sentCushion(1, 3), 4);
    // KTE20 and KTE25 share a stroke list: the stroke chosen stays without a word.
    chooseModel(4);
    chooseText("CBst", QStringLiteral("150"));
    boxes.clear();
    chooseModel(5);
    EXPECT_EQ(combo("CBst")->currentText(), QStringLiteral("150"));
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(KtlForm, NoCushionChosenRefusesTheCalculation) {
    EchoLibrary();
    combo("CBKs")->setCurrentIndex(-1);   // as with a language file without cushion texts
    calculate();
    EXPECT_FALSE(form->ResultsValid());
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().front().startsWith(msg("MSGChooseEntry")));
    EXPECT_FALSE(anyResultShown());
}

// ---- KTR: sold as KTR/KTRJ, the model with a blank

TEST(KtrTitle, ReadsAsSoldOnceWhateverTheTranslationSays) {
    const series::TitleDef title{.panel = true, .from = "KTR", .to = "KTR/KTRJ"};
    const struct { const char* shown; const char* sold; } cases[] = {
        {"KTR Series", "KTR/KTRJ Series"},
        {"KTR/KTRJ Series", "KTR/KTRJ Series"},
        {"Serie KTR", "Serie KTR/KTRJ"},
        {"Slide tables", "Slide tables"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(series::TitleAsSold(QLatin1String(c.shown), title), QLatin1String(c.sold)) << c.shown;
}

TEST_F(KtrForm, TitleAndPrintSayKtrjWhileFilesAndLibrarySayKtr) {
    ASSERT_TRUE(form->TitlePanel());
    EXPECT_EQ(form->TitlePanel()->Caption(), QStringLiteral("KTR/KTRJ Series"));
    EXPECT_EQ(form->PrintData().seriesTitle, QStringLiteral("KTR/KTRJ Series"));
    EXPECT_EQ(form->HistoryKey(), QStringLiteral("KTR"));
}

TEST_F(KtrForm, TheModelWithABlankIsSentAndFoundAsSpelled) {
    chooseModel(0);
    calculate();   // the real library and catalogue
    ASSERT_TRUE(form->ResultsValid()) << messageTexts().join(' ').toStdString();
    EXPECT_EQ(form->Record().ModelText(), QStringLiteral("KTR J6"));
    EXPECT_GT(form->Record().Double(form->Definition().offset("Vamax")), 0);
    EXPECT_GT(form->Record().Double(form->Definition().offset("Mpmax")), 0);
}

// ---- stroke lists thinned by position after a stroke unit change (and whole after a model change)

TEST_F(KtrForm, AStrokeUnitChangeThinsTheListByModel) {
    chooseModel(4);   // KTR12: six strokes, positions 0, 1, 3 and 5 go
    const QStringList whole = items("CBst");
    ASSERT_EQ(whole.size(), 6);
    const QStringList thinned = strokesAfterUnitClick(4);
    EXPECT_EQ(thinned.size(), 2);
    chooseModel(0);   // KTR J6: three strokes; of positions 2 to 5 only 2 exists
    EXPECT_EQ(strokesAfterUnitClick(0).size(), 2);
}

TEST_F(KtlForm, AStrokeUnitChangeThinsTheListByModel) {
    chooseModel(2);   // KTL16: eight strokes; positions 0 and 1 go, 8 to 11 do not exist
    const int whole = int(items("CBst").size());
    ASSERT_EQ(whole, 8);
    const QStringList thinned = strokesAfterUnitClick(2);
    ASSERT_EQ(thinned.size(), 6);
    QTest::mouseClick(button("SBSt"), Qt::LeftButton);   // back in mm, thinned again
    EXPECT_EQ(items("CBst"), (QStringList{"25", "30", "40", "50", "75", "100"}));
}

TEST_F(KtuForm, AStrokeUnitChangeThinsTheSmallerModelsOnly) {
    EXPECT_EQ(strokesAfterUnitClick(0).size(), 4);   // KTU6: five strokes, position 4 goes
    EXPECT_EQ(strokesAfterUnitClick(1).size(), 6);   // KTU8: six strokes, positions 6 and 7 do not exist
    EXPECT_EQ(strokesAfterUnitClick(2).size(), 7);   // KTU12: whole
}

// ---- pressure bands

TEST_F(KtvForm, APressureAtItsLimitUpToRoundingIsInRange) {
    EXPECT_EQ(pressureVerdict(QStringLiteral("0.7")), InRangeText);
    EXPECT_EQ(pressureVerdict(QStringLiteral("0.7000000000001")), InRangeText);
    EXPECT_EQ(pressureVerdict(QStringLiteral("0.1499999999999")), InRangeText);
    EXPECT_EQ(pressureVerdict(QStringLiteral("0.701")), QString());   // refused: out of the input's range
    EXPECT_EQ(messageTexts().size(), 1);
}

TEST_F(KtuForm, OnlyPressuresFromPointTwoToPointFiftyFiveAreTaken) {
    EXPECT_EQ(pressureVerdict(QStringLiteral("0.2")), InRangeText);
    EXPECT_EQ(pressureVerdict(QStringLiteral("0.55")), InRangeText);
    for (const char* p : {"0.6", "0.15"}) {
        EXPECT_EQ(pressureVerdict(QLatin1String(p)), QString()) << p;
        EXPECT_EQ(messageTexts().size(), 1) << p;
    }
}

// ---- the stroke a form starts with is offered by its first model: no box greets the user

TEST_F(KtlForm, StartsWithItsOwnStrokeQuietly) { expectQuietStart("25"); }
TEST_F(KtuForm, StartsWithItsOwnStrokeQuietly) { expectQuietStart("50"); }
TEST_F(KteForm, StartsWithItsOwnStrokeQuietly) { expectQuietStart("10"); }

} // namespace
