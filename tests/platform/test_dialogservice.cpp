// The dialog service: the scripted double that every headless test relies on, and the message box
// the Qt implementation builds (inspected without running it).
#include "platform/DialogService.h"

#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using namespace platform;

namespace {

TEST(ScriptedDialogService, InstallsItselfAndRestoresTheQtService) {
    {
        ScriptedDialogService scripted;
        EXPECT_EQ(&dialogs(), &scripted);
    }
    EXPECT_NE(dynamic_cast<QtDialogService*>(&dialogs()), nullptr);
}

TEST(ScriptedDialogService, UnscriptedMessageAnswersItsFirstButton) {
    struct Case {
        unsigned buttons;
        int expected;
    };
    const Case cases[] = {
        {mbOK, mrOk},
        {mbOK | mbCancel, mrOk},
        {mbYes | mbNo | mbCancel, mrYes},
        {mbNo | mbCancel, mrNo},
        {mbCancel | mbOK | mbYes, mrYes},
        {mbCancel, mrCancel},
        {mbAbort | mbRetry | mbIgnore, mrAbort},
        {mbRetry | mbIgnore, mrRetry},
        {mbIgnore, mrIgnore},
        {0, mrOk},
    };
    ScriptedDialogService scripted;
    for (const Case& c : cases) {
        MessageRequest r;
        r.buttons = c.buttons;
        EXPECT_EQ(dialogs().message(nullptr, r), c.expected) << c.buttons;
    }
}

TEST(ScriptedDialogService, AnswersFromTheScriptInOrderAndRecordsEveryCall) {
    ScriptedDialogService scripted;
    scripted.answerMessage(mrNo);
    scripted.answerMessage(mrCancel);
    scripted.answerFile(QStringLiteral("/tmp/a.KTN"));
    scripted.answerFile(QStringLiteral("/tmp/b"));
    scripted.answerFile(QStringLiteral("/tmp/folder"));
    scripted.answerExec([](QDialog* d) {
        d->setWindowTitle(QStringLiteral("seen"));
        return int(QDialog::Accepted);
    });

    MessageRequest confirm;
    confirm.text = QStringLiteral("Exit?");
    confirm.caption = QStringLiteral("Information");
    confirm.kind = MsgKind::Confirmation;
    confirm.buttons = mbYes | mbNo;
    FileRequest open;
    open.caption = QStringLiteral("Open");
    open.directory = QStringLiteral("/home/u/Desktop");
    FileRequest save = open;
    save.caption = QStringLiteral("Save");
    save.defaultSuffix = QStringLiteral("KTN");
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("FrmAllSetting"));

    EXPECT_EQ(dialogs().message(nullptr, confirm), mrNo);
    EXPECT_EQ(dialogs().message(nullptr, confirm), mrCancel);
    EXPECT_EQ(dialogs().message(nullptr, confirm), mrYes); // script used up
    EXPECT_EQ(dialogs().openFile(nullptr, open), "/tmp/a.KTN");
    EXPECT_EQ(dialogs().saveFile(nullptr, save), "/tmp/b.KTN"); // completed like the real dialog
    EXPECT_EQ(dialogs().chooseFolder(nullptr, QStringLiteral("Folder"), QStringLiteral("/opt")),
              "/tmp/folder");
    EXPECT_EQ(dialogs().openFile(nullptr, open), ""); // cancelled
    EXPECT_EQ(dialogs().exec(&dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.windowTitle(), "seen");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs().exec(&dialog), 0); // rejected

    using K = ScriptedDialogService::Call;
    const auto& calls = scripted.calls();
    ASSERT_EQ(calls.size(), 9u);
    const K::Kind kinds[] = {K::Message,      K::Message,  K::Message, K::OpenFile, K::SaveFile,
                             K::ChooseFolder, K::OpenFile, K::Exec,    K::Exec};
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].kind, kinds[i]) << i;
    EXPECT_EQ(calls[0].message.text, "Exit?");
    EXPECT_EQ(calls[0].message.buttons, unsigned(mbYes | mbNo));
    EXPECT_EQ(calls[4].file.caption, "Save");
    EXPECT_EQ(calls[4].file.directory, "/home/u/Desktop");
    EXPECT_EQ(calls[5].file.caption, "Folder");
    EXPECT_EQ(calls[5].file.directory, "/opt");
    EXPECT_EQ(calls[7].dialogName, "FrmAllSetting");
    EXPECT_EQ(scripted.messages().size(), 3u);

    scripted.answerMessage(mrCancel);
    scripted.clear();
    EXPECT_TRUE(scripted.calls().empty());
    EXPECT_EQ(dialogs().message(nullptr, confirm), mrYes); // the leftover answer went too
}

