// Every text a window or a message box asks the language file for exists in English.xml: the
// language engine reports each look-up it cannot answer while the windows open as a user opens them,
// and the message IDs the code names are looked up in the file.
#include "series/SeriesFixture.h"

#include "core/LanguageMisses.h"
#include "core/dialogs/FrmMsg.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/print/FrmPrint.h"
#include "series/engine/SeriesServices.h"
#include "series/kt/KTForms.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/lw_bh/LWBHForms.h"
#include "series/nq/NQForms.h"
#include "series/rv/RVForms.h"
#include "settings/FrmAllSetting.h"
#include "settings/FrmModifyXML.h"
#include "settings/FrmUnitAdd.h"
#include "update/FrmSetProxy.h"
#include "update/FrmUpdate.h"

#include <QDateEdit>
#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class WindowTexts : public seriestest::ProgramFixture {
protected:
    WindowTexts() : ProgramFixture("KTN", 1) {}

    void SetUp() override {
        InstallSeriesServices();
        ASSERT_NO_FATAL_FAILURE(makeProgram());
        RegisterKTForms();
        RegisterKTEVariantForms();
        RegisterRVForms();
        RegisterNQForms();
        RegisterLWBHForms();
        // A caption shown in words without an item of its own is still translated when it is a text
        // of the file: the window took it from another translated control (the composite-load
        // dialog shows its caller's captions).
        const QStringList fileTexts = FileTexts();
        LanguageMissSink = [this, fileTexts](const QString& miss) {
            static const QRegularExpression caption(QStringLiteral(R"re(^caption: .* shows "(.*)"$)re"),
                                                    QRegularExpression::DotMatchesEverythingOption);
            if (const auto m = caption.match(miss); m.hasMatch() && fileTexts.contains(m.captured(1)))
                return;
            if (!misses.contains(miss))
                misses << miss;
        };
    }
    void TearDown() override {
        LanguageMissSink = nullptr;
        window.reset();
        for (const SeriesLauncher& l : SeriesLaunchers())
            RegisterSeriesForm(QLatin1String(l.code), {});
        seriestest::RemoveSeriesHooks();
        delete FrmPrint;
        ProgramFixture::TearDown();
    }
    static QStringList FileTexts() {
        QFile f(QStringLiteral(KVS_APP_DIR "/Language/English.xml"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList texts;
        QXmlStreamReader xml(&f);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute(QStringLiteral("value")))
                texts << xml.attributes().value(QStringLiteral("value")).toString();
        return texts;
    }
    // The look-ups missed since the last call, for a failure message.
    std::string Missed() {
        const QString text = misses.join(QStringLiteral("\n  "));
        misses.clear();
        return text.toStdString();
    }

    QStringList misses;
    std::unique_ptr<TFrmMainShell> window;
};

TEST_F(WindowTexts, EveryWindowFindsEveryTextItAsksFor) {
    window = std::make_unique<TFrmMainShell>();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(misses.isEmpty()) << "main window:\n  " << Missed();

    // Every series form from its button, with its composite-load dialog where it has one.
    for (const SeriesLauncher& l : SeriesLaunchers()) {
        if (!SeriesFormAvailable(l))
            continue;
        QTest::mouseClick(window->SeriesButton(QLatin1String(l.code)), Qt::LeftButton);
        QWidget* form = window->CurrentSeriesForm.data();
        ASSERT_TRUE(form) << l.code;
        if (auto* gravity = form->findChild<QWidget*>(QStringLiteral("SBGravity")); gravity && gravity->isVisible())
            QTest::mouseClick(gravity, Qt::LeftButton);
        EXPECT_TRUE(misses.isEmpty()) << l.code << ":\n  " << Missed();
        if (auto* back = form->findChild<QAbstractButton*>(QStringLiteral("SkbReturn")))
            QTest::mouseClick(back, Qt::LeftButton);
    }

    const std::pair<const char*, std::function<QWidget*()>> dialogs[] = {
        {"print dialog", [] { return new TFrmPrint(); }},
        {"settings", [] { return new TFrmAllSetting(); }},
        {"unit scheme", [] { return new TFrmUnitAdd(); }},
        {"text modification", [] { return new TFrmModifyXML(); }},
        {"update wizard", [] { return new TFrmUpdate(); }},
        {"proxy", [] { return new TFrmSetProxy(); }},
        {"message box", [] { return new TFrmMsg(); }},
    };
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QWidget> dialog(make());
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(misses.isEmpty()) << name << ":\n  " << Missed();
    }
}

