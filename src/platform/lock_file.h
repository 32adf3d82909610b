#pragma once

#include <QString>

namespace kv {

// An exclusive advisory lock on a file, shared by every process of the program. Taking it never
// waits; the lock is released when the holder is destroyed.
class LockFile {
public:
    enum class State {
        held,
        // Another holder (this or another process) has it.
        busy,
        // The file could not be opened or locked (for instance a symbolic link or a folder in its
        // place); error() tells why.
        unavailable,
    };

    // Creates the missing folders (0700), opens or creates the file (0600, never through a
    // symbolic link, closed on exec) and tries flock(LOCK_EX | LOCK_NB).
    // Throws std::system_error when a folder cannot be created.
    static LockFile tryLock(const QString& path);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    State state() const { return m_state; }
    bool isHeld() const { return m_state == State::held; }
    // The errno of an unavailable lock; 0 otherwise.
    int error() const { return m_error; }

private:
    LockFile(int fd, State state, int error = 0) : m_fd(fd), m_state(state), m_error(error) {}
    void release();
    int m_fd = -1;
    State m_state = State::unavailable;
    int m_error = 0;
};

} // namespace kv
