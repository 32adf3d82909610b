#pragma once

#include "design/vault_button.h"
#include "design/motion.h"
#include "design/vault_appearance.h"
#include "text/copy.h"
#include "window/settings/relay_url.h"
#include "window/model/vault_view_needs.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;

namespace kv {

class Preferences;
class PasswordLanguagePicker;
class SettingsPanel;
class FirstThatFits;
class InkLabel;
class VaultChoices;
class VaultField;
class VaultToggle;

// The settings button of the vault window's top bar and the panel it opens: the interface
// language, the appearance, sound effects and the approval inbox's relay address, with the
// product's name and version at the foot. The settings are stored settings, so every part of
// the program that reads them follows a change at once. The panel lies over the window under
// the button and closes on a click outside it, on Escape and on the button. The "Settings"
// menu command opens it through the preferences center.
class PreferencesBar : public VaultButton {
    Q_OBJECT
public:
    PreferencesBar(bool iconOnly, const VaultViewNeeds& needs, Preferences& center,
                      QWidget* parent = nullptr);
    ~PreferencesBar() override;

    bool iconOnly() const { return m_iconOnly; }
    bool isOpen() const { return m_panel != nullptr; }
    // The panel while open.
    SettingsPanel* panel() const;

    // Panel limits: width 320...430 (ideally 360); height at most the larger of 260 and the
    // screen's visible height less 100, or 600 without a screen.
    static constexpr int panelMinimumWidth = 320;
    static constexpr int panelIdealWidth = 360;
    static constexpr int panelMaximumWidth = 430;
    static int panelMaximumHeight(std::optional<int> screenVisibleHeight);

    const VaultViewNeeds& needs() const { return m_needs; }

public slots:
    // The button's action: the cue, then open or close.
    void toggle();
    // Closes the panel without a cue (a click outside it, Escape).
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    void openFromMenu();
    void appearanceStored(const QString& key);
    void retranslate();

    bool m_iconOnly;
    VaultViewNeeds m_needs;
    Copy m_words;
    VaultAppearance m_appearance;
    // Held as a plain widget: the pointer is read while the panel is being torn down.
    QPointer<QWidget> m_panel;
};

// The settings panel. Its relay field state lives with it: each opening starts untouched.
class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    SettingsPanel(PreferencesBar& bar, QWidget* window);
    ~SettingsPanel() override;

    PasswordLanguagePicker* languagePicker() const { return m_picker; }
    VaultChoices* appearanceChoices() const { return m_appearance; }
    VaultToggle* effectsToggle() const { return m_effects; }
    VaultField* relayField() const { return m_relay; }
    QWidget* relayProblemLine() const { return m_problemLine; }
    InkLabel* relayProblemText() const { return m_problemText; }
    VaultButton* localRelayButton() const { return m_local; }
    VaultButton* saveButton() const { return m_save; }
    QLabel* footer() const { return m_footer; }
    QScrollArea* scroller() const { return m_scroll; }

    // The relay field's state.
    const std::optional<RelayURL::Invalid>& relayProblem() const { return m_relayProblem; }
    bool relaySaved() const { return m_relaySaved; }
    // Saves what the field holds (Return in the field, or Save).
    void saveRelay();
    void useLocalRelay();

    // Places the panel under the button, inside the window.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls' inset in the panel, and each section's content inset.
    static constexpr int controlsInset = 12;
    static constexpr int sectionInset = 14;

    void build();
    void retranslate();
    void relayEdited();
    void setSaved(bool saved);
    void setProblem(std::optional<RelayURL::Invalid> problem);
    void revealProblem();
    void refreshSave();
    QString storedRelay() const;

    PreferencesBar& m_bar;
    Copy m_words;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_controls = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_headerBand = nullptr;
    InkLabel* m_languageTitle = nullptr;
    PasswordLanguagePicker* m_picker = nullptr;
    VaultChoices* m_appearance = nullptr;
    VaultToggle* m_effects = nullptr;
    InkLabel* m_relayTitle = nullptr;
    VaultField* m_relay = nullptr;
    QWidget* m_problemLine = nullptr;
    InkLabel* m_problemText = nullptr;
    VaultButton* m_local = nullptr;
    VaultButton* m_save = nullptr;
    FirstThatFits* m_relayButtons = nullptr;
    QLabel* m_footer = nullptr;
    std::optional<RelayURL::Invalid> m_relayProblem;
    bool m_relaySaved = false;
    bool m_settingText = false;
    // The problem line was just shown by a save: it, Save and the footer are kept in sight.
    bool m_revealProblem = false;
};

} // namespace kv
