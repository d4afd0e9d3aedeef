// The call of the calculation library: loaded by absolute path, kept loaded while its file stays the
// same and loaded again when the file is replaced, and a missing library or export reported instead
// of answering zeros.
#include "core/CommonUnit.h"
#include "core/MomentCall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

namespace {

const QString LibraryPath = QStringLiteral(KVS_APP_DIR "/libMoment.so");

// A KTN block with the example load; the rest of the record 1.0 as the form sends it.
moment::TMomentBlock KtnBlock() {
    moment::TMomentBlock b{};
    moment::SetSeriesKey(b, "KTN");
    std::memcpy(b.Data, "KTN12", 5);
    for (std::size_t off = 104; off <= 456; off += 8)
        moment::WriteDouble(b.Data, off, 1.0);
    moment::WriteDouble(b.Data, 128, 200);    // Va, mm/s
    moment::WriteDouble(b.Data, 136, 0.5);    // m, kg
    moment::WriteDouble(b.Data, 440, 0.10);   // A4, kg
    return b;
}

moment::TMomentBlock Pattern() {
    moment::TMomentBlock b;
    std::memset(&b, 0x5A, sizeof b);
    return b;
}

bool LoadedInProcess(const QString& path) {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(MomentCall, CallsTheLibraryOfTheProgramFolderAndFreesIt) {
    ASSERT_TRUE(QFile::exists(LibraryPath)) << "build the Moment target first";
    const moment::TMomentBlock in = KtnBlock();
    const moment::TMomentBlock before = in;
    moment::TMomentBlock out = Pattern();

    EXPECT_EQ(CallMomentLibrary(in, out, LibraryPath), MomentCallResult::Ok);
    EXPECT_EQ(std::memcmp(&in, &before, sizeof in), 0) << "the input block was changed";
    // The answer starts from the input (the pattern is gone) and carries the kinetic energy.
    EXPECT_EQ(std::memcmp(out.SeriesKey, in.SeriesKey, moment::SeriesKeySize), 0);
    EXPECT_EQ(moment::ReadDouble(out.Data, 128), 200);
    const double v = 1.4 * 200 / 1000;
    EXPECT_DOUBLE_EQ(moment::ReadDouble(out.Data, 224), 0.5 * (0.5 + 0.10) * v * v);
    EXPECT_TRUE(LoadedInProcess(LibraryPath)) << "the library is loaded again for every call";
    UnloadMomentLibrary();
    EXPECT_FALSE(LoadedInProcess(LibraryPath));

    // The default path is the program folder's.
    const QString savedAppPath = AppPath;
    AppPath = QStringLiteral(KVS_APP_DIR "/");
    moment::TMomentBlock viaDefault = Pattern();
    EXPECT_EQ(CallMomentLibrary(in, viaDefault), MomentCallResult::Ok);
    AppPath = savedAppPath;
    EXPECT_EQ(std::memcmp(&viaDefault, &out, sizeof out), 0);
}

TEST(MomentCall, MissingLibraryOrExportLeavesTheOutputAsPassed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A library without the export: the SQLite library this program already uses.
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&sqlite3_libversion), &info), 0);
    const QString withoutExport = QFile::decodeName(info.dli_fname);
    ASSERT_TRUE(QDir::isAbsolutePath(withoutExport)) << withoutExport.toStdString();

    const struct {
        const char* what;
        QString path;
        MomentCallResult result;
    } cases[] = {
        {"no file", dir.filePath(QStringLiteral("libMoment.so")), MomentCallResult::LibraryMissing},
        {"not a library", QStringLiteral(KVS_APP_DIR "/data/VorskData.db"), MomentCallResult::LibraryMissing},
        {"empty path", QString(), MomentCallResult::LibraryMissing},
        {"library without the export", withoutExport, MomentCallResult::ExportMissing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        moment::TMomentBlock out = Pattern();
        EXPECT_EQ(CallMomentLibrary(KtnBlock(), out, c.path), c.result);
        const moment::TMomentBlock untouched = Pattern();
        EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
    }
}

// A library file replaced between two calculations takes effect at the second: the kept library is
// dropped when the file's identity changes, and a file that is gone is reported, not called.
TEST(MomentCall, ReplacedLibraryTakesEffectAtTheNextCall) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("libMoment.so"));
    ASSERT_TRUE(QFile::copy(LibraryPath, path));
    moment::TMomentBlock out = Pattern();
    ASSERT_EQ(CallMomentLibrary(KtnBlock(), out, path), MomentCallResult::Ok);

    // Replaced by a library without the export (renamed into place, as an update does).
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&sqlite3_libversion), &info), 0);
    const QString staged = dir.filePath(QStringLiteral("staged.so"));
    ASSERT_TRUE(QFile::copy(QFile::decodeName(info.dli_fname), staged));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(staged, path));
    out = Pattern();
    EXPECT_EQ(CallMomentLibrary(KtnBlock(), out, path), MomentCallResult::ExportMissing);

    // And back: the real library answers again; then gone: missing.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(LibraryPath, path));
    EXPECT_EQ(CallMomentLibrary(KtnBlock(), out, path), MomentCallResult::Ok);
    ASSERT_TRUE(QFile::remove(path));
    out = Pattern();
    EXPECT_EQ(CallMomentLibrary(KtnBlock(), out, path), MomentCallResult::LibraryMissing);
    const moment::TMomentBlock untouched = Pattern();
    EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
}

// A relative path or a bare name would go through the search path (and the current folder): refused
// even where it would find the library.
TEST(MomentCall, RefusesRelativePaths) {
    ASSERT_TRUE(QFile::exists(LibraryPath));
    const QString savedCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KVS_APP_DIR)));
    for (const char* path : {"libMoment.so", "./libMoment.so", "../app/libMoment.so"}) {
        SCOPED_TRACE(path);
        moment::TMomentBlock out = Pattern();
        EXPECT_EQ(CallMomentLibrary(KtnBlock(), out, QString::fromLatin1(path)), MomentCallResult::LibraryMissing);
        const moment::TMomentBlock untouched = Pattern();
        EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
    }
    QDir::setCurrent(savedCurrent);
}

} // namespace
