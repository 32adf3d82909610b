#pragma once

namespace kv::test {
// Points HOME and every XDG folder at a fresh temporary directory so that no test can touch the
// real home directory. Called by the test mains before the application object exists.
void isolateHome();
} // namespace kv::test
