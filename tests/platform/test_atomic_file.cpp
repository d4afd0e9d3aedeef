// The program's atomic writes: their temporary file carries a name no person gives a file, and the
// clean-up after a killed write removes exactly such files once they are old, never a write in
// progress nor a user's backup that merely looks like one. A replaced file keeps its permissions and
// its link.
#include "platform/AtomicFile.h"
#include "support/FileAge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The names of the files created in a folder while `action` runs, as the kernel reports them.
QStringList createdDuring(const QString& folder, const std::function<void()>& action) {
    QStringList names;
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE) < 0) {
        ADD_FAILURE() << "no inotify";
        return names;
    }
    action();
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            if (e->len > 0)
                names << QFile::decodeName(e->name);
            at += ssize_t(sizeof(inotify_event)) + e->len;
        }
    ::close(fd);
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// What a killed write leaves is the very temporary file a write makes: the clean-up takes that and
// its kind, of any file of the folder, and leaves the user's "AppSet.ini.backup", "AppSet.ini.old123"
// and "AppSet.ini.240115", however old.
TEST_F(AtomicFileTest, OnlyTheProgramsOwnTemporaryFilesAreLeftovers) {
    writeFile(path("AppSet.ini"), "[System]\n");
    const QStringList created = createdDuring(dir.path(), [&] {
        EXPECT_TRUE(platform::WriteFileAtomically(path("AppSet.ini"), "[System]\nDisplayAgree=0\n"));
    });
    ASSERT_EQ(created.size(), 1) << created.join(QLatin1Char(' ')).toStdString();
    const QString temporary = created.front();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^AppSet\\.ini\\.kvs-tmp-[A-Za-z0-9]{6}$")).match(temporary).hasMatch())
        << temporary.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("AppSet.ini")});

    // The program killed before the rename, long ago: its temporary file stays, beside the user's
    // own files.
    const QStringList leftovers = {temporary, QStringLiteral("AppSet.ini.kvs-tmp-ZZ99zz"),
                                   QStringLiteral("Other.ini.kvs-tmp-a1B2c3")};
    const QStringList users = {QStringLiteral("AppSet.ini.backup"), QStringLiteral("AppSet.ini.old123"),
                               QStringLiteral("AppSet.ini.240115"), QStringLiteral("AppSet.ini.a1B2c3"),
                               QStringLiteral("AppSet.ini.kvs-tmp-abc"), QStringLiteral("AppSet.ini.kvs-tmp-a1B2c3d"),
                               QStringLiteral("AppSet.ini.kvs-tmp-a1B2c3.txt"), QStringLiteral(".kvs-tmp-a1B2c3")};
    for (const QString& f : leftovers + users) {
        writeFile(path(f), "kept by someone");
        ASSERT_TRUE(testsupport::SetFileAge(path(f), testsupport::AbandonedAge));
    }
    EXPECT_EQ(platform::RemoveAtomicWriteLeftovers(dir.path()), 3);
    for (const QString& f : leftovers)
        EXPECT_FALSE(QFile::exists(path(f))) << f.toStdString();
    for (const QString& f : users)
        EXPECT_EQ(readAll(path(f)), QByteArray("kept by someone")) << f.toStdString();
    EXPECT_EQ(readAll(path("AppSet.ini")), QByteArray("[System]\nDisplayAgree=0\n"));
}

// Another copy of the program may be writing beside this one: a temporary file it is writing now is
// young and stays, at a start's clean-up and at the next save to the folder; one left by a write
// cut short long ago goes at either.
TEST_F(AtomicFileTest, AWriteInProgressIsNoLeftover) {
    struct Case {
        const char* name;
        long age;   // seconds since its last change; negative: dated ahead of this clock
        bool removed;
    };
    const Case cases[] = {
        {"AppSet.ini.kvs-tmp-Now000", 0, false},       {"AppSet.ini.kvs-tmp-Half30", 30, false},
        {"calc.KTN.kvs-tmp-Ahead0", -600, false},      {"AppSet.ini.kvs-tmp-Old120", 120, true},
        {"page.html.kvs-tmp-OldDay", 86400, true},
    };
    const std::function<void()> cleanUps[] = {
        [&] { platform::RemoveAtomicWriteLeftovers(dir.path()); },
        [&] { EXPECT_TRUE(platform::WriteFileAtomically(path("calc.KTN"), "saved")); },
    };
    for (const auto& cleanUp : cleanUps) {
        for (const Case& c : cases) {
            writeFile(path(c.name), "being written");
            ASSERT_TRUE(testsupport::SetFileAge(path(c.name), c.age));
        }
        cleanUp();
        for (const Case& c : cases)
            EXPECT_EQ(QFile::exists(path(c.name)), !c.removed) << c.name << (&cleanUp == cleanUps ? " at start" : " at a save");
    }
    EXPECT_EQ(readAll(path("calc.KTN")), QByteArray("saved"));
}

