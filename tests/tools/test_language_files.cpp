// The language files built from English.xml and the translation tables: the generator on a small
// fixture (what it writes, what it refuses) and every file the build produced.
#include "core/XMLLan.h"
#include "tools/language/LanguageTable.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file fails the comparisons
// that use it rather than stopping the test.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// KVS_TEST_DATA_DIR must be a string literal, since it is joined to the path by literal
// concatenation at compile time.
QString Fixture(const char* name) {
    return QStringLiteral(KVS_TEST_DATA_DIR "/tools/fixtures/language/") + QLatin1String(name);
}

// A missing or malformed Sample.json gives an empty object, because a failed parse yields a null
// document.
QJsonObject SampleTable() {
    return QJsonDocument::fromJson(ReadFile(Fixture("Sample.json"))).object();
}

struct GeneratorRun {
    int exitCode = -1;
    QString errors;
    QString output;   // the written file, empty when none
};

// Runs the build's generator as the build does.
GeneratorRun RunGenerator(const QByteArray& table) {
    // The temporary folder and everything in it is removed when this function returns, which is
    // why a written file is copied out below.
    QTemporaryDir dir;
    const QString tablePath = dir.filePath(QStringLiteral("Sample.json"));
    const QString outPath = dir.filePath(QStringLiteral("Sample.xml"));
    QFile t(tablePath);
    EXPECT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(table);
    t.close();
    QProcess p;
    // The generator takes the English source, the table and the output path, in that order.
    p.start(QStringLiteral(KVS_LANGUAGE_GEN), {Fixture("English.xml"), tablePath, outPath});
    // A generator still running after 30 seconds fails this check, but the run is still reported
    // with whatever exit code the process has.
    EXPECT_TRUE(p.waitForFinished(30000));
    // The output stays empty unless the generator left a file, so a refusal that still wrote one
    // shows up as a non-empty output.
    GeneratorRun run{p.exitCode(), QString::fromUtf8(p.readAllStandardError()), {}};
    if (QFile::exists(outPath))
        run.output = outPath;
    if (!run.output.isEmpty()) {
        // Keep the file past the temporary folder.
        const QString kept = QDir::temp().filePath(QStringLiteral("kvs_language_sample.xml"));
        // QFile::copy does not overwrite an existing file, so the previous run's copy is removed
        // first; each run replaces the one kept copy.
        QFile::remove(kept);
        QFile::copy(outPath, kept);
        run.output = kept;
    }
    return run;
}

