// The main routine: the start-up order, nothing else.
#include "app/Program.h"
#include "core/StartUp.h"
#include "settings/FrmAgreement.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KVS"));
    QApplication::setApplicationVersion(QStringLiteral(KVS_VERSION));
    PrepareProgram(QCoreApplication::applicationDirPath());
    if (!RunAgreement())
        return 0;
    OpenMainWindow();
    const int rc = app.exec();
    CloseProgram();
    return rc;
}
