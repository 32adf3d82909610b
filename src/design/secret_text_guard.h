#pragma once

class QAccessibleEvent;

namespace kv::SecretTextGuard {

// Where the guard hands the events on to.
using Next = void (*)(QAccessibleEvent* event);

// Puts a guard in front of the desktop's accessibility bridge: the text events of a line edit
// that hides what is typed (password echo) carry bullets instead of the typed characters, and its
// value events are not passed on, so no screen reader or other accessibility client learns a
// secret as it is typed or revealed elsewhere. Every other event passes unchanged. next: where
// events go on to; none is the platform's bridge. Main thread; the last call wins.
void install(Next next = nullptr);
void uninstall();

// The guard itself, as install() puts it in place.
void handle(QAccessibleEvent* event);

// Whether the event would tell the text of a field that hides it.
bool carriesSecret(const QAccessibleEvent& event);

} // namespace kv::SecretTextGuard
