#pragma once

namespace kv {

// What the application shell does for the vault window's import buttons. The shell implements
// it; the window holds it as an optional pointer (absent: the buttons do nothing). Main thread;
// none of them throws.
class ImportCommands {
public:
    virtual ~ImportCommands() = default;

    // The window's import buttons: the shell opens the import guide.
    virtual void importLogins() = 0;
};

} // namespace kv
