#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "text/format.h"
#include "text/copy.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view_needs.h"

#include <QWidget>

class QGraphicsOpacityEffect;

namespace kv {

class VaultButton;
class InkLabel;

// The breach check of one password: a button that starts the model's check and the message of
// the check's state below it. The view keeps no state of its own: it follows model.breach.
class BreachView : public QWidget {
    Q_OBJECT
public:
    // How a message is set: muted callout (idle), muted (checking), danger semibold (found),
    // ink (clear), danger (failed).
    enum class Style { idle, checking, found, clear, failed };
    struct Message {
        QString key;
        QList<FormatArg> arguments;
        Style style;
    };
    static Message message(const VaultModel::Breach& breach);
    // idle 0, checking 1, found 2, clear 3, failed 4.
    static int kindNumber(const VaultModel::Breach& breach);

    static constexpr int spacing = 8;

    BreachView(VaultModel& model, const VaultViewNeeds& needs, VaultModel::PasswordSource password,
               QWidget* parent = nullptr);

    // Whether there is a password to check; the button waits for it.
    void setReady(bool ready);
    bool ready() const { return m_ready; }

    VaultButton* button() const { return m_button; }
    InkLabel* messageLabel() const { return m_message; }
    // The message's opacity now (it fades in after each change of state).
    double messageOpacity() const { return m_fade.value(); }

private:
    void check();
    void follow();
    void retranslate();

    VaultModel& m_model;
    VaultViewNeeds m_needs;
    VaultModel::PasswordSource m_password;
    Copy m_words;
    bool m_ready = true;
    int m_shownKind = -1;
    bool m_keepsFocus = false;
    VaultButton* m_button;
    InkLabel* m_message;
    QGraphicsOpacityEffect* m_opacity;
    Animated m_fade{m_needs.theme.motion(), 1};
};

} // namespace kv
