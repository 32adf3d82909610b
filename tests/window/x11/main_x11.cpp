#include "support/isolated_home.h"
#include "support/private_desktop.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <cstdlib>

// Runs the tests on an X server of their own (Xvfb, where the PRIMARY selection exists) and a
// session bus of their own, with the toolkit's AT-SPI bridge switched on.
int main(int argc, char** argv) {
    kv::test::isolateHome();
    kv::test::PrivateDesktop::Options options;
    options.sessionBus = true;
    const kv::test::PrivateDesktop desktop(options);
    if (!desktop.enter()) return 2;
    // The bridge would otherwise wait for a screen reader to announce itself before it starts.
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
