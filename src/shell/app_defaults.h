#pragma once

#include "text/notice.h"

namespace kv {

class UserDefaults;

// The settings every launch puts in place before anything reads them.
namespace AppDefaults {
// Sound effects, music and website icons default to on. Music is switched back on at every
// launch; effects and website icons keep what the owner stored (icon fetching contacts every
// login's website, so an opt-out survives a restart).
//
// Settings that could not be read, or a website-icons value that is not on or off, may have
// held that opt-out: website icons are then off for this launch only (never stored, since the
// settings panel offers no way back), a value of the wrong kind is dropped, and the answer is
// the notice that tells the owner so. Otherwise the answer is the empty notice.
Notice applyAtLaunch(UserDefaults& defaults);
} // namespace AppDefaults

} // namespace kv
