#pragma once
// Runs the catalogue builder of the build tree on SQL files, as the build does, for tests of its data
// checks: the shipped files named, then texts written for the case, in that order.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace testsupport {

// A shipped SQL file of data/sql. A catalogue of series files also needs 98_unit_schemes.sql, which
// gives every series item its unit in the shipped scheme the build checks.
inline QString ShippedSql(const char* name) {
    return QStringLiteral(KVS_TEST_DATA_DIR "/../data/sql/") + QLatin1String(name);
}

// Builds from `shipped` then `written` (file name, text); expects the build to succeed exactly when
// `error` is empty, to leave a catalogue only then, and its messages to contain `error`.
inline void ExpectCatalogueBuild(const QStringList& shipped, const std::vector<std::pair<QString, QByteArray>>& written,
                                 const char* error) {
    const QString tool = QDir(QStringLiteral(KVS_APP_DIR "/../tools")).filePath(QStringLiteral("kvs_catalogue"));
    ASSERT_TRUE(QFile::exists(tool));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files = shipped;
    for (const auto& [name, text] : written) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        files << f.fileName();
    }
    const QString out = dir.filePath(QStringLiteral("out.db"));
    QProcess build;
    build.start(tool, QStringList{out} + files);
    ASSERT_TRUE(build.waitForFinished(60000));
    const QString errors = QString::fromUtf8(build.readAllStandardError());
    const bool builds = *error == 0;
    EXPECT_EQ(build.exitCode() == 0, builds) << errors.toStdString();
    EXPECT_EQ(QFile::exists(out), builds);
    EXPECT_TRUE(errors.contains(QLatin1String(error))) << errors.toStdString();
}

} // namespace testsupport
