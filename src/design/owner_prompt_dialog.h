#pragma once

#include "platform/owner_prompt.h"

#include <QLocale>
#include <QPointer>

#include <QDialog>

class QLabel;
class QLineEdit;
class QAbstractButton;
class QWidget;

namespace kv {

class Theme;

// The owner check's dialog: window-modal over the window (or sheet) it is made for, on the door's
// surface and in the chosen interface language, saying who asks and why, relaying the PAM
// stack's messages and asking for the password when PAM asks. Drawn with the theme it is given.
class OwnerPromptDialog : public OwnerPrompt {
    Q_OBJECT
public:
    OwnerPromptDialog(const Theme& theme, QWidget* window, const QLocale& language);
    ~OwnerPromptDialog() override;

    void open(const QString& reason) override;
    void showMessage(const QString& text, bool isError) override;
    void ask(const QString& prompt, bool echo) override;
    void close() override;

    // The dialog itself, for whoever needs to find it on screen; gone with its window.
    QDialog* dialog() const { return m_dialog.data(); }

    // The widest the dialog grows for its texts.
    static constexpr int widest = 460;

    // The question shown above the field for what PAM asks: PAM's own words, except its standard
    // password question still in English (its catalogue lacks the language, or the system its
    // locale), which becomes the program's own label in `language`.
    static QString question(const QString& prompt, bool echo, const QLocale& language);

private:
    void submit();
    void fit();

    QPointer<QDialog> m_dialog;
    QLocale m_language;
    QLabel* m_reason = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_question = nullptr;
    QLineEdit* m_field = nullptr;
    QAbstractButton* m_continue = nullptr;
    QWidget* m_well = nullptr;
    bool m_closing = false;
    bool m_open = false;
};

} // namespace kv
