// The option lists of a form show as many entries as the language file gives (Items.Count), never a
// blank one, and never more than the form's calculation knows; codes sent stay those of the texts.
#include "series/KtnFixture.h"

#include "moment/records/KTN.h"

#include <QDir>
#include <QFile>

using namespace ktntest;

namespace {

class LanguageLists : public KtnForm {
protected:
    void SetUp() override {}
    // Opens the form with English.xml changed by the given replacements.
    void openWith(const std::vector<std::pair<QByteArray, QByteArray>>& edits) {
        QDir(dir.path()).removeRecursively();   // a fresh program folder per case
        QDir().mkpath(dir.path());
        ASSERT_NO_FATAL_FAILURE(writeProgramFolder());
        QFile f(dir.filePath(QStringLiteral("Language/English.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray xml = f.readAll();
        f.close();
        for (const auto& [from, to] : edits) {
            ASSERT_TRUE(xml.contains(from)) << from.toStdString();
            xml.replace(from, to);
        }
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
        f.close();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        openForm();
    }
    QStringList entries(const char* name) { return items(name); }
};

TEST_F(LanguageLists, CountComesFromTheFileClampedToTextsAndOptions) {
    struct Case {
        const char* what;
        std::vector<std::pair<QByteArray, QByteArray>> edits;
        int ks, wk;   // entries shown (KTN12: both cushions offered)
    };
    const Case cases[] = {
        {"as shipped", {}, 2, 2},
        {"one entry", {{"\"CBWk.Items.Count\" value=\"2\"", "\"CBWk.Items.Count\" value=\"1\""}}, 2, 1},
        {"more than the form knows", {{"\"CBWk.Items.Count\" value=\"2\"", "\"CBWk.Items.Count\" value=\"5\""}}, 2, 2},
        {"not a number", {{"\"CBKs.Items.Count\" value=\"2\"", "\"CBKs.Items.Count\" value=\"x\""}}, 2, 2},
        {"a text missing: the built-in English's", {{"CBKs.Items.Strings[1]", "CBKs.Items.Gone[1]"}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        DestroyCoreObjects();
        ASSERT_NO_FATAL_FAILURE(openWith(c.edits));
        chooseModel(2);
        EXPECT_EQ(entries("CBKs").size(), c.ks);
        EXPECT_EQ(entries("CBWk").size(), c.wk);
        for (const char* name : {"CBKs", "CBWk"})
            for (const QString& text : entries(name))
                EXPECT_FALSE(text.trimmed().isEmpty()) << name;
        // The last entry shown sends its own code.
        seriestest::EchoLibrary();
        choose("CBWk", c.wk - 1);
        calculate();
        EXPECT_DOUBLE_EQ(form->Record().Double(moment::ktn::Wk), c.wk);
    }
}

// A translation that left a list text blank: the entry takes its English text, the list keeps every
// entry, and the first entry calculates with its own code instead of refusing for want of a choice.
TEST_F(LanguageLists, ABlankTranslatedEntryTakesItsEnglishText) {
    form.reset();
    DestroyCoreObjects();
    QFile english(QStringLiteral(KVS_APP_DIR "/Language/English.xml"));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    QByteArray german = english.readAll();
    const qsizetype ktn = german.indexOf("<FrmKTN>");
    ASSERT_GE(ktn, 0);
    for (const auto& [from, to] : std::vector<std::pair<QByteArray, QByteArray>>{
             {"\"CBKs.Items.Strings[0]\" value=\"Rubber bumper\"", "\"CBKs.Items.Strings[0]\" value=\" \""},
             {"\"CBKs.Items.Strings[1]\" value=\"Air cushion\"", "\"CBKs.Items.Strings[1]\" value=\"Luftpolster\""},
             {"\"CBWk.Items.Strings[1]\" value=\"End plate\"", "\"CBWk.Items.Strings[1]\" value=\"\""}}) {
        const qsizetype at = german.indexOf(from, ktn);
        ASSERT_GE(at, 0) << from.toStdString();
        german.replace(at, from.size(), to);
    }
    language = {QStringLiteral("German"), german};
    ASSERT_NO_FATAL_FAILURE(makeProgram());
    ASSERT_EQ(BaseClass->Language, QStringLiteral("German"));
    openForm();
    for (int model = 0; model < form->ModelCombo()->count(); ++model) {
        chooseModel(model);
        EXPECT_EQ(entries("CBWk"), (QStringList{"Table top", "End plate"})) << model;
        const QStringList cushions = entries("CBKs");
        ASSERT_FALSE(cushions.isEmpty()) << model;
        EXPECT_EQ(cushions.first(), QStringLiteral("Rubber bumper")) << model;
    }
    chooseModel(2);
    EXPECT_EQ(entries("CBKs"), (QStringList{"Rubber bumper", "Luftpolster"}));
    seriestest::EchoLibrary();
    enterPrintableInputs();
    choose("CBKs", 0);
    choose("CBWk", 1);
    calculate();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(form->Record().Double(moment::ktn::ks), 1);
    EXPECT_DOUBLE_EQ(form->Record().Double(moment::ktn::Wk), 2);
}

} // namespace
