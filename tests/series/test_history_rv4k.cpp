// History files of the RV4K form: a calculation saved from the RV4KW button comes back through the
// main window's History button on the same button, with the model, the adjusters offered for it and
// the chosen ones, and the results; a new calculation sends the codes of the restored choice.
#include "series/Rv4kFixture.h"

#include "series/engine/Registration.h"

#include <QRadioButton>

using namespace rv4ktest;
using series::SeriesFormHooks;

namespace {

// Registers the form under the RV4K code. The base fixture then opens it from a button, saves it,
// frees and reopens it, and hands back the current form.
class Rv4kHistory : public seriestest::HistoryFixture<TFrmRV4K> {
protected:
    Rv4kHistory() : HistoryFixture("RV4K", series::RegisterForm<TFrmRV4K>) {}
};

// Each listed combo's whole item list is recorded along with its current text, so the lists
// offered after a restore are compared, not just the selections.
QStringList shown(TFrmRV4K* f) {
    QStringList out;
    out << QStringLiteral("title=") + f->TitlePanel()->Caption();
    for (const char* name : {"CBType", "CBPress", "CBst", "cbAVGV", "CBSt1", "CBSt2", "CBLx", "CBLy", "CBLz"}) {
        auto* c = f->find<QComboBox>(QLatin1String(name));
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        out << QLatin1String(name) + QLatin1Char('=') + c->currentText() + QStringLiteral(" of ") + list.join(QLatin1Char('|'));
    }
    out << QStringLiteral("CBLoad=") + f->find<TRichEdit>(QStringLiteral("CBLoad"))->Text();
    out << QStringLiteral("mounting=%1").arg(f->MountingIndex());
    for (const char* name : {"LblSt1", "LblName10"})
        out << QLatin1String(name) + QLatin1Char('=') + f->find<QLabel>(QLatin1String(name))->text();
    out << seriestest::ShownRows(f, 1, 11);
    out << QStringLiteral("save=%1").arg(f->SaveButton()->isEnabled());
    return out;
}

TEST_F(Rv4kHistory, VariantCalculationComesBackOnItsOwnButton) {
    // The form opens from the RV4KW variant button, and VariantCode records which button built it.
    TFrmRV4K* form = openFromButton("RV4KW");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->VariantCode, QStringLiteral("RV4KW"));
    seriestest::Pick(form->ModelCombo(), 4);
    seriestest::Pick(form->find<QComboBox>(QStringLiteral("CBSt1")), 2);   // the last name offered: the stopper
    seriestest::Pick(form->find<QComboBox>(QStringLiteral("CBSt2")), 1);
    form->MountingClick(3);
    form->find<TRichEdit>(QStringLiteral("CBLoad"))->setPlainText(QStringLiteral("6"));
    form->CalculateButton()->click();
    const QStringList before = shown(form);
    // Row 1 has a value while row 10 is empty, so the comparison covers a filled row and an empty
    // row.
    ASSERT_FALSE(form->Row(1).value.isEmpty());
    ASSERT_TRUE(form->Row(10).value.isEmpty());

    const QString file = save(form, "calc", "RV4KW");
    ASSERT_TRUE(QFile::exists(file));

    ASSERT_NO_FATAL_FAILURE(freeAndReopen(form, file));
    // Any message during the reopen counts as a failure, and each one is reported with its text.
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << "message: " << m.text.toStdString();
    TFrmRV4K* again = current();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->VariantCode, QStringLiteral("RV4KW"));
    EXPECT_EQ(window->nbMainShell->currentIndex(), 1);
    EXPECT_EQ(shown(again).join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());

    // The capturing hook is installed after the restore, so it sees only the block of the new
    // calculation.
    moment::TMomentBlock sent{};
    SeriesFormHooks::Calculator = [&sent](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        sent = in;
        out = in;
        return MomentCallResult::Ok;
    };
    again->CalculateButton()->click();
    EXPECT_DOUBLE_EQ(moment::ReadDouble(sent.Data, 136), 4);
    EXPECT_DOUBLE_EQ(moment::ReadDouble(sent.Data, 144), 2);
    // fromLatin1 reads the block's leading bytes up to the first zero: the restored model, RV4K40,
    // not the RV4KW button code.
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(sent.Data)), QStringLiteral("RV4K40"));
}

} // namespace
