// Why a file could not be written, as the user reads it: the file, then the system's own words. The
// other tests build the expected text with the same helper; here it stands as written out.
#include "platform/FileReason.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(FileReason, NamesTheFileThenTheSystemsWords) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {ENOSPC, "/x/y: No space left on device"},
        {EFBIG, "/x/y: File too large"},
        {EACCES, "/x/y: Permission denied"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::FileReason(QStringLiteral("/x/y"), c.code), QString::fromUtf8(c.text)) << c.code;
    // What failed goes between the file and the system's words.
    EXPECT_EQ(platform::FileReason(QStringLiteral("/x/AppSet.ini"),
                                   QStringLiteral("kept values not written: ") + platform::SystemReason(ENOSPC)),
              u"/x/AppSet.ini: kept values not written: No space left on device");
}
