#pragma once
// What every series-form test stands on: a program folder in a temporary directory with the real
// catalogue, the English language file, the calculation library and the pictures of the build; the
// core objects made on it; a form created and shown as its launcher does, driven as the user drives
// it; the program's own wiring of the Print, Save and "..." buttons; the main window for history
// round trips; and the text of the PDF a report was written to. Message boxes and modal forms are
// answered by script.
#include "../core/fixtures/print/PrintTestSupport.h"
#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/DataModule.h"
#include "core/FormServices.h"
#include "core/StartUp.h"
#include "core/XMLLan.h"
#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/print/FrmPrint.h"
#include "core/print/ReportForms.h"
#include "core/print/ReportModel.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "series/engine/SeriesFormBase.h"
#include "series/engine/SeriesServices.h"
#include "support/QStringPrinter.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include <unistd.h>

namespace seriestest {

// The build's pictures in a test's program folder: hard links, as no test writes a picture (one that
// removes one removes only its own link), copies where the two folders lie on different file systems.
// Some 650 copies, each written through to the disk, took most of a form test's time.
inline void linkTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).path());
        if (::link(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) != 0)
            QFile::copy(src, dst);
    }
}

// A language the program starts in: its name, and the file written as Language/<name>.xml (none:
// the build's own file of that name).
struct LanguageFile {
    QString name = QStringLiteral("English");
    QByteArray xml;
};

// Makes dir a program folder of the build. scheme: DefaultSchemeID of AppSet.ini (0 catalogue units,
// 1 inch-pound).
inline void WriteProgramFolder(const QTemporaryDir& dir, int scheme = 0, const LanguageFile& language = {}) {
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    root.mkpath(QStringLiteral("Language"));
    root.mkpath(QStringLiteral("data"));
    for (const char* f : {"Language/English.xml", "data/VorskData.db", "libMoment.so", "libexpress.so"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/") + QLatin1String(f), dir.filePath(QLatin1String(f))))
            << f;
    linkTree(QStringLiteral(KVS_APP_DIR "/img"), dir.filePath(QStringLiteral("img")));
    const QString languageFile = QStringLiteral("Language/") + language.name + QStringLiteral(".xml");
    if (!language.xml.isEmpty()) {
        QFile xml(dir.filePath(languageFile));
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write(language.xml);
    } else if (!QFile::exists(dir.filePath(languageFile))) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/") + languageFile, dir.filePath(languageFile)));
    }
    QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[System]\nDefaultLanguage=" + language.name.toUtf8() +
              "\nDisplayAgree=0\nUnitFreedom=1\nDefaultSchemeID=" + QByteArray::number(scheme) + "\n");
    ini.close();
    PrepareProgram(dir.path());
}

// Undoes InstallSeriesServices, so the next test starts with unwired buttons.
inline void RemoveSeriesHooks() {
    series::SeriesFormHooks::Print = nullptr;
    series::SeriesFormHooks::Save = nullptr;
    series::SeriesFormHooks::RestoreFormHistory = nullptr;
    series::SeriesFormHooks::CompositeLoad = nullptr;
    series::SeriesFormHooks::Closing = nullptr;
}

// Stands in for the calculation library where its part is not under test: the record comes back as sent.
inline void EchoLibrary() {
    series::SeriesFormHooks::Calculator = [](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        out = in;
        return MomentCallResult::Ok;
    };
}

// ---- the user's hands, on whichever form is given

// Picks a list entry as the user does (the change handler runs).
inline void Pick(QComboBox* c, int index) {
    ASSERT_TRUE(c);
    ASSERT_LT(index, c->count());
    c->setCurrentIndex(index);
    emit c->activated(index);
}

// Types into an editable combo as the user does.
inline void TypeInto(QComboBox* c, const QString& text) {
    ASSERT_TRUE(c && c->lineEdit());
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(c->lineEdit(), text);
}
inline void TypeInto(const series::TSeriesFormEngine* f, const char* name, const QString& text) {
    auto* c = f->find<QComboBox>(QLatin1String(name));
    ASSERT_TRUE(c) << name;
    TypeInto(c, text);
}

