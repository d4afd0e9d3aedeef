// Captions longer than the room a form can give them, as a long translation brings: cut with "…",
// the whole caption then the control's tool tip (hovering shows it), the hint line's hint unchanged,
// and the tool tip gone again once the caption fits.
#include "series/KtnFixture.h"

#include "core/widgets/Elision.h"

#include <QHelpEvent>
#include <QToolTip>

using namespace seriestest;

namespace {

const QString kLong = QStringLiteral("A caption far longer than any column of this form can ever give it room for");

// English.xml with these captions replaced.
QByteArray EnglishWith(const std::vector<std::pair<const char*, QString>>& captions) {
    QFile file(QStringLiteral(KVS_APP_DIR "/Language/English.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString xml = QString::fromUtf8(file.readAll());
    for (const auto& [item, caption] : captions) {
        const QRegularExpression re(QStringLiteral("(ItemName=\"%1\" value=\")[^\"]*\"").arg(QRegularExpression::escape(QLatin1String(item))));
        if (!xml.contains(re))
            return {};
        xml.replace(re, QStringLiteral("\\1") + caption + QLatin1Char('"'));
    }
    return xml.toUtf8();
}

class LongCaptions : public ktntest::KtnForm {
protected:
    void SetUp() override {
        language = {QStringLiteral("German"), EnglishWith({{"LblWk.Caption", kLong},
                                                           {"RBShuiping.Caption", kLong},
                                                           {"CBWk.Items.Strings[0]", kLong},
                                                           {"sbcacle.Caption", kLong}})};
        ASSERT_FALSE(language.xml.isEmpty());
        KtnForm::SetUp();
        form->show();
        settle();
    }
    static void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // What hovering the control shows as tool tip.
    static QString hover(QWidget* w) {
        QToolTip::hideText();
        const QPoint at(w->width() / 2, w->height() / 2);
        QTest::mouseMove(w, at);
        QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
        QCoreApplication::sendEvent(w, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(LongCaptions, AreCutWithTheWholeTextAsToolTipAndTheHintKept) {
    for (const char* name : {"LblWk", "RBShuiping", "CBWk", "sbcacle"}) {
        SCOPED_TRACE(name);
        QWidget* w = widget(name);
        ASSERT_TRUE(w && w->isVisible());
        const QString hint = hintOf(w);
        const QString shown = elision::ElidedText(w);
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(kLong.startsWith(shown.chopped(1)));
        EXPECT_LT(w->fontMetrics().horizontalAdvance(shown), w->width());
        EXPECT_EQ(w->toolTip().toStdString(), kLong.toStdString());
        EXPECT_EQ(hover(w).toStdString(), kLong.toStdString());
        EXPECT_EQ(hintOf(w).toStdString(), hint.toStdString());
    }
    // The fields keep their size beside the cut captions.
    EXPECT_GE(combo("CBWk")->width(), combo("CBWk")->minimumSizeHint().width());
}

TEST_F(LongCaptions, ToolTipGoesOnceTheCaptionFitsAndAnEntryShownWholeHasNone) {
    auto* caption = form->find<QLabel>(QStringLiteral("LblWk"));
    caption->setText(QStringLiteral("Work"));
    settle();
    EXPECT_EQ(elision::ElidedText(caption).toStdString(), "");
    EXPECT_EQ(caption->toolTip().toStdString(), "");
    EXPECT_EQ(hover(caption).toStdString(), "");

    // The list cuts the entry it shows, whichever that is.
    choose("CBWk", 1);
    EXPECT_EQ(combo("CBWk")->toolTip().toStdString(), "");
    choose("CBWk", 0);
    EXPECT_EQ(combo("CBWk")->toolTip().toStdString(), kLong.toStdString());
}

} // namespace
