#pragma once
// A copy of the build's program folder for tests that start the real program as a process, as the
// screen-reader walk makes one: the executable and what it writes copied (it finds its folder by its
// own path), the rest linked, the agreement not shown.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class ProgramCopy {
public:
    ProgramCopy() {
        const QDir app(QStringLiteral(KVS_APP_DIR));
        for (const QString& name : app.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString from = app.filePath(name), to = m_dir.filePath(name);
            if (name == QLatin1String("KVS") || name == QLatin1String("AppSet.ini"))
                EXPECT_TRUE(QFile::copy(from, to)) << name.toStdString();
            else if (name == QLatin1String("data"))
                EXPECT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), from, to}), 0);
            else
                EXPECT_TRUE(QFile::link(from, to)) << name.toStdString();
        }
        QFile settings(m_dir.filePath(QStringLiteral("AppSet.ini")));
        EXPECT_TRUE(settings.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_TRUE(settings.open(QIODevice::ReadOnly));
        QByteArray text = settings.readAll();
        settings.close();
        EXPECT_TRUE(text.contains("DisplayAgree=1\n"));
        text.replace("DisplayAgree=1\n", "DisplayAgree=0\n");
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(text);
    }
    QString program() const { return m_dir.filePath(QStringLiteral("KVS")); }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
