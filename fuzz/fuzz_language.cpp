// The language engine on any bytes: load, answer look-ups, translate a form with the controls
// whose texts come from the file (lists, memos, grids, captions, hints), then free it all.
#include "fuzz/FuzzSupport.h"

#include "core/FormBase.h"
#include "core/XMLLan.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// A form holding one control of each kind whose texts the language file can set. Each control is
// registered through own() under its form name and kind, so TranslateForm can find it by name.
struct TranslateTarget {
    TForm form{QStringLiteral("FrmWidgets")};
    QLabel* labTitle = form.own(new QLabel(&form), QStringLiteral("labTitle"), vkLabel);
    QPushButton* skbKTN = form.own(new QPushButton(&form), QStringLiteral("SkbKTN"), vkSkinButton, 5);
    QComboBox* cbxMount = form.own(new QComboBox(&form), QStringLiteral("cbxMount"), vkComboBox);
    QPlainTextEdit* mem2Welcome = form.own(new QPlainTextEdit(&form), QStringLiteral("mem2Welcome"), vkMemo);
    QTableWidget* sgData = form.own(new QTableWidget(2, 2, &form), QStringLiteral("sgData"), vkStringGrid);
    QTabWidget* pcMain = form.own(new QTabWidget(&form), QStringLiteral("pcMain"), vkPageControl);
    // The page has no parent here; the constructor's addTab makes the tab widget its parent.
    QWidget* tsFirst = form.own(new QWidget, QStringLiteral("tsFirst"), vkTabSheet);

    // Gives the page control a page, so the tab-sheet text has something to land on.
    TranslateTarget() { pcMain->addTab(tsFirst, QStringLiteral("first")); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnsureApplication();
    // The application must exist before any widget is built. The form is built once and never
    // deleted, so every input translates the same controls again.
    static TranslateTarget* target = new TranslateTarget;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TXMLLan lan(QStringLiteral("fuzz.xml"), bytes);
    // A file the engine will not open ends the run before any look-up.
    if (!lan.isOpen())
        return 0;
    for (const char* id : {"MSGPLAIN", "MSGTWO", "INFORMATION", "MSG0034"})
        lan.GetMessageText(QLatin1String(id));
    lan.GetTableText(QStringLiteral("UnitCategory"), QStringLiteral("62"), QStringLiteral("UnitName"));
    lan.GetParaValue(QStringLiteral("SeriesItems"), QStringLiteral("12"));
    lan.TranslateForm(&target->form, nullptr, MouseMoveHandler());
    // The form outlives each input, so a list that appended its items on every translation would
    // keep growing from run to run.
    if (target->cbxMount->count() > 10000)
        fuzz::Fail("a list grew beyond any list of the program");
    return 0;
}
