#pragma once

#include <QString>

namespace kv {

// Speaks a short status text to the owner's screen reader, if one is listening. The vault
// window's model speaks each copy confirmation and copy failure through it, already in the
// interface language. Never fails.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(const QString& text) = 0;
};

} // namespace kv
