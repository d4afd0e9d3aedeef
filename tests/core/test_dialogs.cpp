// The skinned dialog base, the information box, the translated message dialog and the splash.
#include "core/FormBase.h"
#include "core/dialogs/FrmMsg.h"
#include "core/dialogs/FrmShell.h"
#include "core/dialogs/FrmSplash.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include <QDialog>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// Six captions separated by semicolons, picked by position from an index base given to
// ShowLangMessageDlg.
const QString kSixTexts = QStringLiteral("Yes text;No text;OK text;Cancel text;Save text;No save text");
}

// Each case scripts the answer the platform box returns. It then checks that ShowLangMessageDlg
// hands that answer back unchanged and sends exactly one request carrying the text, caption, kind,
// buttons and the four captions.
TEST(LangMessageDlg, ButtonCaptionsComeFromTheListAndTheAnswerFlowsBack) {
    struct Case {
        const char* name;
        QString texts;
        int indexBase;
        int answer;
        QString yes, no, ok, cancel;
    };
    // With base 5 the Yes and No captions come from the fifth and sixth items, while OK and Cancel
    // still come from the third and fourth. The padded list shows that spaces around the whole
    // list are trimmed, so the first caption is "Ja" and not "  Ja".
    const Case cases[] = {
        {"six items from 1", kSixTexts, 1, mrYes, "Yes text", "No text", "OK text", "Cancel text"},
        // Save / don't save on the Yes and No buttons, which still answer Yes and No.
        {"six items from 5", kSixTexts, 5, mrNo, "Save text", "No save text", "OK text", "Cancel text"},
        {"list padded with blanks", QStringLiteral("  Ja;Nein;Gut;Abbruch  "), 1, mrOk, "Ja", "Nein", "Gut", "Abbruch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogsScript;
        // The scripted service answers the next message with this value, so the result checked
        // below only proves that the dialog returns whatever the box answered.
        dialogsScript.answerMessage(c.answer);
        const int result = ShowLangMessageDlg(QStringLiteral("Really?"), QStringLiteral("Message"),
                                              MsgKind::Confirmation, mbYes | mbNo, c.texts, c.indexBase, false);
        EXPECT_EQ(result, c.answer);
        ASSERT_EQ(dialogsScript.messages().size(), 1u);
        const MessageRequest r = dialogsScript.messages().front();
        EXPECT_EQ(r.text, QStringLiteral("Really?"));
        EXPECT_EQ(r.caption, QStringLiteral("Message"));
        EXPECT_EQ(r.kind, MsgKind::Confirmation);
        EXPECT_EQ(r.buttons, unsigned(mbYes | mbNo));
        // The last argument, false, is expected to arrive as borderIcons false.
        EXPECT_FALSE(r.borderIcons);
        EXPECT_EQ(r.yesText, c.yes);
        EXPECT_EQ(r.noText, c.no);
        EXPECT_EQ(r.okText, c.ok);
        EXPECT_EQ(r.cancelText, c.cancel);
    }
}

// A null list must leave every caption null. A two-item list fills Yes and No and sets OK and
// Cancel to empty but non-null strings, so the box must tell the two cases apart.
TEST(LangMessageDlg, NoListKeepsTheStandardCaptionsAndAShortListBlanksTheMissingOnes) {
    ScriptedDialogService dialogsScript;
    ShowLangMessageDlg(QStringLiteral("m"), QStringLiteral("c"), MsgKind::Warning, mbOK, QString(), 1, true);
    ShowLangMessageDlg(QStringLiteral("m"), QStringLiteral("c"), MsgKind::Warning, mbOK | mbCancel,
                       QStringLiteral("Ja;Nein"), 1, true);
    const auto requests = dialogsScript.messages();
    ASSERT_EQ(requests.size(), 2u);

    // Null: the box keeps its own caption.
    for (const QString& t : {requests[0].yesText, requests[0].noText, requests[0].okText, requests[0].cancelText})
        EXPECT_TRUE(t.isNull());

    // Empty but present: a caption replaced by nothing.
    EXPECT_EQ(requests[1].yesText, QStringLiteral("Ja"));
    EXPECT_EQ(requests[1].noText, QStringLiteral("Nein"));
    EXPECT_TRUE(requests[1].okText.isEmpty());
    EXPECT_FALSE(requests[1].okText.isNull());
    EXPECT_TRUE(requests[1].cancelText.isEmpty());
    EXPECT_FALSE(requests[1].cancelText.isNull());
}

namespace {
// A dialog with a status line shows the close hint from the hook.
class HintingShell : public TFrmShell {
public:
    using TFrmShell::TFrmShell;
    // Records the object the close button's mouse-move hook was called with, so the test can see
    // that the base class routes the event to the override.
    void CloseButtonMouseMove(QObject* sender) override { hintSender = sender; }
    QObject* hintSender = nullptr;
};
} // namespace

// The close button sits 28 pixels in from the width given at creation and 15 down. That gives 564
// - 28 = 536 for the default form and 400 - 28 = 372 for a 400-wide one, and a later resize to 800
// must leave it at 536.
TEST(FrmShell, CloseButtonIsPlacedOnceFromTheCreationWidth) {
    TFrmShell shell;
    ASSERT_NE(shell.CloseButton, nullptr);
    EXPECT_EQ(shell.CloseButton->parentWidget(), shell.panTop);
    EXPECT_EQ(shell.CloseButton->SkinButtonStyle(), sbsClose);
    EXPECT_EQ(shell.CloseButton->pos(), QPoint(564 - 28, 15));
    // Run-time control: not one of the registered components.
    EXPECT_EQ(shell.componentIndex(shell.CloseButton), -1);
    // panClient is expected to stay the last registered component, since the run-time close button
    // is not added to the list.
    EXPECT_EQ(shell.componentIndex(shell.panClient), shell.componentCount() - 1);

    shell.show();
    shell.resize(800, 500);
    EXPECT_EQ(shell.CloseButton->pos(), QPoint(564 - 28, 15));

    TFrmShell narrow(QStringLiteral("FrmNarrow"), nullptr, QSize(400, 300));
    EXPECT_EQ(narrow.CloseButton->pos(), QPoint(400 - 28, 15));
}

// After a resize the mask must span the full 600 x 400 yet leave out the four corner pixels and
// (1, 1). Points at (3, 3) and five pixels along an edge stay inside, so the rounding is redone
// for the new size.
TEST(FrmShell, ResizedWindowKeepsRoundedCorners) {
    TFrmShell shell;
    shell.show();
    // Waits until the window is exposed so the show and resize handling that builds the mask has
    // run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    shell.resize(600, 400);
    QApplication::processEvents();
    const QRegion mask = shell.mask();
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 600, 400));
    for (const QPoint corner : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 399), QPoint(599, 399), QPoint(1, 1)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(300, 200), QPoint(5, 0), QPoint(0, 5), QPoint(594, 399), QPoint(3, 3)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
}

