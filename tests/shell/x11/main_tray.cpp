#include "support/design_scopes.h"
#include "support/isolated_home.h"
#include "support/private_desktop.h"

#include <QApplication>
#include <gmock/gmock.h>

// The tray tests run on an X server (Xvfb, 1280 × 800) and a session bus of their own, both set
// up before the toolkit first looks for either.
int main(int argc, char** argv) {
    kv::test::isolateHome();
    kv::test::PrivateDesktop::Options options;
    options.screen = "1280x800x24";
    options.sessionBus = true;
    const kv::test::PrivateDesktop desktop(options);
    if (!desktop.enter()) return 2;
    QApplication app(argc, argv);
    // What the program's start-up sets for the whole process: the application's theme.
    const kv::test::DefaultDesignScope design;
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