// As the platform's own safe save does it: an existing file keeps its permissions, a new one gets
// those of a plain create, a link stays a link to the replaced file, a read-only file is left alone.
TEST_F(AtomicFileTest, PermissionsAndLinksAreKept) {
    writeFile(path("kept.ini"), "old");
    ASSERT_TRUE(QFile::setPermissions(path("kept.ini"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    EXPECT_TRUE(platform::WriteFileAtomically(path("kept.ini"), "new"));
    EXPECT_EQ(readAll(path("kept.ini")), QByteArray("new"));
    EXPECT_EQ(modeOf(path("kept.ini")), mode_t(0640));

    const mode_t mask = ::umask(022);
    EXPECT_TRUE(platform::WriteFileAtomically(path("new.ini"), "new"));
    ::umask(mask);
    EXPECT_EQ(modeOf(path("new.ini")), mode_t(0644));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    writeFile(path("real/target.ini"), "old");
    ASSERT_TRUE(QFile::link(path("real/target.ini"), path("link.ini")));
    EXPECT_TRUE(platform::WriteFileAtomically(path("link.ini"), "through the link"));
    EXPECT_EQ(QFile::symLinkTarget(path("link.ini")), path("real/target.ini"));
    EXPECT_EQ(readAll(path("real/target.ini")), QByteArray("through the link"));
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files), QStringList{QStringLiteral("target.ini")});

    writeFile(path("readonly.ini"), "old");
    ASSERT_TRUE(QFile::setPermissions(path("readonly.ini"), QFile::ReadOwner));
    QString error;
    if (::geteuid() != 0) {
        EXPECT_FALSE(platform::WriteFileAtomically(path("readonly.ini"), "new", &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(path("readonly.ini")), QByteArray("old"));
    }
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_FALSE(files.join(QLatin1Char(' ')).contains(QLatin1String(platform::AtomicWriteMarker)))
        << files.join(QLatin1Char(' ')).toStdString();
}

// A file whose every byte is the program's own replaces a link in its place: the link's target (a
// settings file, say) keeps its bytes, the name becomes a file with a plain create's permissions. A
// plain file in its place is replaced as any other.
TEST_F(AtomicFileTest, AFileOfItsOwnReplacesALinkInItsPlaceAndLeavesTheTarget) {
    writeFile(path("AppSet.ini"), "[System]\nDefaultLanguage=German\n");
    ASSERT_TRUE(QFile::setPermissions(path("AppSet.ini"), QFile::ReadOwner));   // a read-only target is no obstacle
    ASSERT_TRUE(QFile::link(QStringLiteral("AppSet.ini"), path("Release.ini")));
    const mode_t mask = ::umask(022);
    QString error;
    EXPECT_TRUE(platform::WriteFileAtomically(path("Release.ini"), "own", &error, platform::LinkInPlace::Replaced))
        << error.toStdString();
    ::umask(mask);
    EXPECT_FALSE(QFileInfo(path("Release.ini")).isSymLink());
    EXPECT_EQ(readAll(path("Release.ini")), QByteArray("own"));
    EXPECT_EQ(modeOf(path("Release.ini")), mode_t(0644));
    EXPECT_EQ(readAll(path("AppSet.ini")), QByteArray("[System]\nDefaultLanguage=German\n"));

    ASSERT_TRUE(QFile::setPermissions(path("Release.ini"), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(platform::WriteFileAtomically(path("Release.ini"), "again", nullptr, platform::LinkInPlace::Replaced));
    EXPECT_EQ(readAll(path("Release.ini")), QByteArray("again"));
    EXPECT_EQ(modeOf(path("Release.ini")), mode_t(0600));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("AppSet.ini"), QStringLiteral("Release.ini")}));
}

} // namespace
