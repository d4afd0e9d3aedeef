// History files of the KTB form: saved under "KTB-Z", reopened through the main window's History
// button after the form was freed, with inputs, mounting, units and judged results as they were.
#include "series/KtbFixture.h"

#include "series/engine/Registration.h"

using namespace ktbtest;
using seriestest::Pick;
using seriestest::TypeInto;

namespace {

// KTB16-Z horizontal, the pressure in bar and the load mass out of range.
void enterSample(TFrmKTB* f) {
    Pick(f->ModelCombo(), 2);
    f->find<QAbstractButton>(QStringLiteral("RBMS2"))->click();
    f->find<TSpeedButtonEx>(QStringLiteral("SBP"))->click();   // MPa -> bar
    TypeInto(f, "CBP", QStringLiteral("5"));
    TypeInto(f, "CBVa", QStringLiteral("300"));
    TypeInto(f, "CBLL", QStringLiteral("100"));
    TypeInto(f, "CBL", QStringLiteral("20"));
    f->find<TRichEdit>(QStringLiteral("CBM"))->setPlainText(QStringLiteral("3"));
    f->CalculateButton()->click();
}

QStringList shown(const TFrmKTB* f) {
    QStringList out;
    out << QStringLiteral("model=") + f->ModelCombo()->currentText();
    out << seriestest::ShownCombos(f, {"CBP", "CBVa", "CBLL", "CBL"});
    out << QStringLiteral("CBM=") + f->find<TRichEdit>(QStringLiteral("CBM"))->Text();
    out << seriestest::ShownUnitButtons(f, {"SBP", "SBVa", "SBLL", "SBM", "SBL"});
    out << QStringLiteral("mounting=%1 l shown=%2")
               .arg(f->MountingMode())
               .arg(f->find<QWidget>(QStringLiteral("CBL"))->isVisibleTo(f));
    out << seriestest::ShownRows(f, 1, 3);
    out << QStringLiteral("save=%1").arg(f->SaveButton()->isEnabled());
    return out;
}

class KtbHistoryOpen : public seriestest::HistoryFixture<TFrmKTB> {
protected:
    KtbHistoryOpen() : HistoryFixture("KTB", series::RegisterForm<TFrmKTB>) {}
};

TEST_F(KtbHistoryOpen, SavedCalculationComesBackThroughTheHistoryButton) {
    TFrmKTB* ktb = openFromButton("KTB");
    ASSERT_TRUE(ktb);
    EXPECT_EQ(CurrentSeriesID, 22);
    enterSample(ktb);
    const QStringList before = shown(ktb);
    ASSERT_FALSE(ktb->Row(1).value.isEmpty());
    ASSERT_TRUE(ktb->Row(3).outOfRange);
    const QString file = save(ktb, "calc", "KTB-Z");
    ASSERT_TRUE(QFile::exists(file));
    QByteArray plain;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        plain = f.readAll();
    }
    UnscrambleHistoryData(plain);
    EXPECT_TRUE(plain.contains("edtCalc3.Dec=2\r\n")) << plain.constData();

    ASSERT_NO_FATAL_FAILURE(freeAndReopen(ktb, file));
    EXPECT_TRUE(boxes.messages().empty() || boxes.messages().front().text == QLatin1String("Load Image Error!"));
    TFrmKTB* again = current();
    ASSERT_TRUE(again);
    EXPECT_EQ(shown(again), before);

    // Restored results are shown results: the next change empties them.
    TypeInto(again, "CBVa", QStringLiteral("200"));
    EXPECT_TRUE(again->Row(1).value.isEmpty());
    EXPECT_FALSE(again->SaveButton()->isEnabled());
}

} // namespace
