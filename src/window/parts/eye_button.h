#pragma once

#include "design/vault_press_button.h"
#include "text/copy.h"
#include "window/model/vault_view_needs.h"

namespace kv {

// The show/hide button of a secret: an eye that turns while pressed, crossed out while the
// secret shows. Clicking plays "reveal" or "conceal" first; the caller connects clicked to its
// toggle and sets shown from its state.
class EyeButton : public VaultPressButton {
    Q_OBJECT
public:
    explicit EyeButton(const VaultViewNeeds& needs, QWidget* parent = nullptr);

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    VaultGlyph* glyph() const { return m_glyph; }

    // The symbol and its turn for a state.
    static QString symbolFor(bool shown) { return shown ? QStringLiteral("eye.slash") : QStringLiteral("eye"); }
    static double turnFor(bool shown) { return shown ? -9 : 9; }

private:
    void rebuild();

    VaultViewNeeds m_needs;
    Copy m_words;
    bool m_shown = false;
    VaultGlyph* m_glyph = nullptr;
};

} // namespace kv