// The sample table is sent through JSON text, so the generator reads the same bytes it would read
// from a file on disk.
TEST(LanguageGenerator, WritesEveryTextTranslatedInTheEnglishOrder) {
    const GeneratorRun run = RunGenerator(QJsonDocument(SampleTable()).toJson());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_FALSE(run.output.isEmpty());
    // The lists are compared whole, so the translated file must hold exactly the English keys in
    // the English order.
    EXPECT_EQ(language::LanguageFileKeys(ReadFile(run.output)),
              language::LanguageFileKeys(ReadFile(Fixture("English.xml"))));

    // Reading back goes through the program's own engine, so these values are what the program
    // itself would show.
    TXMLLan lan(run.output);
    ASSERT_TRUE(lan.isOpen());
    EXPECT_EQ(lan.fontName(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(lan.charSet(), 134);
    EXPECT_EQ(lan.GetItemValue(QStringLiteral("FrmMain"), QStringLiteral("labStroke.Caption")), QStringLiteral("行程"));
    EXPECT_EQ(lan.GetItemValue(QStringLiteral("FrmMain"), QStringLiteral("labStroke.Hint")), QStringLiteral("气缸行程"));
    // The surrounding spaces must survive, not only the tilde.
    EXPECT_EQ(lan.GetItemValue(QStringLiteral("FrmMain"), QStringLiteral("labRange.Caption")), QStringLiteral(" ~ "));
    EXPECT_EQ(lan.GetItemValue(QStringLiteral("FrmMain"), QStringLiteral("labCount.Caption")), QStringLiteral("%d 行"));
    // The override wins over the text table in its one place.
    EXPECT_EQ(lan.GetParaValue(QStringLiteral("SeriesItems"), QStringLiteral("12")), QStringLiteral("行程 (st)"));
    EXPECT_EQ(lan.GetMessageText(QStringLiteral("MSGLianJie")), QStringLiteral(" ~ "));
    EXPECT_EQ(lan.GetMessageText(QStringLiteral("MSG0001")), QStringLiteral(" 无法打开。"));
    // The carriage return inside a message must be written through unchanged.
    EXPECT_EQ(lan.GetMessageText(QStringLiteral("MSG0002")), QStringLiteral("压力过低。\r请提高压力。"));
    EXPECT_EQ(lan.GetTableText(QStringLiteral("UnitCategory"), QStringLiteral("12"), QStringLiteral("UnitName")),
              QStringLiteral("米每分"));
}

// Each case changes a fresh copy of the sample table and names a piece of the line expected on
// standard error.
struct Refusal {
    const char* what;
    std::function<void(QJsonObject&)> mutate;
    const char* reported;   // a part of the line the generator must print
};

// toObject returns a copy, so the changed texts object has to be inserted back before the change
// reaches `table`.
void SetText(QJsonObject& table, const char* english, const QString& translation) {
    QJsonObject texts = table.value(QStringLiteral("texts")).toObject();
    texts.insert(QString::fromUtf8(english), translation);
    table.insert(QStringLiteral("texts"), texts);
}

TEST(LanguageGenerator, RefusesABrokenTableWithTheReason) {
    const Refusal cases[] = {
        {"missing text",
         [](QJsonObject& t) {
             // The same copy-and-reinsert as in SetText, but removing an entry instead of setting
             // one.
             QJsonObject texts = t.value(QStringLiteral("texts")).toObject();
             texts.remove(QStringLiteral("Raise the pressure."));
             t.insert(QStringLiteral("texts"), texts);
         },
         "untranslated: \"Raise the pressure.\" (Messages/MSG0002[1])"},
        {"placeholder lost", [](QJsonObject& t) { SetText(t, "%d rows", QStringLiteral("行")); }, "placeholders differ"},
        {"placeholder changed", [](QJsonObject& t) { SetText(t, "%d rows", QStringLiteral("%s 行")); }, "placeholders differ"},
        {"leading space lost",
         [](QJsonObject& t) { SetText(t, " could not be opened.", QStringLiteral("无法打开。")); },
         "leading/trailing space differs"},
        {"empty translation", [](QJsonObject& t) { SetText(t, "Metre per minute", QStringLiteral(" ")); }, "empty translation"},
        {"glossary term lost",
         [](QJsonObject& t) { SetText(t, "Raise the pressure.", QStringLiteral("请提高气压。")); },
         "glossary \"pressure\" not kept"},
        {"unused text",
         [](QJsonObject& t) { SetText(t, "Cushion", QStringLiteral("缓冲")); },
         "unused entry in texts: \"Cushion\""},
        {"unused key",
         [](QJsonObject& t) {
             // This replaces any existing keys object with one naming a key that the English file
             // does not have.
             t.insert(QStringLiteral("keys"), QJsonObject{{QStringLiteral("FrmMain/labGone.Caption"), QStringLiteral("x")}});
         },
         "unused entry in keys: \"FrmMain/labGone.Caption\""},
        {"no font", [](QJsonObject& t) { t.remove(QStringLiteral("FontName")); }, "missing top-level key FontName"},
    };
    for (const auto& c : cases) {
        // Each case starts from a newly read table, so changes made by earlier cases do not carry
        // over.
        QJsonObject table = SampleTable();
        c.mutate(table);
        const GeneratorRun run = RunGenerator(QJsonDocument(table).toJson());
        EXPECT_NE(run.exitCode, 0) << c.what;
        // An empty output means no file exists at the output path, so a refused table must not
        // leave a partly written file.
        EXPECT_TRUE(run.output.isEmpty()) << c.what;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.reported))) << c.what << ": " << run.errors.toStdString();
    }
    // Truncated JSON text checks the parse failure, which is a separate path from the table rules
    // above.
    const GeneratorRun notJson = RunGenerator("{\"FontName\": ");
    EXPECT_NE(notJson.exitCode, 0);
    EXPECT_TRUE(notJson.errors.contains(QStringLiteral("not a JSON object")));
}

// Every language file in the program folder says the English file's texts, no more and no fewer,
// and the program's own engine reads it with a font for its script.
TEST(LanguageFiles, EveryBuiltLanguageHasExactlyTheEnglishTexts) {
    const QDir folder(QStringLiteral(KVS_APP_DIR "/Language"));
    const QByteArray englishXml = ReadFile(folder.filePath(QStringLiteral("English.xml")));
    const QStringList englishKeys = language::LanguageFileKeys(englishXml);
    // More than 1000 keys are required, so a missing or truncated English file fails here instead
    // of matching other empty reads.
    ASSERT_GT(englishKeys.size(), 1000);
    TXMLLan english(folder.filePath(QStringLiteral("English.xml")));
    ASSERT_TRUE(english.isOpen());

    // Empty parts are skipped, so a trailing comma in the list of names adds no language.
    const QStringList built = QString::fromUtf8(KVS_LANGUAGE_NAMES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_TRUE(built.contains(QStringLiteral("English")));
    for (const QString& name : built) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name + QStringLiteral(".xml"));
        QString error;
        // When the keys differ, `error` carries the reader's reason into the failure message.
        EXPECT_EQ(language::LanguageFileKeys(ReadFile(path), &error), englishKeys) << error.toStdString();
        TXMLLan lan(path);
        ASSERT_TRUE(lan.isOpen());
        EXPECT_FALSE(lan.fontName().isEmpty());
        for (const QString& key : englishKeys) {
            // Only message keys are checked here. For example, "M:MSG0001" becomes the message id
            // "MSG0001".
            if (!key.startsWith(QLatin1String("M:")))
                continue;
            const QString id = key.mid(2);
            // An empty English message stays empty; any other has a text of its own.
            if (!english.GetMessageText(id).isEmpty()) {
                // The text is trimmed, so a translation made only of spaces counts as missing.
                EXPECT_FALSE(lan.GetMessageText(id).trimmed().isEmpty()) << id.toStdString();
            }
        }
    }
}

