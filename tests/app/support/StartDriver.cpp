// The program as main() runs it (RunProgram), with the dialog service answering by script, for tests
// that start the real program as a process of its own, from a program folder it is copied into:
//   start_driver [decline|agree]
// The agreement is declined at once (the default) or agreed with a click on its button; a main window
// that shows is then closed, and the exit question answered Yes. Every message box is written to
// standard output as "message: <text>" (a line break as " / ") and answered with its first button (Yes, OK).
#include "app/Program.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/widgets/SkinButton.h"
#include "platform/DialogService.h"
#include "settings/FrmAgreement.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

class PrintedAnswers : public platform::ScriptedDialogService {
public:
    int message(QWidget* parent, const platform::MessageRequest& request) override {
        QString text = request.text;
        text.replace(QLatin1String("\r\n"), QLatin1String(" / "));
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return ScriptedDialogService::message(parent, request);
    }
};

// Closes the main window once it shows; looks again until it does.
void closeMainWindowWhenShown() {
    QTimer::singleShot(20, [] {
        if (FrmMainShell && FrmMainShell->isVisible())
            FrmMainShell->close();
        else
            closeMainWindowWhenShown();
    });
}

} // namespace

int main(int argc, char** argv) {
    PrintedAnswers answers;   // with nothing scripted, the agreement's dialog answers "not agreed" at once
    if (argc > 1 && std::strcmp(argv[1], "agree") == 0)
        answers.answerExec([](QDialog* host) {
            host->show();
            if (auto* form = host->findChild<TFrmAgreement*>())
                QTest::mouseClick(form->skbAgree, Qt::LeftButton);
            closeMainWindowWhenShown();
            return host->result();
        });
    return RunProgram(argc, argv);
}
