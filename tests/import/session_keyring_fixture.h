#pragma once

#include <QProcess>
#include <QString>

#include <memory>

namespace kv::test {

// A private D-Bus session bus with a real gnome-keyring (secrets component only) on it, its
// "login" keyring created and unlocked with a throwaway password. Keyring prompts go to a
// prompter name that nobody owns, so every prompt is dismissed. Points this process's
// DBUS_SESSION_BUS_ADDRESS at the bus; the destructor stops both daemons.
class SessionKeyring {
public:
    SessionKeyring();
    ~SessionKeyring();
    SessionKeyring(const SessionKeyring&) = delete;
    SessionKeyring& operator=(const SessionKeyring&) = delete;

    bool isRunning() const { return m_running; }
    QString problem() const { return m_problem; }

private:
    bool start();
    void stop();

    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_keyring;
    bool m_running = false;
    QString m_problem;
};

} // namespace kv::test
