#pragma once

#include "text/copy.h"
#include "window/model/vault_view_needs.h"

#include <QPointer>
#include <QWidget>

namespace kv {

class AutoLock;
class FirstThatFits;
class VaultButton;
class InkLabel;

// The add/edit sheet's warning that the vault is about to lock for inactivity, with a button
// that counts as activity. Shown only while the auto-lock warns, and then taking room: the
// text and the button side by side when they fit, else the button below the text. When the
// warning starts it is also spoken to a screen reader.
class DraftIdleReminder : public QWidget {
    Q_OBJECT
public:
    DraftIdleReminder(AutoLock& timer, const VaultViewNeeds& needs, QWidget* parent = nullptr);

    InkLabel* warning() const { return m_warning; }
    VaultButton* button() const { return m_button; }
    FirstThatFits* arrangement() const { return m_arrangement; }

    static constexpr int minimumGap = 8;
    static constexpr int narrowSpacing = 6;

private:
    void follow(bool warning);
    void retranslate();

    QPointer<AutoLock> m_timer;
    VaultViewNeeds m_needs;
    Copy m_words;
    InkLabel* m_warning;
    VaultButton* m_button;
    FirstThatFits* m_arrangement;
};

} // namespace kv
