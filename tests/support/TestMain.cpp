// Shared main of the test executables: a QApplication (offscreen in CI) around GoogleTest.
#include "platform/ServerFocus.h"

#include <QApplication>
#include <gtest/gtest.h>

// A test that needs a screen of its own size links a definition naming its offscreen configuration.
extern const char* const kvsTestScreen __attribute__((weak));

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (&kvsTestScreen != nullptr && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + kvsTestScreen);
    QApplication app(argc, argv);
    platform::FollowServerFocus();   // as the program does: on X, the window with the keys is the active one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