// ---- what the user sees, one line per item (compared before a save and after the reopen)

inline QStringList ShownCombos(const series::TSeriesFormEngine* f, std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* name : names)
        out << QLatin1String(name) + QLatin1Char('=') + f->find<QComboBox>(QLatin1String(name))->currentText();
    return out;
}
inline QStringList ShownUnitButtons(const series::TSeriesFormEngine* f, std::initializer_list<const char*> names,
                                    int precision = 17) {
    QStringList out;
    for (const char* name : names) {
        const auto* b = f->find<TSpeedButtonEx>(QLatin1String(name));
        out << QLatin1String(name) +
                   QStringLiteral("=%1 %2 %3").arg(b->Caption()).arg(b->ItemIndex).arg(b->CurNum, 0, 'g', precision);
    }
    return out;
}
// What a screen reader reads of a field, through the accessible text interface.
inline QString ReadAloud(QWidget* field) {
    QAccessibleInterface* a = field ? QAccessible::queryAccessibleInterface(field) : nullptr;
    if (!a || !a->textInterface())
        return QStringLiteral("<unreadable>");
    QAccessibleTextInterface* text = a->textInterface();
    return text->text(0, text->characterCount());
}
inline QStringList ShownRows(const series::TSeriesFormEngine* f, int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n) {
        const series::RowView r = f->Row(n);
        out << QStringLiteral("row%1=%2|%3|%4|%5|%6").arg(n).arg(r.unit, r.value, r.range, r.verdict).arg(r.explainEnabled);
    }
    return out;
}

// ---- the program folder and the core objects of one series

class ProgramFixture : public ::testing::Test {
protected:
    // code: the series code of the launcher; seriesId: the number the series list must give it.
    ProgramFixture(const char* code, int seriesId) : seriesCode(QLatin1String(code)), seriesId(seriesId) {}

    void writeProgramFolder(int scheme = 0) { WriteProgramFolder(dir, scheme, language); }
    void makeProgram(int scheme = 0) {
        ASSERT_NO_FATAL_FAILURE(writeProgramFolder(scheme));
        startProgram();
    }
    // The core objects on the program folder written (and perhaps changed) before.
    void startProgram() {
        CreateCoreObjects();
        LoadSeriesList();
        CurrentSeriesID = SeriesIDValue(seriesCode).toInt();
        ASSERT_EQ(CurrentSeriesID, seriesId);
        BaseClass->SavedComboText.clear();
        ResultsShown = false;   // a process-wide flag: the previous test must not leak into this one
    }
    void TearDown() override {
        series::SeriesFormHooks::Calculator = nullptr;
        series::SeriesFormHooks::LibraryPath.clear();
        DestroyCoreObjects();
    }

    // Texts of message boxes shown since the last clear, pictures' load errors left out.
    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : boxes.messages())
            if (m.text != QLatin1String("Load Image Error!"))
                out << m.text;
        return out;
    }
    QString msg(const char* id) const { return BaseClass->Lan->GetMessageText(QLatin1String(id)); }

    const QString seriesCode;
    const int seriesId;
    LanguageFile language;   // the one the program starts in
    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
};

// ---- one series form, created and shown as its launcher does

template <class TForm>
class SeriesFormFixture : public ProgramFixture {
protected:
    // loadField: the rich edit the load is typed into.
    SeriesFormFixture(const char* code, int seriesId, const char* loadField = "CBLoad")
        : ProgramFixture(code, seriesId), loadField(loadField) {}

    void SetUp() override {
        makeProgram();
        openForm();
    }
    void TearDown() override {
        form.reset();
        ProgramFixture::TearDown();
    }
    void createForm() { form.reset(series::NewSeriesForm<TForm>(nullptr)); }
    void showForm(int width = 1000, int height = 660) {
        form->resize(width, height);
        form->FormShow();
        boxes.clear();
    }
    void openForm() {
        createForm();
        showForm();
    }

