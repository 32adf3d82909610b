#include "support/isolated_home.h"
#include "support/private_desktop.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

// Runs the tests on an X server of their own (Xvfb), where the PRIMARY selection exists.
int main(int argc, char** argv) {
    kv::test::isolateHome();
    const kv::test::PrivateDesktop desktop(kv::test::PrivateDesktop::Options{});
    if (!desktop.enter()) return 2;
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