TEST(FrmShell, CloseButtonClosesOnlyForACloseStyledSender) {
    TFrmShell shell;
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));

    // A skin button styled as minimise and the top panel are both passed as senders. Neither may
    // close the form, because only a sender with the close style does.
    TSkinButton minimise;
    minimise.setSkinButtonStyle(sbsMin);
    shell.CloseButtonClick(&minimise);
    shell.CloseButtonClick(shell.panTop);
    EXPECT_TRUE(shell.isVisible());

    // A real click goes through the close button's own signal and must hide the form.
    QTest::mouseClick(shell.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(shell.isVisible());
}

TEST(FrmShell, MouseOverTheCloseButtonRunsTheDerivedHook) {
    HintingShell shell;
    // fireMouseMove delivers a mouse move to the close button, and the override must receive the
    // button itself as the sender.
    fireMouseMove(shell.CloseButton);
    EXPECT_EQ(shell.hintSender, shell.CloseButton);
}

TEST(FrmShell, DraggingTheTitleMovesTheWindow) {
    TFrmShell shell;
    shell.move(100, 100);
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    const QPoint start = shell.pos();
    // Each of the three title images is dragged by (30, 20) from a grip at (4, 10). The window
    // must move by that offset every time, adding up to (90, 60) after the three drags.
    for (TImage* title : {shell.imaTopL, shell.imaTopC, shell.imaTopR}) {
        const QPoint from = shell.pos();
        const QPoint grip(4, 10);
        // The press gives the global start point of the drag. The move's global point is the start
        // plus the offset, and the release repeats that point so no extra motion is added.
        QMouseEvent press(QEvent::MouseButtonPress, grip, title->mapToGlobal(grip), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &press);
        const QPoint to = title->mapToGlobal(grip) + QPoint(30, 20);
        QMouseEvent move(QEvent::MouseMove, grip + QPoint(30, 20), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, grip, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(title, &release);
        EXPECT_EQ(shell.pos(), from + QPoint(30, 20)) << title->objectName().toStdString();
    }
    EXPECT_EQ(shell.pos(), start + QPoint(90, 60));
}

// ShowModal is expected to put the form inside a host QDialog and run it through the dialog
// service under the form's object name. The scripted exec clicks the close button inside the host,
// which must end the run with mrCancel.
TEST(FrmShell, ModalRunGoesThroughTheDialogServiceAndEndsByTheCloseButton) {
    ScriptedDialogService dialogsScript;
    TFrmShell shell(QStringLiteral("FrmUnitAdd"));
    QString hostTitle;
    dialogsScript.answerExec([&](QDialog* host) {
        auto* form = host->findChild<TFrmShell*>();
        EXPECT_EQ(form, &shell);
        QTest::mouseClick(form->CloseButton, Qt::LeftButton);
        EXPECT_EQ(host->result(), int(mrCancel));   // the click itself ended the run
        return host->result();
    });
    // ShowModal returns the host's result, here mrCancel from the close click.
    EXPECT_EQ(shell.ShowModal(), mrCancel);
    ASSERT_EQ(dialogsScript.calls().size(), 1u);
    EXPECT_EQ(dialogsScript.calls()[0].dialogName, QStringLiteral("FrmUnitAdd"));
    // Afterwards the form is a window of its own again, ready for the next run.
    EXPECT_TRUE(shell.isWindow());
    EXPECT_EQ(shell.CloseButton->pos(), QPoint(564 - 28, 15));
}

// SetTexts takes the window title, the message line and the second line, in that order. Two exec
// answers are queued and used in order: the first presses OK for mrOk, and the second rejects,
// which ShowModal must report as mrCancel.
TEST(FrmMsg, InformationBoxIsARealDialogAnsweringOk) {
    ScriptedDialogService dialogsScript;
    TFrmMsg box;
    box.SetTexts(QStringLiteral("Information"), QStringLiteral("Load factor"), QStringLiteral("Reduce the load."));
    dialogsScript.answerExec([](QDialog* host) {
        EXPECT_EQ(host->windowTitle(), QStringLiteral("Information"));
        auto* form = host->findChild<TFrmMsg*>();
        EXPECT_EQ(form->Lblmsg->text(), QStringLiteral("Load factor"));
        EXPECT_EQ(form->LblRant->text(), QStringLiteral("Reduce the load."));
        QTest::mouseClick(form->BtnOk, Qt::LeftButton);
        EXPECT_EQ(host->result(), int(mrOk));
        return host->result();
    });
    dialogsScript.answerExec([](QDialog*) { return int(QDialog::Rejected); });   // closed by Escape
    EXPECT_EQ(box.ShowModal(), mrOk);
    EXPECT_EQ(box.ShowModal(), mrCancel);
    EXPECT_EQ(dialogsScript.calls()[0].dialogName, QStringLiteral("FrmMsg"));
}

// StepProgress is static and advances the gauge of whatever the global FrmSplash points to, doing
// nothing while it is null. Four steps of 5 give 20, creating a TFrmShell adds another 20, and a
// step of 70 from 40 stops at 100 instead of 110.
TEST(FrmSplash, GaugeAdvancesOnlyOnTheStartUpSplashAndHoldsAtItsEnd) {
    TFrmSplash splash;
    TFrmSplash other;
    // The version label must begin with the "Version: " prefix.
    EXPECT_TRUE(splash.LblVersion->text().startsWith(QStringLiteral("Version: ")));

    TFrmSplash::StepProgress(5);   // no splash yet
    EXPECT_EQ(splash.gueLogin->value(), 0);

    FrmSplash = &splash;
    for (int i = 0; i < 4; ++i)
        other.StepProgress(5);   // acts on the global, not on the instance
    EXPECT_EQ(splash.gueLogin->value(), 20);
    EXPECT_EQ(other.gueLogin->value(), 0);
    {
        TFrmShell shell;   // every skinned dialog advances it while it is created
        EXPECT_EQ(splash.gueLogin->value(), 40);
    }
    TFrmSplash::StepProgress(70);
    EXPECT_EQ(splash.gueLogin->value(), 100);
    TFrmSplash::StepProgress(20);
    EXPECT_EQ(splash.gueLogin->value(), 100);
    // The global is reset so that later form creations do not step a splash that no longer exists.
    FrmSplash = nullptr;
}
