#pragma once
// The program in one of its languages: the language file the build made, copied into the program
// folder unless one is there, read by the application object the windows take their texts from.
#include "core/BaseClass.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// Call through ASSERT_NO_FATAL_FAILURE; BaseClass must exist.
inline void UseLanguage(const QString& programDir, const char* language) {
    const QString file = QStringLiteral("Language/%1.xml").arg(QLatin1String(language));
    QDir(programDir).mkpath(QStringLiteral("Language"));
    const QString there = QDir(programDir).filePath(file);
    if (!QFile::exists(there))
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/") + file, there));
    BaseClass->Language = QLatin1String(language);
    BaseClass->LoadLanguage();
    ASSERT_EQ(BaseClass->Language, QLatin1String(language));
}

} // namespace testsupport
