// The main routine: the start-up order, nothing else.
#include "core/CommonUnit.h"
#include "core/StartUp.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KVS"));
    QApplication::setApplicationVersion(QStringLiteral(KVS_VERSION));
    PrepareProgram(QCoreApplication::applicationDirPath());

    CreateCoreObjects();
    QWidget window;
    window.setObjectName(QStringLiteral("FrmMainShell"));
    window.setWindowTitle(QStringLiteral("KVS"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("KVS ") + QStringLiteral(KVS_VERSION), &window));
    window.resize(640, 480);
    window.show();
    ReportStartupNotices(&window);

    const int rc = app.exec();
    DestroyCoreObjects();
    return rc;
}
