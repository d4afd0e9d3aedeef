#pragma once
// A catalogue for the settings tests: a copy of the built one, or a small one made for the case,
// opened through the data module as the dialog opens it.
#include "core/DataModule.h"
#include "settings/DataModuleCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sqlite3.h>

namespace settingstest {

class CatalogueFixture : public ::testing::Test {
protected:
    // The built catalogue, copied.
    void openShipped() {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("VorskData.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVS_APP_DIR "/data/VorskData.db"), path));
        open(path);
    }
    // An empty file with the statements given.
    void openMade(const char* schema) {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("made.db"));
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(raw, schema, nullptr, nullptr, &error);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "");
        open(path);
    }
    void open(const QString& path) {
        dm = std::make_unique<TDM>(nullptr, path);
        ASSERT_TRUE(dm->connected());
        db = std::make_unique<settings::DataModuleCatalogue>(dm.get());
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db->rows(sql, params).value(0).value(0).toInt();
    }

    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<settings::DataModuleCatalogue> db;
};

} // namespace settingstest
