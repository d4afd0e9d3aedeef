// The HTML pages users open in a browser show every character: the exported page of a calculated
// form in the languages of other scripts and the help pages, loaded in headless Chromium. A page in
// the test's frame is read by a script that draws each distinct character with the font its element
// computes and compares the drawing with that of a character no font has (the missing-glyph box).
#include "series/KtnFixture.h"

#include "core/BaseClass.h"
#include "core/print/FrmPrint.h"
#include "core/print/FrmSetSavePath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <unistd.h>

namespace {

const char* const kWrapper = R"html(<html><head><meta charset="utf-8"></head><body>
<iframe id="page" src="%1" width="1200" height="1600"></iframe>
<pre id="result">pending</pre>
<script>
function check() {
  const out = document.getElementById('result');
  try {
    const doc = document.getElementById('page').contentDocument;
    const canvas = document.createElement('canvas');
    canvas.width = 48; canvas.height = 48;
    const ctx = canvas.getContext('2d', {willReadFrequently: true});
    const pixels = (ch, font) => {
      ctx.clearRect(0, 0, 48, 48);
      ctx.font = '32px ' + font;
      ctx.fillText(ch, 4, 36);
      return Array.from(ctx.getImageData(0, 0, 48, 48).data).join(',');
    };
    const none = String.fromCodePoint(0x10FFFD);
    const seen = new Set();
    const missing = [];
    let text = '';
    const walker = doc.createTreeWalker(doc.documentElement, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      const node = walker.currentNode;
      const element = node.parentElement;
      if (!element || ['SCRIPT', 'STYLE', 'TITLE'].includes(element.tagName)) continue;
      const font = doc.defaultView.getComputedStyle(element).fontFamily;
      for (const ch of node.textContent) {
        if (/\s/u.test(ch) || seen.has(font + '\u0000' + ch)) continue;
        seen.add(font + '\u0000' + ch);
        text += ch;
        if (pixels(ch, font) === pixels(none, font))
          missing.push('U+' + ch.codePointAt(0).toString(16).toUpperCase() + ' ' + ch + ' in ' + font);
      }
    }
    out.textContent = JSON.stringify({text: text, missing: missing,
                                      bodyFont: doc.defaultView.getComputedStyle(doc.body).fontFamily});
  } catch (e) {
    out.textContent = JSON.stringify({error: String(e)});
  }
}
window.addEventListener('load', check);
</script></body></html>
)html";

struct GlyphReport {
    QString error;      // the browser or the script failed
    QString text;       // every distinct character checked
    QStringList missing;
    QString bodyFont;
};

// Opens the page in headless Chromium (a fresh profile in a temporary folder) and reads the result
// the script wrote into the document.
GlyphReport CheckGlyphs(const QString& page) {
    GlyphReport report;
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        report.error = QStringLiteral("chromium is not installed (scripts/setup.sh installs it)");
        return report;
    }
    QTemporaryDir work;
    const QString wrapper = work.filePath(QStringLiteral("check.html"));
    QFile w(wrapper);
    if (!w.open(QIODevice::WriteOnly)) {
        report.error = QStringLiteral("cannot write ") + wrapper;
        return report;
    }
    w.write(QString::fromUtf8(kWrapper).arg(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)).toUtf8());
    w.close();
    QStringList args = {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                        QStringLiteral("--user-data-dir=") + work.filePath(QStringLiteral("profile")),
                        QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--virtual-time-budget=10000"),
                        QStringLiteral("--dump-dom"), QUrl::fromLocalFile(wrapper).toString()};
    if (geteuid() == 0)
        args.prepend(QStringLiteral("--no-sandbox"));   // Chromium refuses its sandbox to root
    QProcess browser;
    browser.start(chromium, args);
    if (!browser.waitForFinished(120000)) {
        browser.kill();
        report.error = QStringLiteral("chromium did not finish");
        return report;
    }
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<pre id=\"result\">(.*)</pre>"), QRegularExpression::DotMatchesEverythingOption)
            .match(dom);
    if (!m.hasMatch()) {
        report.error = QStringLiteral("no result in the page: ") + QString::fromUtf8(browser.readAllStandardError()).left(2000);
        return report;
    }
    QString json = m.captured(1);
    json.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    if (o.isEmpty() || o.contains(QStringLiteral("error"))) {
        report.error = QStringLiteral("script: ") + json;
        return report;
    }
    report.text = o.value(QStringLiteral("text")).toString();
    for (const QJsonValue& v : o.value(QStringLiteral("missing")).toArray())
        report.missing << v.toString();
    report.bodyFont = o.value(QStringLiteral("bodyFont")).toString();
    return report;
}

