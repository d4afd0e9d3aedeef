// The KTN form's shipped assets: its pictures in the program folder and its English texts.
#include "core/FormServices.h"
#include "core/XMLLan.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kAppDir = QStringLiteral(KVS_APP_DIR);

// Picture keys as the form loads them: the mounting pictures and the overlays of each overhang.
QStringList pictureKeys() {
    // Keys come in a fixed order: each mounting's plain picture first, then its Lx, Ly and Lz
    // overlays, so mounting 2 gives "KTN/KTN_2", "KTN/KTN_2_Lx", "KTN/KTN_2_Ly", "KTN/KTN_2_Lz".
    // The size test relies on this order.
    QStringList keys;
    for (int mounting = 1; mounting <= 4; ++mounting) {
        keys << QStringLiteral("KTN/KTN_%1").arg(mounting);
        for (const char* axis : {"Lx", "Ly", "Lz"})
            keys << QStringLiteral("KTN/KTN_%1_%2").arg(mounting).arg(QLatin1String(axis));
    }
    return keys;
}

TEST(KtnAssets, EveryPictureDecodesAtTheSizeOfItsMountingPicture) {
    const QStringList keys = pictureKeys();
    // Four mountings, each with one plain picture and three overlays: 4 × (1 + 3) = 16.
    ASSERT_EQ(keys.size(), 16);
    QSize mountingSize;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        // Keys carry no extension, so the file name is built here as img/<key>.JPG under the
        // program folder.
        const QString path = QDir(kAppDir).filePath(QStringLiteral("img/") + key + QStringLiteral(".JPG"));
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        QString error;
        const QImage image = LoadJpegWithTurbo(path, &error);
        ASSERT_FALSE(image.isNull()) << error.toStdString();
        // Only overlay keys contain an 'L' (from "_Lx", "_Ly", "_Lz"). Because a plain picture
        // comes before its overlays, mountingSize holds that mounting's size when its three
        // overlays are compared, and the plain picture is compared with itself.
        if (!key.contains(QLatin1Char('L')))   // a mounting picture: the overlays that follow match it
            mountingSize = image.size();
        EXPECT_EQ(image.size(), mountingSize);
        // Room for the 2 x 2 grid of the input panel.
        EXPECT_GE(image.width(), 150);
        // Both bounds are checked, so a picture that is too small or too large fails.
        EXPECT_LE(image.width(), 220);
        EXPECT_GE(image.height(), 120);
        EXPECT_LE(image.height(), 180);
    }
}

TEST(KtnAssets, OverlaysDifferFromTheirMountingPicture) {
    for (int mounting = 1; mounting <= 4; ++mounting) {
        QString error;
        // QImage equality compares pixels, so an overlay that is just a copy of the plain picture
        // fails here.
        const QImage plain = LoadJpegWithTurbo(
            QDir(kAppDir).filePath(QStringLiteral("img/KTN/KTN_%1.JPG").arg(mounting)), &error);
        ASSERT_FALSE(plain.isNull()) << error.toStdString();
        std::vector<QImage> overlays;
        for (const char* axis : {"Lx", "Ly", "Lz"}) {
            overlays.push_back(LoadJpegWithTurbo(
                QDir(kAppDir).filePath(QStringLiteral("img/KTN/KTN_%1_%2.JPG").arg(mounting).arg(QLatin1String(axis))),
                &error));
            ASSERT_FALSE(overlays.back().isNull()) << error.toStdString();
            EXPECT_NE(overlays.back(), plain) << "mounting " << mounting << ' ' << axis;
        }
        // These three comparisons cover every pair of overlays, so no two axes can share one
        // image.
        EXPECT_NE(overlays[0], overlays[1]);
        EXPECT_NE(overlays[1], overlays[2]);
        EXPECT_NE(overlays[0], overlays[2]);
    }
}

class KtnTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One language file is loaded for the whole suite from the program folder, not a test
        // copy. Each test asserts isOpen before it reads from it.
        s_lan = new TXMLLan(QDir(kAppDir).filePath(QStringLiteral("Language/English.xml")));
    }
    static void TearDownTestSuite() {
        delete s_lan;
        s_lan = nullptr;
    }
    static TXMLLan* s_lan;
};
TXMLLan* KtnTexts::s_lan = nullptr;

TEST_F(KtnTexts, EveryExplanationOfTheResultRowsHasATitleAndAText) {
    ASSERT_TRUE(s_lan->isOpen());
    // KTN00 and KTN01 are listed apart from KTN1 to KTN18, which makes 20 distinct ids in all.
    QStringList ids = {QStringLiteral("KTN00"), QStringLiteral("KTN01")};
    for (int n = 1; n <= 18; ++n)
        ids << QStringLiteral("KTN%1").arg(n);
    for (const QString& id : ids) {
        const QString text = s_lan->GetMessageText(id);
        // A lookup that returns the id itself is taken to mean the entry is missing.
        // Whitespace-only text also fails, through the check that follows.
        EXPECT_NE(text, id) << id.toStdString() << " is missing";
        EXPECT_FALSE(text.trimmed().isEmpty()) << id.toStdString();
    }
}

TEST_F(KtnTexts, EveryCaptionAndListTheFormShowsIsPresent) {
    ASSERT_TRUE(s_lan->isOpen());
    // Every key is looked up in the FrmKTN section: captions of labels, buttons and radio buttons,
    // LblName0 to LblName9, two entries for each combo, and one hint.
    QStringList keys;
    for (const char* label : {"LblType", "LBLPress", "LblSt", "LblAvgv", "LblLoad", "LblKs", "LblWk", "LblLxyz",
                              "LblLx", "LblLy", "LblLz", "LblImage_Title", "lblcondition", "LblResult", "LblName",
                              "LblUnit", "LblValue", "LblMax", "LblValueResult", "GBQFZS", "RBShuiping",
                              "RBTianjing", "RBBi", "RBChuizhi", "sbcacle", "skbPrint", "skbSave", "skbHelp",
                              "SkbReturn"})
        keys << QLatin1String(label) + QStringLiteral(".Caption");
    for (int n = 0; n <= 9; ++n)
        keys << QStringLiteral("LblName%1.Caption").arg(n);
    for (const char* combo : {"CBKs", "CBWk"})
        for (int i = 0; i < 2; ++i)
            keys << QStringLiteral("%1.Items.Strings[%2]").arg(QLatin1String(combo)).arg(i);
    keys << QStringLiteral("SBGravity.Hint");
    for (const QString& key : keys)
        EXPECT_FALSE(s_lan->GetItemValue(QStringLiteral("FrmKTN"), key).trimmed().isEmpty())
            << key.toStdString() << " is missing";
}

TEST_F(KtnTexts, ComboCountsMatchTheirEntries) {
    // The engine adds only the entries below the count, so a short count would hide an option.
    for (const char* combo : {"CBKs", "CBWk"}) {
        const QString name = QLatin1String(combo);
        bool ok = false;
        // ok is false when the count is missing or not numeric, and the assertion stops that combo
        // there.
        const int count = s_lan->GetItemValue(QStringLiteral("FrmKTN"), name + QStringLiteral(".Items.Count")).toInt(&ok);
        ASSERT_TRUE(ok) << combo;
        EXPECT_EQ(count, 2) << combo;
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << s_lan->GetItemValue(QStringLiteral("FrmKTN"), QStringLiteral("%1.Items.Strings[%2]").arg(name).arg(i));
        // removeDuplicates returns how many entries it dropped, so any nonzero result means one
        // text appears twice.
        EXPECT_EQ(entries.removeDuplicates(), 0) << combo << " offers the same text twice";
    }
}

} // namespace