TEST(ScriptedDialogService, SaveAnswerKeepsAnExistingSuffix) {
    ScriptedDialogService scripted;
    FileRequest save;
    save.defaultSuffix = QStringLiteral(".KTN");
    scripted.answerFile(QStringLiteral("/tmp/x.txt"));
    scripted.answerFile(QStringLiteral("/tmp/y"));
    EXPECT_EQ(dialogs().saveFile(nullptr, save), "/tmp/x.txt");
    EXPECT_EQ(dialogs().saveFile(nullptr, save), "/tmp/y.KTN");
}

TEST(MessageBox, ButtonsCaptionsAndResults) {
    MessageRequest r;
    r.text = QStringLiteral("Save changes?");
    r.caption = QStringLiteral("Information");
    r.kind = MsgKind::Confirmation;
    r.buttons = mbYes | mbNo | mbCancel;
    r.yesText = QStringLiteral("Ja");
    r.cancelText = QStringLiteral("Abbrechen");
    const std::unique_ptr<QMessageBox> box(buildMessageBox(r));

    EXPECT_EQ(box->text(), "Save changes?");
    EXPECT_EQ(box->windowTitle(), "Information");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "Ja");
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "Abbrechen");
    const QString noText = box->button(QMessageBox::No)->text(); // standard caption kept
    EXPECT_FALSE(noText.isEmpty());
    EXPECT_NE(noText, "Ja");
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(box->buttonRole(box->button(QMessageBox::Yes)), QMessageBox::YesRole);
    EXPECT_EQ(box->buttonRole(box->button(QMessageBox::Cancel)), QMessageBox::RejectRole);

    struct Result {
        QMessageBox::StandardButton button;
        int result;
    };
    const Result results[] = {
        {QMessageBox::Ok, mrOk},       {QMessageBox::Cancel, mrCancel},   {QMessageBox::Abort, mrAbort},
        {QMessageBox::Retry, mrRetry}, {QMessageBox::Ignore, mrIgnore},   {QMessageBox::Yes, mrYes},
        {QMessageBox::No, mrNo},       {QMessageBox::NoButton, mrCancel},
    };
    for (const Result& x : results)
        EXPECT_EQ(modalResultOf(x.button), x.result) << x.button;
}

TEST(MessageBox, IconsEscapeButtonsAndBorder) {
    struct Case {
        MsgKind kind;
        unsigned buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton, escapeButton;
    };
    const Case cases[] = {
        {MsgKind::Warning, mbOK, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
        {MsgKind::Error, mbOK | mbCancel, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Cancel},
        {MsgKind::Information, mbYes | mbNo, QMessageBox::Information, QMessageBox::Yes, QMessageBox::No},
        {MsgKind::Custom, mbAbort | mbRetry | mbIgnore, QMessageBox::NoIcon, QMessageBox::Abort,
         QMessageBox::NoButton},
        {MsgKind::Warning, 0, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        MessageRequest r;
        r.kind = c.kind;
        r.buttons = c.buttons;
        const std::unique_ptr<QMessageBox> box(buildMessageBox(r));
        EXPECT_EQ(box->icon(), c.icon) << c.buttons;
        EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton)) << c.buttons;
        EXPECT_EQ(box->escapeButton(), box->button(c.escapeButton)) << c.buttons;
        EXPECT_FALSE(box->windowFlags() & Qt::CustomizeWindowHint) << c.buttons; // normal decorations
    }

    MessageRequest bare;
    bare.borderIcons = false;
    const std::unique_ptr<QMessageBox> box(buildMessageBox(bare));
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowTitleHint);
}

// The buttons of a row share one width, wide enough for the longest translated caption, wherever
// in the row that caption stands.
TEST(MessageBox, ButtonsWidenToTheLongestCaption) {
    const struct {
        unsigned buttons;
        QString yes, no, cancel;
    } cases[] = {
        {mbYes | mbNo, QStringLiteral("Ja, alle Änderungen jetzt speichern"), QStringLiteral("Nein"), {}},
        {mbYes | mbNo | mbCancel, QStringLiteral("Ja"), QStringLiteral("Nein"),
         QStringLiteral("Vorgang vollständig abbrechen")},
    };
    for (const auto& c : cases) {
        MessageRequest r;
        r.buttons = c.buttons;
        r.yesText = c.yes;
        r.noText = c.no;
        r.cancelText = c.cancel;
        const std::unique_ptr<QMessageBox> box(buildMessageBox(r));
        box->show();
        QCoreApplication::processEvents();
        int longest = 0;
        for (QAbstractButton* b : box->buttons())
            longest = std::max(longest, b->fontMetrics().horizontalAdvance(b->text()));
        const QList<QAbstractButton*> buttons = box->buttons();
        ASSERT_GE(buttons.size(), 2);
        for (QAbstractButton* b : buttons) {
            EXPECT_EQ(b->width(), buttons.front()->width()) << b->text().toStdString();
            EXPECT_GT(b->width(), longest) << b->text().toStdString();
        }
        box->hide();
    }
}

