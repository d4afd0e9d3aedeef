#pragma once
// Qt's own file dialog, as History opens it, over a folder of its own holding one history file.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

struct FileDialogOverAFile {
    QTemporaryDir folder;
    QFileDialog dialog{nullptr, QStringLiteral("History"), folder.path()};

    // Whether the folder and its file could be made.
    bool made() const { return folder.isValid() && files() == QStringList{fileName()}; }
    static QString fileName() { return QStringLiteral("calc.KTE-Z"); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }

    FileDialogOverAFile() {
        QFile file(QDir(folder.path()).filePath(fileName()));
        if (file.open(QIODevice::WriteOnly))
            file.close();
        dialog.setDirectory(folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    }
};

} // namespace testsupport
