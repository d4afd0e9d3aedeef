// The main routine: the start-up order, nothing else.
#include "app/Program.h"
#include "core/StartUp.h"
#include "platform/FontsAhead.h"
#include "settings/FrmAgreement.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The font configuration loads on a worker while the steps up to the first window run.
    platform::LoadFontsAhead();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KVS"));
    QApplication::setApplicationVersion(QStringLiteral(KVS_VERSION));
    PrepareProgram(QCoreApplication::applicationDirPath());
    ReadAgreementPictureAhead();
    RegisterSeriesForms();
    platform::AwaitFontsAhead();
    if (!RunAgreement())
        return 0;
    OpenMainWindow();
    const int rc = app.exec();
    CloseProgram();
    return rc;
}