    // ---- components
    QComboBox* combo(const char* name) const { return form->template find<QComboBox>(QLatin1String(name)); }
    TSpeedButtonEx* button(const char* name) const {
        return form->template find<TSpeedButtonEx>(QLatin1String(name));
    }
    TRichEdit* edit(const char* name) const { return form->template find<TRichEdit>(QLatin1String(name)); }
    QWidget* widget(const char* name) const { return form->template find<QWidget>(QLatin1String(name)); }
    // The entries of a list; name null: the model list.
    QStringList items(const char* name) const {
        QStringList out;
        QComboBox* c = name ? combo(name) : form->ModelCombo();
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    // ---- user actions
    // name null: the model list.
    void choose(const char* name, int index) {
        QComboBox* c = name == nullptr ? form->ModelCombo() : combo(name);
        ASSERT_TRUE(c) << (name ? name : "model");
        ASSERT_LT(index, c->count()) << (name ? name : "model");
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    void chooseModel(int index) { choose(nullptr, index); }
    void chooseText(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        ASSERT_TRUE(c);
        const int index = c->findText(text);
        ASSERT_GE(index, 0) << name << " has no entry " << text.toStdString();
        choose(name, index);
    }
    void type(const char* name, const QString& text) {
        ASSERT_TRUE(combo(name)) << name;
        TypeInto(combo(name), text);
    }
    void typeLoad(const QString& text) {
        ASSERT_TRUE(edit(loadField)) << loadField;
        edit(loadField)->setPlainText(text);
    }
    void click(const char* name) {
        auto* b = form->template find<QAbstractButton>(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    void calculate() { click("sbcacle"); }
    // Chooses a mounting by a click on its radio button's mark: a short caption leaves the button's
    // centre outside what it takes.
    void mounting(int index) {
        QWidget* radio = form->Mountings()[std::size_t(index)].radio;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
    // A library that returns the record as it was sent; `sent` keeps the last one.
    void echoAndKeepSent() {
        series::SeriesFormHooks::Calculator = [this](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            sent = in;
            out = in;
            return MomentCallResult::Ok;
        };
    }
    double sentDouble(std::size_t offset) const { return moment::ReadDouble(sent.Data, offset); }

    // Any value, range, verdict or explanation shown, or Print or Save enabled. Rows are numbered from
    // 0 or from 1 depending on the layout: a number without a row shows nothing.
    bool anyResultShown() const {
        for (int n = 0; n <= form->RowCount(); ++n) {
            const series::RowView r = form->Row(n);
            if (!r.value.isEmpty() || !r.range.isEmpty() || !r.verdict.isEmpty() || r.explainEnabled)
                return true;
        }
        return form->PrintButton()->isEnabled() || form->SaveButton()->isEnabled();
    }

    const char* const loadField;
    std::unique_ptr<TForm> form;
    moment::TMomentBlock sent{};
};

// ---- a form fixture with the program's own wiring of the series buttons (print, save, history,
// composite load), installed before the form opens as at start-up

template <class Fixture>
class WiredFixture : public Fixture {
protected:
    void SetUp() override {
        InstallSeriesServices();
        Fixture::SetUp();
        HistoryDir = this->dir.path();
    }
    void TearDown() override {
        RemoveSeriesHooks();
        delete FrmPrint;
        SaveHistoryDlg.reset();
        Fixture::TearDown();
    }

    // Presses Print and answers the dialog, with the given header fields when not empty: the record
    // the dialog got; *pdfText: the text of the PDF written from it (empty when that failed).
    TPrintPara print(QString* pdfText, const QString& user = {}, const QString& caption = {}) {
        TPrintPara seen;
        QTemporaryDir out;
        this->boxes.answerExec([&](QDialog*) {
            TFrmPrint* dialog = FrmPrint;
            seen = dialog->PrintPara;
            if (!caption.isEmpty())
                dialog->EdtCaption->setText(caption);
            if (!user.isEmpty())
                dialog->EdtUser->setText(user);
            dialog->CollectPrintHeader();
            if (TReportForm* report = dialog->BuildReport()) {
                const QString pdf = out.filePath(QStringLiteral("report.pdf"));
                if (WriteReportPdf(report->QuickRMain, pdf))
                    *pdfText = printtest::PdfText(pdf);
            }
            return int(QDialog::Rejected);
        });
        this->form->PrintButton()->click();
        return seen;
    }
};

// ---- the main window with one series registered, for saving and reopening through History

template <class TForm>
class HistoryFixture : public ProgramFixture {
protected:
    // registerForms: the registration that puts the series on its button.
    HistoryFixture(const char* code, void (*registerForms)()) : ProgramFixture(code, 0), registerForms(registerForms) {}

    void SetUp() override {
        InstallSeriesServices();
        ASSERT_NO_FATAL_FAILURE(writeProgramFolder());
        HistoryDir = dir.path();
        registerForms();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
    }
    void TearDown() override {
        UninstallHistory();
        window.reset();
        RegisterSeriesForm(seriesCode, {});
        RemoveSeriesHooks();
        SaveHistoryDlg.reset();
        ProgramFixture::TearDown();
    }

    TForm* current() const { return dynamic_cast<TForm*>(window->CurrentSeriesForm.data()); }
    // Opens the form of a series button (the series' own or a variant's) as the user does.
    TForm* openFromButton(const char* code) {
        window->RunSeriesButton(window->SeriesButton(QLatin1String(code)));
        return current();
    }
    // Saves the form, answering the save dialog with name: the path the file should have.
    QString save(TForm* f, const char* name, const char* extension) {
        boxes.answerFile(dir.filePath(QLatin1String(name)));
        f->SaveButton()->click();
        return dir.filePath(QLatin1String(name) + QLatin1Char('.') + QLatin1String(extension));
    }
    // Leaves the form, frees it, and opens file through the History button; messages are cleared first.
    void freeAndReopen(TForm* f, const QString& file) {
        f->template find<QAbstractButton>(QStringLiteral("SkbReturn"))->click();
        window->FreeSeriesForms();
        ASSERT_EQ(current(), nullptr);
        boxes.clear();
        boxes.answerFile(file);
        window->SkbHistory->click();
    }

    void (*const registerForms)();
    std::unique_ptr<TFrmMainShell> window;
};

// ---- PDF text

// pdftotext guesses blanks: its text is compared without them.
class FlatText {
public:
    explicit FlatText(const QString& text) : m_flat(withoutBlanks(text)) {}
    bool has(const QString& s) const { return m_flat.contains(withoutBlanks(s)); }

private:
    static QString withoutBlanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }
    QString m_flat;
};

// Every input's name and value and every cell of every result row stand in the text.
inline void ExpectHoldsRecord(const FlatText& text, const TPrintPara& p) {
    for (const TInPutNameValue& in : p.Inputs) {
        EXPECT_TRUE(text.has(in.Name)) << in.Name.toStdString();
        EXPECT_TRUE(text.has(in.Value)) << in.Value.toStdString();
    }
    for (const TResultValue& r : p.Results)
        for (const QString& cell : {r.Name, r.Unit, r.Value, r.Range, r.Verdict})
            EXPECT_TRUE(text.has(cell)) << cell.toStdString();
}

// The printed result rows are the form's rows from number first on, as the form shows them.
inline void ExpectRowsAsShown(const TPrintPara& p, const series::TSeriesFormEngine* f, int first) {
    for (int i = 0; i < p.Results.size(); ++i) {
        const series::RowView r = f->Row(first + i);
        EXPECT_EQ(p.Results[i].Value, r.value) << first + i;
        EXPECT_EQ(p.Results[i].Range, r.range) << first + i;
        EXPECT_EQ(p.Results[i].Verdict, r.verdict) << first + i;
    }
}

} // namespace seriestest
