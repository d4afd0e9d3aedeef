// History files of the NQE form: a calculated form saved, freed, and brought back through the main
// window's History button shows the same inputs, mounting layout and results.
#include "series/NqeFixture.h"

#include "series/engine/Registration.h"

#include <QPointer>

using namespace nqetest;
using seriestest::Pick;
using seriestest::TypeInto;

namespace {

// NQEM40 vertical, pressure in bar, the eccentric load in kgf, a rear plate, a stroke of 125.
void enterVertical(TFrmNQE* f) {
    Pick(f->ModelCombo(), 3);
    f->MountingClick(2);
    f->find<TSpeedButtonEx>(QStringLiteral("SBP"))->click();
    TypeInto(f, "CBP", QStringLiteral("5"));
    TypeInto(f, "CBVa", QStringLiteral("250"));
    Pick(f->find<QComboBox>(QStringLiteral("CBSt")), 8);
    Pick(f->find<QComboBox>(QStringLiteral("CBap")), 1);
    f->find<TSpeedButtonEx>(QStringLiteral("SBWH"))->click();
    f->find<TSpeedButtonEx>(QStringLiteral("SBWH"))->click();
    f->find<TRichEdit>(QStringLiteral("CBWH"))->setPlainText(QStringLiteral("6"));
    TypeInto(f, "CBL1E", QStringLiteral("35"));
    f->CalculateButton()->click();
}

QStringList shown(const TFrmNQE* f) {
    QStringList out;
    out << QStringLiteral("model=") + f->ModelCombo()->currentText();
    out << seriestest::ShownCombos(f, {"CBP", "CBVa", "CBSt", "CBFH", "CBL1E", "CBap"});
    out << QStringLiteral("CBWH=") + f->find<TRichEdit>(QStringLiteral("CBWH"))->toPlainText();
    out << seriestest::ShownUnitButtons(f, {"SBP", "SBVa", "SBSt", "SBFH", "SBWH", "SBL1E"});
    out << QStringLiteral("mounting=%1").arg(f->MountingMode());
    out << seriestest::ShownRows(f, 1, 3);
    for (const char* name : {"CBFH", "CBWH", "CBL1E", "LBLFHR", "LBLWHR", "Panel25"})
        out << QLatin1String(name) + QStringLiteral(" hidden=%1").arg(f->find<QWidget>(QLatin1String(name))->isHidden());
    out << QStringLiteral("save=%1 print=%2").arg(f->SaveButton()->isEnabled()).arg(f->PrintButton()->isEnabled());
    return out;
}

class NqeHistoryOpen : public seriestest::HistoryFixture<TFrmNQE> {
protected:
    NqeHistoryOpen() : HistoryFixture("NQE", series::RegisterForm<TFrmNQE>) {}
};

TEST_F(NqeHistoryOpen, SavedCalculationComesBackThroughTheHistoryButton) {
    TFrmNQE* nqe = openFromButton("NQE");
    const QPointer<TFrmNQE> first = nqe;
    ASSERT_TRUE(nqe);
    enterVertical(nqe);
    ASSERT_TRUE(nqe->ResultsValid());
    const QStringList before = shown(nqe);
    const QString file = save(nqe, "lift", "NQE");
    ASSERT_TRUE(QFile::exists(file));

    ASSERT_NO_FATAL_FAILURE(freeAndReopen(nqe, file));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    TFrmNQE* again = current();
    ASSERT_TRUE(again);
    EXPECT_TRUE(first.isNull()) << "the form was freed, not reused";
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    EXPECT_EQ(shown(again), before);
    EXPECT_FALSE(QFile::exists(HistoryIniPath()));

    // The restored results are as good as calculated ones: a second calculation agrees with them.
    const series::RowView restored = again->Row(3);
    again->CalculateButton()->click();
    EXPECT_EQ(again->Row(3).value, restored.value);
    EXPECT_EQ(again->Row(3).verdict, restored.verdict);
}

} // namespace
