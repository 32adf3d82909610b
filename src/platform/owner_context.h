#pragma once

#include <atomic>
#include <memory>

namespace kv {

// In-process proof that the owner was verified. The owner verifier creates one after a
// successful check and invalidates it when the vault locks; protected keyring items open only
// while the context they are handed is valid.
class OwnerContext {
public:
    static std::shared_ptr<OwnerContext> create() { return std::shared_ptr<OwnerContext>(new OwnerContext()); }
    bool isValid() const { return m_valid.load(); }
    void invalidate() { m_valid.store(false); }

private:
    OwnerContext() = default;
    std::atomic<bool> m_valid{true};
};

} // namespace kv
