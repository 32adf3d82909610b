#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <system_error>

namespace kv {

// A file-system error of the folder exchange (the system's errno and what was being done). Like
// every error that is not a SyncFailure it passes out of the engine unchanged.
class SyncIoError : public std::runtime_error {
public:
    // what() is the operation and the system's reason: "open the sync file: No such file or directory".
    SyncIoError(const char* operation, int code)
        : std::runtime_error(std::string(operation) + ": " + std::generic_category().message(code)), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace kv
