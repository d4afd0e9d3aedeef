// The NUR form through the main window: opened from its button, calculated in the vertical mounting,
// saved, freed, and reopened through the History button with every input, unit and result as saved.
#include "series/NurFixture.h"

#include "series/engine/Registration.h"

using namespace nurtest;
using seriestest::Pick;
using seriestest::TypeInto;

namespace {

// NUR25 vertical with the end lock, 6 bar entered in bar, a load off the rod axis.
void enterSample(TFrmNUR* f) {
    f->MountingClick(1);
    Pick(f->ModelCombo(), 4);
    f->find<TSpeedButtonEx>(QStringLiteral("SBP"))->click();   // MPa -> bar
    TypeInto(f, "CBP", QStringLiteral("6"));
    Pick(f->find<QComboBox>(QStringLiteral("CBst")), 6);
    TypeInto(f, "CBVa", QStringLiteral("300"));
    f->find<TRichEdit>(QStringLiteral("CBLoad"))->setPlainText(QStringLiteral("3"));
    Pick(f->find<QComboBox>(QStringLiteral("CBendLock")), 1);
    TypeInto(f, "CBLx", QStringLiteral("15"));
    TypeInto(f, "CBLy", QStringLiteral("-10"));
    f->CalculateButton()->click();
}

QStringList shown(const TFrmNUR* f) {
    QStringList out;
    out << QStringLiteral("model=") + f->ModelCombo()->currentText();
    out << seriestest::ShownCombos(f, {"CBP", "CBst", "CBVa", "CBendLock", "CBL", "CBLx", "CBLy"});
    out << QStringLiteral("CBLoad=") + f->find<TRichEdit>(QStringLiteral("CBLoad"))->Text();
    out << seriestest::ShownUnitButtons(f, {"SBP", "SBst", "SBVa", "SBLoad", "SBL", "SBLx", "SBLy"}, 15);
    out << QStringLiteral("mounting=%1").arg(f->MountingMode());
    out << QStringLiteral("CBLx visible=%1, CBL visible=%2")
               .arg(f->find<QWidget>(QStringLiteral("CBLx"))->isVisible())
               .arg(f->find<QWidget>(QStringLiteral("CBL"))->isVisible());
    out << seriestest::ShownRows(f, 1, 3);
    out << QStringLiteral("save=%1").arg(f->SaveButton()->isEnabled());
    return out;
}

class NurHistoryOpen : public seriestest::HistoryFixture<TFrmNUR> {
protected:
    NurHistoryOpen() : HistoryFixture("NUR", series::RegisterForm<TFrmNUR>) {}
};

TEST_F(NurHistoryOpen, SavedCalculationComesBackThroughTheHistoryButton) {
    TFrmNUR* f = openFromButton("NUR");
    ASSERT_TRUE(f);
    EXPECT_EQ(CurrentSeriesID, 35);
    enterSample(f);
    ASSERT_FALSE(f->Row(1).value.isEmpty());
    const QStringList before = shown(f);
    const QString file = save(f, "calc", "NUR");
    ASSERT_TRUE(QFile::exists(file));

    ASSERT_NO_FATAL_FAILURE(freeAndReopen(f, file));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    TFrmNUR* again = current();
    ASSERT_TRUE(again);
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    EXPECT_EQ(shown(again), before);

    // Restored results are shown results: the next change empties them.
    Pick(again->find<QComboBox>(QStringLiteral("CBendLock")), 0);
    EXPECT_TRUE(again->Row(1).value.isEmpty());
    EXPECT_FALSE(again->SaveButton()->isEnabled());
}

} // namespace