// Message IDs named in the code ("MSG...", "Msg..." and the few others given to the look-ups) are in
// the English file: a box never shows an ID in place of its text.
TEST_F(WindowTexts, EveryMessageTheCodeNamesIsInTheFile) {
    const QRegularExpression prefixed(QStringLiteral(R"re("((?:MSG|Msg)[A-Za-z0-9_]*)")re"));
    const QRegularExpression asked(QStringLiteral(
        R"re((?:GetMessageText|messageText|MessageTextOrBuiltIn|msg)\((?:[A-Za-z>-]+, )?(?:QStringLiteral|QLatin1String)?\(?"([A-Za-z0-9_]+)")re"));
    QStringList ids;
    const QDir source(QStringLiteral(KVS_TEST_DATA_DIR "/.."));
    for (const char* folder : {"core", "series", "settings", "update", "app"}) {
        QDirIterator it(source.filePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(f.readAll());
            for (const QRegularExpression* re : {&prefixed, &asked})
                for (auto m = re->globalMatch(code); m.hasNext();)
                    if (const QString id = m.next().captured(1); !ids.contains(id))
                        ids << id;
        }
    }
    ASSERT_GT(ids.size(), 50);
    for (const QString& id : ids)
        BaseClass->Lan->GetMessageText(id);
    EXPECT_TRUE(misses.isEmpty()) << Missed();
}

// Captions longer than the English ones (as other languages write them) show whole in the print
// dialog: the caption column and the buttons widen, the fields and the dialog follow.
TEST_F(WindowTexts, ThePrintDialogMakesRoomForLongerCaptions) {
    QFile english(dir.filePath(QStringLiteral("Language/English.xml")));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(english.readAll());
    for (const char* key : {"lbluse.Caption", "btnprintSet.Caption", "btnclose.Caption"}) {
        const QRegularExpression item(QStringLiteral(R"re((ItemName="%1" value=")([^"]*)")re").arg(QLatin1String(key)));
        ASSERT_TRUE(item.match(text).hasMatch()) << key;
        text.replace(item, QStringLiteral(R"(\1Considerably longer caption \2")"));
    }
    QFile longer(dir.filePath(QStringLiteral("Language/Longer.xml")));
    ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
    longer.write(text.toUtf8());
    longer.close();
    ASSERT_TRUE(BaseClass->Lan->Reload(longer.fileName()));

    std::unique_ptr<TFrmPrint> dialog(new TFrmPrint());
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->lbluse->text().startsWith(QLatin1String("Considerably")));
    const QWidget* const shown[] = {dialog->lblCaption, dialog->lbluse,  dialog->lbldate,  dialog->lblbeizhu, dialog->btnexprot,
                                    dialog->btnprintSet, dialog->tbnSave, dialog->btnprint, dialog->btnclose};
    for (const QWidget* w : shown) {
        EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
        EXPECT_LE(w->geometry().right(), dialog->panClient->width()) << w->objectName().toStdString();
    }
    const QWidget* const fields[] = {dialog->EdtCaption, dialog->EdtUser, dialog->DTDate, dialog->MemBeizhu};
    for (const QWidget* field : fields) {
        EXPECT_GT(field->x(), dialog->lbluse->geometry().right());
        EXPECT_LE(field->geometry().right(), dialog->panClient->width());
    }
    EXPECT_LE(dialog->btnprintSet->geometry().right(), dialog->btnclose->x());
}

} // namespace