// Whether the window becomes the active one. (QTest::qWaitForWindowActive asks QWindow::isActive,
// which also holds for a dialog while the window it belongs to has the focus.)
bool becomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

// Answers the modal window now up once the user has worked in it (it holds the activation): first
// `meanwhile` (what else happens while it is up), then it is closed, as its buttons close it.
void answerWhenUp(const std::function<void(QWidget*)>& meanwhile = {}) {
    QTimer::singleShot(0, [meanwhile] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        window->activateWindow();
        EXPECT_TRUE(becomesActive(window));
        const QPointer<QDialog> guard(window);
        if (meanwhile)
            meanwhile(window);
        if (!guard)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->defaultButton())
            box->defaultButton()->click();
        else
            window->reject();
    });
}

// A box or dialog the user worked in gives the activation back to the window beneath when it is
// answered, through every way the service runs one; a window that took the activation meanwhile (as
// a window manager hands it on) keeps it, a window another modal one still blocks does not get it, and
// a box that follows at once (before the window system answered the first hand-back) still gives it
// back to the form.
TEST(DialogServiceHandBack, EveryEntryGivesTheActivationBackOnlyWhereItBelongs) {
    QWidget form;
    QWidget other;
    form.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form) && QTest::qWaitForWindowExposed(&other));
    QtDialogService service;
    MessageRequest box;
    box.text = QStringLiteral("Saved.");
    const struct {
        const char* name;
        std::function<void()> run;
    } entries[] = {
        {"message", [&] { service.message(&form, box); }},
        {"exec", [&] {
             QDialog dialog(&form);
             service.exec(&dialog);
         }},
        {"saveFile", [&] { service.saveFile(&form, {}); }},
        {"openFile", [&] { service.openFile(&form, {}); }},
        {"chooseFolder", [&] { service.chooseFolder(&form, {}, {}); }},
    };
    enum class Meanwhile { Nothing, AnotherWindowTakesIt, AnotherModalWindowStaysUp, ABoxFollows };
    for (const auto& entry : entries) {
        for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::AnotherWindowTakesIt,
                                          Meanwhile::AnotherModalWindowStaysUp, Meanwhile::ABoxFollows}) {
            SCOPED_TRACE(std::string(entry.name) + ", case " + std::to_string(int(meanwhile)));
            form.activateWindow();
            ASSERT_TRUE(becomesActive(&form));
            QDialog blocker;
            blocker.setWindowModality(Qt::ApplicationModal);
            answerWhenUp([&](QWidget* window) {
                if (meanwhile == Meanwhile::AnotherWindowTakesIt) {
                    window->hide();   // answered while the window system already moved on
                    other.activateWindow();
                    EXPECT_TRUE(becomesActive(&other));
                } else if (meanwhile == Meanwhile::AnotherModalWindowStaysUp) {
                    blocker.show();
                }
            });
            entry.run();
            if (meanwhile == Meanwhile::ABoxFollows) {
                answerWhenUp();
                service.message(&form, box);
            }
            QCoreApplication::processEvents();   // what the window system answers to a request
            QTest::qWait(20);
            switch (meanwhile) {
            case Meanwhile::AnotherWindowTakesIt:
                EXPECT_EQ(QApplication::activeWindow(), &other);
                break;
            case Meanwhile::AnotherModalWindowStaysUp:
                EXPECT_NE(QApplication::activeWindow(), &form);
                blocker.hide();
                break;
            default:
                EXPECT_TRUE(becomesActive(&form));
                EXPECT_EQ(QApplication::activeWindow(), &form);
            }
        }
    }
}

// A completion list can come up just as its dialog closes (a file name's list fills in later). Left
// open, it would keep Qt's widgets from the activation handed back: it closes with the dialog.
TEST(DialogServiceHandBack, NoPopupOutlivesItsDialog) {
    QWidget form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(becomesActive(&form));
    QDialog dialog(&form);
    auto* name = new QLineEdit(&dialog);
    auto* completer = new QCompleter(QStringList{QStringLiteral("keys.KTD"), QStringLiteral("keys2.KTD")}, name);
    name->setCompleter(completer);
    QPointer<QWidget> list;
    answerWhenUp([&](QWidget*) {
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("ke"));   // the list comes up as the user types
        list = QApplication::activePopupWidget();
        ASSERT_TRUE(list && list->isVisible()) << "no completion list came up";
        dialog.accept();   // closed while the list is up
    });
    QtDialogService().exec(&dialog);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(!list || !list->isVisible());
}

} // namespace
