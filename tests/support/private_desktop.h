#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace kv::test {

// An X server (Xvfb) and, when asked, a session bus of the caller's own, started before the
// toolkit first looks for either and stopped when this goes away (the bus first). Plain POSIX,
// no toolkit: test mains make it before their application object, and the start benchmark,
// which links no test framework, uses it as well.
class PrivateDesktop {
public:
    struct Options {
        // Xvfb's screen 0: width x height x depth.
        std::string screen = "640x480x24";
        bool sessionBus = false;
        // The bus's configuration file; empty: the stock session configuration.
        std::string busConfig;
        // Where both servers write their output; empty: nowhere.
        std::string log;
        // The servers' whole environment ("NAME=value"); empty: this process's.
        std::vector<std::string> environment;
    };

    explicit PrivateDesktop(const Options& options);
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    // Why the desktop is not complete ("Xvfb did not start"), or empty when it is.
    const std::string& error() const { return m_error; }
    // ":N".
    const std::string& display() const { return m_display; }
    // Empty without a session bus.
    const std::string& busAddress() const { return m_busAddress; }

    // Points this process, and what it starts from now on, at this desktop: its display through
    // the X platform plugin, its session bus when it has one; a Wayland session this process was
    // started in is forgotten. False, with the error on stderr, when the desktop is not complete.
    bool enter() const;

private:
    pid_t m_server = -1;
    pid_t m_bus = -1;
    std::string m_display;
    std::string m_busAddress;
    std::string m_error;
};

} // namespace kv::test
