#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QHBoxLayout;

namespace kv {

class InkLabel;
class VaultButton;
class Theme;

// A confirmation in the window's own look: the backdrop, a heading and a message in the
// window's type, and the window's buttons at its foot, the destructive one in the danger
// colour. Window-modal over its parent. Return presses the default button and Escape the
// escape button (both Cancel, where there is one); either way the dialog then closes.
class VaultAlert : public QDialog {
    Q_OBJECT
public:
    VaultAlert(const Theme& theme, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setMessage(const QString& message);
    QString title() const;
    QString message() const;

    // Adds a button at the foot, in order towards the trailing edge; the destructive role
    // draws in the danger colour, the accepting role as the primary action, the others as
    // secondary ones.
    VaultButton* addButton(const QString& text, QDialogButtonBox::ButtonRole role);
    QDialogButtonBox::ButtonRole buttonRole(QAbstractButton* button) const;
    QList<VaultButton*> buttons() const { return m_buttons; }

    // The default button has the keyboard focus when the alert opens.
    void setDefaultButton(VaultButton* button) { m_default = button; }
    VaultButton* defaultButton() const { return m_default; }
    void setEscapeButton(VaultButton* button) { m_escape = button; }
    // The button that closed the alert (the escape button for Escape), or none yet.
    QAbstractButton* clickedButton() const { return m_clicked; }

signals:
    void buttonClicked(QAbstractButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void answer(QAbstractButton* button);

    const Theme& m_theme;
    InkLabel* m_title;
    InkLabel* m_message;
    QHBoxLayout* m_row;
    QList<VaultButton*> m_buttons;
    QList<QDialogButtonBox::ButtonRole> m_roles;
    QPointer<VaultButton> m_default;
    QPointer<VaultButton> m_escape;
    QPointer<QAbstractButton> m_clicked;
};

} // namespace kv
