// The dialog service: the scripted double that every headless test relies on, and the message box
// the Qt implementation builds (inspected without running it).
#include "platform/DialogService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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

// A box the user worked in gives the activation back to the window beneath when it is answered; a
// window that took the activation meanwhile (as a window manager hands it on) keeps it.
TEST(MessageBox, AnsweredBoxGivesTheActivationBackOnlyWhereNobodyElseHasIt) {
    enum class Meanwhile { UserInTheBox, AnotherWindowTakesIt };
    QWidget form;
    QWidget other;
    form.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form) && QTest::qWaitForWindowExposed(&other));
    for (const Meanwhile meanwhile : {Meanwhile::UserInTheBox, Meanwhile::AnotherWindowTakesIt}) {
        SCOPED_TRACE(int(meanwhile));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QDialog box;
        QTimer::singleShot(0, &box, [&] {
            box.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            if (meanwhile == Meanwhile::AnotherWindowTakesIt) {
                box.hide();   // answered while the window system already moved on
                other.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
            }
            box.accept();
        });
        EXPECT_EQ(platform::ExecGivingActivationBack(&box), QDialog::Accepted);
        QWidget* expected = meanwhile == Meanwhile::UserInTheBox ? &form : &other;
        QCoreApplication::processEvents();   // what the window system answers to a request
        EXPECT_TRUE(QTest::qWaitForWindowActive(expected));
        EXPECT_EQ(QApplication::activeWindow(), expected);
    }
}

} // namespace