bool HasCharacterFrom(const QString& text, char32_t first, char32_t last) {
    for (const char32_t c : text.toUcs4())
        if (c >= first && c <= last)
            return true;
    return false;
}

// The check itself: a page whose characters all have fonts passes, one with a character no installed
// font has fails and names it. (Chromium falls back on every installed font whatever the page's
// font list says, so only a character outside them all shows the box.)
TEST(HtmlGlyphs, TheCheckFindsACharacterWithoutAGlyph) {
    const GlyphReport r = CheckGlyphs(QStringLiteral(KVS_TEST_DATA_DIR "/app/fixtures/glyphs/missing_glyph.html"));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_TRUE(r.text.contains(QStringLiteral("行")) && r.text.contains(QStringLiteral("Ж"))) << r.text.toStdString();
    ASSERT_EQ(r.missing.size(), 1) << r.missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.missing.front().startsWith(QLatin1String("U+13000"))) << r.missing.front().toStdString();
}

// Every help page the build ships.
TEST(HtmlGlyphs, HelpPagesShowEveryCharacter) {
    int pages = 0;
    for (const char* language : TBaseClass::LanguageNames) {
        const QString page = QStringLiteral(KVS_APP_DIR "/Help/%1/index.html").arg(QLatin1String(language));
        if (!QFileInfo::exists(page))
            continue;
        ++pages;
        const GlyphReport r = CheckGlyphs(page);
        ASSERT_TRUE(r.error.isEmpty()) << language << ": " << r.error.toStdString();
        EXPECT_GT(r.text.size(), 20) << language;
        EXPECT_TRUE(r.missing.isEmpty()) << language << ":\n" << r.missing.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(pages, 0);
}

// The exported page of a calculated KTN form, in a language of another script.
class ExportedPage : public seriestest::WiredFixture<ktntest::KtnForm>, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const QString language = QLatin1String(GetParam());
        const QString file = QStringLiteral(KVS_APP_DIR "/Language/") + language + QStringLiteral(".xml");
        if (!QFileInfo::exists(file))
            GTEST_SKIP() << "Language/" << GetParam()
                         << ".xml is not in this build: its translation table (Language/translations/" << GetParam()
                         << ".json) has not been merged yet";
        InstallSeriesServices();
        ASSERT_NO_FATAL_FAILURE(writeProgramFolder());
        ASSERT_TRUE(QFile::copy(file, dir.filePath(QStringLiteral("Language/") + language + QStringLiteral(".xml"))));
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[System]\nDefaultLanguage=" + language.toUtf8() + "\nDisplayAgree=0\nUnitFreedom=1\nDefaultSchemeID=0\n" +
                  language.toUtf8() + "=1\n");
        ini.close();
        startProgram();
        ASSERT_EQ(BaseClass->Language, language);
        openForm();
        HistoryDir = dir.path();
    }
};

TEST_P(ExportedPage, ShowsEveryCharacterInChromium) {
    enterPrintableInputs();
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(form->PrintButton()->isEnabled());

    // Print, then Export in the print dialog, into a folder of the test.
    QTemporaryDir target;
    boxes.answerExec([&](QDialog*) {
        boxes.answerExec([&](QDialog*) {
            frmSetSavePath->SelectFolder(target.path());
            frmSetSavePath->ediDir->setText(QStringLiteral("Export"));
            frmSetSavePath->ediFileName->setText(QStringLiteral("ktn"));
            frmSetSavePath->btnOk->click();
            return int(platform::mrOk);
        });
        FrmPrint->btnexprot->click();
        return int(QDialog::Rejected);
    });
    form->PrintButton()->click();
    delete frmSetSavePath;
    frmSetSavePath = nullptr;
    const QString page = target.filePath(QStringLiteral("Export/ktn.html"));
    ASSERT_TRUE(QFileInfo::exists(page));

    const GlyphReport r = CheckGlyphs(page);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    // The page is in the language: its own script shows, in the language file's font first.
    const bool chinese = QLatin1String(GetParam()) == QLatin1String("Chinese");
    EXPECT_TRUE(chinese ? HasCharacterFrom(r.text, 0x4E00, 0x9FFF) : HasCharacterFrom(r.text, 0x0400, 0x04FF))
        << r.text.toStdString();
    EXPECT_TRUE(r.bodyFont.contains(BaseClass->Lan->fontName())) << r.bodyFont.toStdString();
    EXPECT_TRUE(r.missing.isEmpty()) << r.missing.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ExportedPage, ::testing::Values("Chinese", "Russian"));

} // namespace
