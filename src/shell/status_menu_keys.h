#pragma once

#include "shell/status_menu_action.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace kv {

// One key press as the status panel sees it.
struct StatusMenuKeyInput {
    int key = 0;                                     // Qt::Key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;                                    // the characters, modifiers applied
    double time = 0;                                 // seconds on the panel's clock
};

// What the rules read.
struct StatusMenuKeyState {
    std::optional<StatusMenuAction> selection;
    bool typing = false;   // the search field has the focus
    bool unlocked = false; // "Lock Vault" is in the list only then
    QString typePrefix;
    double lastTypeTime = 0;
};

// What a key does. The type-ahead fields hold the state after the key.
struct StatusMenuKeyEffect {
    enum class Kind {
        pass,        // not used: the key goes on to the focused control and the application
        dismiss,     // close the panel
        focusSearch, // put the cursor into the search field
        choose,      // run `action`
        select,      // highlight `action`, from the keyboard
        swallow,     // used up, nothing changes
    };
    Kind kind = Kind::pass;
    std::optional<StatusMenuAction> action;
    QString typePrefix;
    double lastTypeTime = 0;

    bool handled() const { return kind != Kind::pass; }
    bool operator==(const StatusMenuKeyEffect&) const = default;
};

// The panel's key rules, with Ctrl in the place of Command and the Super key in the place of
// Control. titles: each command's title in the chosen language (indexed by the action),
// compared with the typed letters ignoring case and accents by the rules of locale.
namespace StatusMenuKeys {

// A type-ahead key extends the prefix when it follows the last one within this many seconds.
constexpr double typeAheadWindow = 0.8;

StatusMenuKeyEffect decide(const StatusMenuKeyInput& input, const StatusMenuKeyState& state,
                           const std::array<QString, 4>& titles, const QLocale& locale);

// The commands the keys move over: "Lock Vault" only while the vault is unlocked.
QList<StatusMenuAction> commands(bool unlocked);

// Whether text begins with prefix when case and accents are ignored (collation strength
// primary in the locale's rules). An empty prefix begins every text.
bool beginsWith(const QString& text, const QString& prefix, const QLocale& locale);

} // namespace StatusMenuKeys
} // namespace kv
