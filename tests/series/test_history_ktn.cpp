// The KTN form's saved file against its golden file (the round trip through the History button: the
// conformance suite), and its "..." button writing the composite load into its inputs.
#include "series/KtnFixture.h"

#include "core/synthesis/FrmSynthesis.h"

#include <QSpinBox>

using namespace ktntest;
using seriestest::Pick;
using seriestest::TypeInto;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fixture(const char* name) {
    return readAll(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/history/") + QLatin1String(name));
}

// KTN12 on the ceiling, 5 bar in bar, a load of 2 kg (out of range for some rows), signed overhangs.
void enterSample(TFrmKTN* f) {
    Pick(f->ModelCombo(), 2);
    f->find<TSpeedButtonEx>(QStringLiteral("SBpress"))->click();   // MPa -> bar
    TypeInto(f, "CBPress", QStringLiteral("5"));
    Pick(f->find<QComboBox>(QStringLiteral("CBst")), 1);
    TypeInto(f, "cbAVGV", QStringLiteral("300"));
    f->find<TRichEdit>(QStringLiteral("CBLoad"))->setPlainText(QStringLiteral("2"));
    TypeInto(f, "CBLx", QStringLiteral("-15"));
    TypeInto(f, "CBLy", QStringLiteral("25"));
    TypeInto(f, "CBLz", QStringLiteral("30"));
    f->MountingClick(1);
    f->CalculateButton()->click();
}

using KtnHistory = seriestest::WiredFixture<KtnForm>;

TEST_F(KtnHistory, SavedFileIsTheGoldenFile) {
    enterSample(form.get());
    ASSERT_TRUE(form->SaveButton()->isEnabled());
    boxes.answerFile(dir.filePath(QStringLiteral("sample")));
    form->SaveButton()->click();

    const QByteArray written = readAll(dir.filePath(QStringLiteral("sample.KTN")));
    QByteArray plain = written;
    UnscrambleHistoryData(plain);
    EXPECT_EQ(written, fixture("ktn.KTN")) << "written, unscrambled:\n" << plain.constData();
    EXPECT_EQ(plain, fixture("ktn.txt").replace("\n", "\r\n"));
}

// The "..." button of the KTN form opens the composite-load dialog on its own inputs.
TEST_F(KtnHistory, CompositeLoadWritesIntoTheFormsInputs) {
    boxes.answerExec([](QDialog* host) {
        TFrmSynthesis* d = FrmSynthesis.data();
        EXPECT_EQ(d->LblLx->text(), "Lx");
        d->SptLoadNum->setValue(3);
        const char* rows[3][4] = {{"10", "-5", "0", "2"}, {"-20", "5", "10", "3"}, {"30", "0", "-4", "5"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                d->rowField(r + 1, c)->setPlainText(QLatin1String(rows[r][c]));
        d->BtnCountClick();
        d->BtnOkClick();
        return host->result();
    });
    form->find<QAbstractButton>(QStringLiteral("SBGravity"))->click();
    EXPECT_EQ(combo("CBLx")->currentText(), "11.00");
    EXPECT_EQ(combo("CBLy")->currentText(), "0.50");
    EXPECT_EQ(combo("CBLz")->currentText(), "1.00");
    EXPECT_EQ(form->find<TRichEdit>(QStringLiteral("CBLoad"))->Text(), "10.00");
    EXPECT_DOUBLE_EQ(button("SBLx")->CurNum, 11.0);
    EXPECT_DOUBLE_EQ(button("SBLoad")->CurNum, 10.0);
    ASSERT_TRUE(FrmSynthesis);
    form->find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
    EXPECT_FALSE(FrmSynthesis);
}

} // namespace
