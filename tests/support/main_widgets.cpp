#include "support/design_scopes.h"
#include "support/isolated_home.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    kv::test::isolateHome();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // What the program's start-up sets for the whole process: the application's theme.
    const kv::test::DefaultDesignScope design;
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
