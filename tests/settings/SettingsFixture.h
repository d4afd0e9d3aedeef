#pragma once
// A program folder with the built catalogue and language file, the core objects made on it, and
// the settings dialog run modally with the user's hands in the script.
#include "../series/SeriesFixture.h"
#include "core/CommonUnit.h"
#include "platform/IniFile.h"
#include "settings/FrmAllSetting.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QSaveFile>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace settingstest {

inline void WriteIni(const QTemporaryDir& dir, const QByteArray& system) {
    QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[System]\nDefaultLanguage=English\nDisplayAgree=0\nRussian=0\nGerman=1\n" + system);
}

// AppSet.ini saved by another copy of the program started from the same folder, after this one read
// it: a new file put in its place, as its atomic write does. `system`: the keys this test is about.
inline void OtherCopySaves(const QTemporaryDir& dir, const QByteArray& system) {
    QSaveFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[System]\nDisplayAgree=0\nRussian=0\nGerman=1\n" + system);
    ASSERT_TRUE(ini.commit());
}

// The four keys All Settings saves, as AppSet.ini holds them now.
inline QStringList StoredSettings() {
    const platform::IniFile ini(AppSetIniPath());
    QStringList out;
    for (const char* key : {"DefaultLanguage", "AreaProduct", "UnitFreedom", "DefaultSchemeID"})
        out << ini.readString(QStringLiteral("System"), QLatin1String(key));
    return out;
}

inline int CatalogueCount(const QString& sql, const QVariantList& params = {}) {
    QueryRows rows;
    EXPECT_TRUE(DM->QueryToData(sql, params, rows)) << sql.toStdString();
    return rows.rows.value(0).value(0).toInt();
}

// A click in the middle of a grid row (or a cell of it).
inline void ClickRow(QAbstractItemView* view, int row, int column = 0) {
    const QRect r = view->visualRect(view->model()->index(row, column));
    ASSERT_TRUE(r.isValid()) << row;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

// Moves a closed list down by the arrow key to the entry `text`, as the user picks a series; a
// failure when the list has no such entry.
inline void ArrowTo(QComboBox* list, const QString& text) {
    list->setFocus();
    while (list->currentText() != text && list->currentIndex() < list->count() - 1)
        QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentText(), text);
}

// A grid's column headings as a screen reader reads them: the header cells of the table, in column
// order, each by its name.
inline QStringList SpokenHeadings(QAbstractItemView* grid) {
    QStringList out;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    for (int i = 0; table && i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child && child->role() == QAccessible::ColumnHeader)
            out << child->text(QAccessible::Name);
        else if (child && child->role() == QAccessible::Cell)
            break;   // past the heading row
    }
    return out;
}

// The grids' headings shown in words are the language file's (row 0 of a grid's cells), on screen and
// to a screen reader: the value lists' parameters, the schemes' names and memos, a scheme's items and
// units.
inline void ExpectGridHeadings(TFrmAllSetting& d, const TXMLLan& texts) {
    const struct {
        QTableWidget* grid;
        int column;
    } headings[] = {{d.SgUnit, 1}, {d.SgUnitGroup, 0}, {d.SgUnitGroup, 1}, {d.SgUnitGroupDetail, 0},
                    {d.SgUnitGroupDetail, 1}};
    for (const auto& h : headings) {
        const QString key = QStringLiteral("%1.Cells[%2,0]").arg(h.grid->objectName()).arg(h.column);
        const QString heading = texts.GetItemValue(QStringLiteral("FrmAllSetting"), key);
        SCOPED_TRACE(key.toStdString() + " = " + heading.toStdString());
        ASSERT_FALSE(heading.isEmpty());
        EXPECT_FALSE(h.grid->isColumnHidden(h.column));
        EXPECT_EQ(h.grid->model()->headerData(h.column, Qt::Horizontal).toString(), heading);
        EXPECT_EQ(SpokenHeadings(h.grid).value(h.column, QStringLiteral("<none>")), heading);
    }
}

// The window the user works in holds the keyboard, as the window system gives it on a click; false
// (and a failure) when it never does.
inline bool TakeKeyboard(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) {
        ADD_FAILURE() << "the window was never shown";
        return false;
    }
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000)) {
        ADD_FAILURE() << "the window never had the keyboard";
        return false;
    }
    return true;
}

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        seriestest::WriteProgramFolder(dir);
        WriteIni(dir, system());
        CreateCoreObjects();
    }
    void TearDown() override {
        delete FrmAllSetting;
        FrmAllSetting = nullptr;
        DestroyCoreObjects();
    }
    virtual QByteArray system() const { return "AreaProduct=0\nUnitFreedom=1\nDefaultSchemeID=0\n"; }

    // Opens the dialog and runs it modally; `hands` acts on the shown dialog. A dialog of an earlier
    // run goes first: each opening is a fresh dialog, as in the program.
    void Run(const std::function<void(TFrmAllSetting&)>& hands) {
        delete FrmAllSetting;
        FrmAllSetting = new TFrmAllSetting();
        boxes.answerExec([&](QDialog* host) {
            host->show();
            QCoreApplication::processEvents();
            hands(*FrmAllSetting);
            return host->result();
        });
        FrmAllSetting->Execute();
    }
    QStringList MessageTexts() const {
        QStringList out;
        for (const auto& m : boxes.messages())
            out << m.text;
        return out;
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService boxes;
};

} // namespace settingstest
