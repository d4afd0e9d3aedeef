// Files the program replaces (a history file, AppSet.ini, an HTML page) when the write fails
// part-way: the old file stays byte for byte, no temporary file is left beside it, and the
// failure is answered as one.
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/FormBase.h"
#include "core/history/History.h"
#include "core/print/HtmlExport.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

// A file that already exists, with content longer than the write limit below.
const QByteArray kOldContent = QByteArray("old content that must survive a failed save\r\n").repeated(4);

struct Writer {
    const char* name;
    const char* fileName;
    std::function<bool(const QString& folder, const QString& file)> write;   // true when written
};

bool saveHistory(const QString&, const QString& file) {
    platform::ScriptedDialogService boxes;   // answers the overwrite question with Yes
    TForm form(QStringLiteral("FrmSave"));
    auto* edit = form.own(new TEdit(&form), QStringLiteral("EdtNote"), 0);
    edit->setText(QString(200, QLatin1Char('x')));
    boxes.answerFile(file);
    SaveFormHistory(QStringLiteral("KTN"), &form);
    // The last box says whether the file was saved.
    const auto shown = boxes.messages();
    return SaveHistoryDlg && !shown.empty() && shown.back().text != MessageTextOrBuiltIn(nullptr, "SAVEFILEFAIL");
}

bool writeIni(const QString&, const QString& file) {
    return platform::IniFile(file).writeString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                               QString(300, QLatin1Char('G')));
}

bool exportPage(const QString& folder, const QString&) {
    QStringList lines;
    for (int i = 0; i < 50; ++i)
        lines << QStringLiteral("<p>line %1 of the new page</p>").arg(i);
    return ExportHtmlPage(lines, QStringLiteral("KTN/KTN_1"), folder, QStringLiteral("page")).PageWritten;
}

const Writer kWriters[] = {
    {"history file", "calc.KTN", saveHistory},
    {"AppSet.ini", "AppSet.ini", writeIni},
    {"HTML page", "page.html", exportPage},
};

enum class Fault { SizeLimit, ReadOnlyFolder };

TEST(WriteFaults, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
    for (Fault fault : {Fault::SizeLimit, Fault::ReadOnlyFolder}) {
        // Permissions do not bind root; the size limit does.
        if (fault == Fault::ReadOnlyFolder && geteuid() == 0)
            continue;
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(testing::Message() << w.name << (fault == Fault::SizeLimit ? ", size limit" : ", read-only"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            InitCommonUnit(dir.path());
            const QString folder = dir.filePath(QStringLiteral("out"));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString file = QDir(folder).filePath(QLatin1String(w.fileName));
            {
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(kOldContent);
            }
            bool written = true;
            if (fault == Fault::SizeLimit) {
                const FileSizeLimit limit(64);   // the new file gets 64 bytes, then the disk is full
                ASSERT_TRUE(limit.active());
                written = w.write(folder, file);
            } else {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                written = w.write(folder, file);
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
            EXPECT_FALSE(written);
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), kOldContent);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{QLatin1String(w.fileName)});
        }
    }
    // Without a fault each writer does replace the file.
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        InitCommonUnit(dir.path());
        const QString file = dir.filePath(QLatin1String(w.fileName));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOldContent);
        f.close();
        EXPECT_TRUE(w.write(dir.path(), file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_NE(f.readAll(), kOldContent);
    }
}

} // namespace