// A language calls one thing by one word: the composite-load window heads its loads with the word
// its title uses for a load (not a word made for another form's caption), and Japanese spells
// folder フォルダ throughout.
TEST(LanguageFiles, OneThingIsCalledByOneWord) {
    const QDir folder(QStringLiteral(KVS_APP_DIR "/Language"));
    const QStringList built = QString::fromUtf8(KVS_LANGUAGE_NAMES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& name : built) {
        SCOPED_TRACE(name.toStdString());
        const TXMLLan lan(folder.filePath(name + QStringLiteral(".xml")));
        ASSERT_TRUE(lan.isOpen());
        const QString form = QStringLiteral("FrmSynthesis");
        const QString load = lan.GetItemValue(form, QStringLiteral("LblLoadNo.Caption"));
        const QString title = lan.GetItemValue(form, QStringLiteral("LblTitle.Caption"));
        EXPECT_FALSE(load.isEmpty());
        // The match ignores case, so a heading word written in capitals at the start of a caption
        // still passes when it appears in lower case inside the title.
        EXPECT_TRUE(title.contains(load, Qt::CaseInsensitive)) << load.toStdString() << " / " << title.toStdString();
    }
    // The check reads the raw file text, so every form and message in the file is covered, not
    // only the keys looked up above.
    const QString japanese = QString::fromUtf8(ReadFile(folder.filePath(QStringLiteral("Japanese.xml"))));
    ASSERT_TRUE(japanese.contains(QStringLiteral("フォルダ")));
    // The longer spelling also contains the shorter one, so the first check alone would accept
    // either spelling.
    EXPECT_FALSE(japanese.contains(QStringLiteral("フォルダー")));
}

// The settings template offers every language, and each language section carries the agreement
// dialog's keys; each agreement text became its picture, in a font that has every character of it.
TEST(LanguageFiles, TemplateSectionsAndAgreementPictures) {
    const QSettings appSet(QStringLiteral(KVS_TEST_DATA_DIR "/../data/AppSet.ini.template"), QSettings::IniFormat);
    // Each listed language must be switched on with the value "1" in the System section of the
    // template.
    for (const char* language : {"Chinese", "English", "German", "Italian", "Japanese", "Korean", "French",
                                 "Portuguese", "Spanish", "Russian"})
        EXPECT_EQ(appSet.value(QStringLiteral("System/") + QLatin1String(language)).toString(), QStringLiteral("1"))
            << language;
    QStringList englishKeys;
    for (const QString& key : appSet.allKeys())
        if (key.startsWith(QLatin1String("English/")))
            englishKeys << key.mid(8);
    ASSERT_TRUE(englishKeys.contains(QStringLiteral("FontName")));

    const QDir texts(QStringLiteral(KVS_TEST_DATA_DIR "/../data/agreement"));
    const QStringList agreements = texts.entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_TRUE(agreements.contains(QStringLiteral("English.json")));
    for (const QString& file : agreements) {
        // A file such as "German.json" names the section "German" and the picture "German.bmp".
        const QString language = QFileInfo(file).completeBaseName();
        SCOPED_TRACE(language.toStdString());
        for (const QString& key : englishKeys)
            EXPECT_FALSE(appSet.value(language + QLatin1Char('/') + key).toString().isEmpty()) << key.toStdString();
        const QImage picture(QStringLiteral(KVS_APP_DIR "/Language/") + language + QStringLiteral(".bmp"));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), 500);

        QFont font(appSet.value(language + QStringLiteral("/FontName")).toString());
        // A raw font is built so that character coverage can be asked about the font actually
        // chosen.
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid());
        // A font that is not installed is replaced by another family, which this comparison
        // catches before the coverage check would test the wrong font.
        EXPECT_EQ(raw.familyName(), font.family()) << "the font is not installed";
        const QString text = QString::fromUtf8(ReadFile(texts.filePath(file)));
        QString lacking;
        // Characters at or below 0x20, such as spaces and line breaks, are skipped, and each
        // missing character is listed only once.
        for (const char32_t c : text.toUcs4())
            if (c > 0x20 && !raw.supportsCharacter(c) && !lacking.contains(QString::fromUcs4(&c, 1)))
                lacking += QString::fromUcs4(&c, 1);
        EXPECT_TRUE(lacking.isEmpty()) << lacking.toStdString();
    }
}

} // namespace
