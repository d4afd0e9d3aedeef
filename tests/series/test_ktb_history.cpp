// History files of the KTB form, opened from its button on its fixed identifier: saved under "KTB-Z"
// with its results' two decimals (the round trip through the History button: the conformance suite).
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

class KtbHistoryOpen : public seriestest::HistoryFixture<TFrmKTB> {
protected:
    KtbHistoryOpen() : HistoryFixture("KTB", series::RegisterForm<TFrmKTB>) {}
};

TEST_F(KtbHistoryOpen, SavedUnderItsKeyWithTheResultsDecimals) {
    TFrmKTB* ktb = openFromButton("KTB");
    ASSERT_TRUE(ktb);
    EXPECT_EQ(CurrentSeriesID, 22);
    enterSample(ktb);
    ASSERT_FALSE(ktb->Row(1).value.isEmpty());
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
}

} // namespace
