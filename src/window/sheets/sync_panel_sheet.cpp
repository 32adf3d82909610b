/*
 * Presents password sync as a window-modal sheet and leaves the state and decisions to a SyncPanel
 * that it owns. Clicks and typing go from the widgets to the panel; the panel's changed signal
 * brings control back to render, which reads the whole state again and updates the widgets from
 * it. Fixed wording is set by retranslate, which ends in render, so a language change redraws
 * everything. Closing takes the same round trip: Done and Escape ask the panel, and its
 * dismissRequested signal closes the dialog. The panel has to exist before build runs, and it is
 * told when the sheet appears and disappears.
 */
#include "window/sheets/sync_panel_sheet.h"

#include "design/file_chooser.h"
#include "design/header_band.h"
#include "design/preferences.h"
#include "design/rule.h"
#include "design/vault_button.h"
#include "design/sheet_placement.h"
#include "design/theme.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "design/vault_panel.h"
#include "design/vault_type.h"
#include "platform/clipboard.h"
#include "window/parts/scroll_areas.h"
#include "window/sheets/sheet_parts.h"
#include "window/sheets/vault_alert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// The fixed-width system font is given the pixel size of body text, so the key field keeps its
// text size when render swaps between this font and the body font.
QFont monospacedBody() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(VaultType::pixelSize(VaultType::Style::body));
    return font;
}

// A panel of the sheet: the raised key-metal panel with its content 16 in from every edge.
QVBoxLayout* panelColumn(QWidget* panel) {
    // Constructing the layout on the panel installs it there, so the panel owns it and callers
    // only add widgets to the result.
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    return column;
}

// Fills the gaps in what the caller supplied. An empty play becomes a function that does nothing,
// so a cue can be played without a test, and the sheet's own chooser is used only when
// needs.chooseFolder is empty.
SyncPanel::Needs panelServices(const SyncPanelSheetNeeds& needs, const Copy& copy,
                                     SyncPanel::FolderChooser chooser) {
    return SyncPanel::Needs{needs.clipboard,
                                  copy,
                                  needs.pool,
                                  needs.scheduler,
                                  needs.play ? needs.play : std::function<void(VaultCue)>([](VaultCue) {}),
                                  needs.chooseFolder ? needs.chooseFolder : std::move(chooser),
                                  needs.sync};
}

} // namespace

// The argument is moved into m_needs first, so everything after it reads m_needs and not needs.
// That relies on m_needs being declared before m_words, as members are initialised in order of
// declaration. The panel is made before build, which connects the controls to it and draws its
// state.
SyncPanelSheet::SyncPanelSheet(Vault& vault, VaultKeychain keychain, Needs needs, QWidget* parent)
    : QDialog(parent), m_needs(std::move(needs)), m_words(m_needs.defaults, m_needs.device, this) {
    m_panel = std::make_unique<SyncPanel>(vault, std::move(keychain), panelServices(m_needs, m_words, ownFolderChooser()));
    build();
}

// Differs from the other constructor only in handing the panel two secret stores, one for folders
// and one for accounts, in place of a keychain.
SyncPanelSheet::SyncPanelSheet(Vault& vault, ErasableSecretStore& folderStore, ErasableSecretStore& accountStore,
                               Needs needs, QWidget* parent)
    : QDialog(parent), m_needs(std::move(needs)), m_words(m_needs.defaults, m_needs.device, this) {
    m_panel = std::make_unique<SyncPanel>(vault, folderStore, accountStore,
                                             panelServices(m_needs, m_words, ownFolderChooser()));
    build();
}

// The destructor body runs while all members and child widgets still exist, so this is the last
// point at which signals can be cut and fields emptied in a chosen order.
SyncPanelSheet::~SyncPanelSheet() {
    // The panel goes before the widgets: nothing it says on its way out may reach them.
    m_panel->disconnect(this);
    // Emptying the fields below can move or resize the status line and change the scroll range.
    // With the filter and the scroll bar's connections gone, neither leads back into revealStatus
    // during teardown.
    m_status->removeEventFilter(this);
    m_scroll->verticalScrollBar()->disconnect(this);
    // The fields held typed secrets; the panel wipes its own copies when it goes.
    if (m_keyField) m_keyField->lineEdit()->clear();
    // Clearing in code does not emit textEdited, so the panel is not told of a new token here.
    if (m_tokenField) m_tokenField->lineEdit()->clear();
    if (m_savedKey) m_savedKey->clear();
}

// The returned function is kept by the panel and may be called later, so it holds a QPointer
// instead of a bare this. Once the sheet is gone it returns a default choice and opens no dialog.
SyncPanel::FolderChooser SyncPanelSheet::ownFolderChooser() {
    const QPointer<SyncPanelSheet> self(this);
    return [self](const QString& prompt) {
        SyncFolderChoice choice;
        if (!self) return choice;
        FileChoice question;
        question.title = self->m_words("Choose folder…");
        question.acceptLabel = prompt;
        question.folder = true;
        const std::optional<QString> chosen = FileChooser().choose(self, question);
        // Accepting and naming a folder are recorded separately: a cancelled dialog leaves
        // accepted false, while an accepted but empty path sets accepted and leaves folder unset.
        choice.accepted = chosen.has_value();
        if (chosen && !chosen->isEmpty()) choice.folder = *chosen;
        return choice;
    };
}

// The upper limit is applied first and the lower one last, so the lower one wins. With limits of
// 320 and 560, a content width of 900 gives 560, 400 gives 400, and 250 gives 320. With no vault
// window the widest size is allowed.
int SyncPanelSheet::availableWidth(std::optional<int> vaultContentWidth) {
    if (!vaultContentWidth) return widest;
    return std::max(narrowest, std::min(*vaultContentWidth, widest));
}

// The vault window is found by its object name among the top-level widgets, so renaming that
// object would quietly drop the limit and give the widest size.
int SyncPanelSheet::availableWidth() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == Preferences::vaultWindowID) return availableWidth(window->contentsRect().width());
    }
    return availableWidth(std::nullopt);
}

// --- Building ----------------------------------------------------------------------------------

void SyncPanelSheet::build() {
    setObjectName(QStringLiteral("sync-sheet"));
    setWindowModality(Qt::WindowModal);
    const Theme& theme = m_needs.theme;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* backdrop = new BackdropSurface(theme, this);
    outer->addWidget(backdrop);
    auto* root = new QVBoxLayout(backdrop);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Buttons, captions and headings are built with empty text here; retranslate and render supply
    // the words, so that wording is set in one place at start and after a language change.
    m_done = new VaultButton(theme, QString(), VaultButton::Kind::onHeader);
    m_done->setObjectName(QStringLiteral("done"));
    m_header = new HeaderBand(theme, QString(), m_done, backdrop);
    m_header->setObjectName(QStringLiteral("header"));
    root->addWidget(m_header);

    // The scrolling column.
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(20, 20, 20, 20);
    columnLayout->setSpacing(14);
    m_scroll = clearScrollArea(theme, column, backdrop);
    m_scroll->setObjectName(QStringLiteral("column"));
    root->addWidget(m_scroll, 1);

    // Each provider travels as an int inside the QVariant. The same conversion is used when the
    // selection is read, when the options are named and when render sets the selection, so all of
    // them have to change together.
    m_chooser = new VaultChoices(theme, QString(),
                                 {{QVariant::fromValue(int(SyncProvider::folder)), QString(), QStringLiteral("icloud")},
                                  {QVariant::fromValue(int(SyncProvider::account)), QString(),
                                   QStringLiteral("person.crop.circle")}},
                                 column);
    m_chooser->setObjectName(QStringLiteral("chooser"));
    columnLayout->addWidget(m_chooser);

    // Holds the explanation and both panels in one widget, so render can hide them until the
    // provider is loaded, or disable them during work, with a single call.
    m_group = new QWidget(column);
    m_group->setObjectName(QStringLiteral("connection"));
    auto* group = new QVBoxLayout(m_group);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(14);
    columnLayout->addWidget(m_group);

    m_explanation = new ThemedLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::Normal), m_group);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setWordWrap(true);
    group->addWidget(m_explanation);

    // The destination panel.
    m_destinationPanel = new VaultPanel(theme, m_group);
    m_destinationPanel->setObjectName(QStringLiteral("destination"));
    auto* destination = panelColumn(m_destinationPanel);
    m_manageDevices = new VaultButton(theme, QString(), VaultButton::Kind::inline_, m_destinationPanel);
    m_manageDevices->setObjectName(QStringLiteral("manage-devices"));
    destination->addWidget(m_manageDevices, 0, Qt::AlignLeading);
    m_tokenCaption = new ThemedLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::Medium), m_destinationPanel);
    m_tokenCaption->setObjectName(QStringLiteral("token-caption"));
    m_tokenCaption->setWordWrap(true);
    destination->addWidget(m_tokenCaption);
    m_tokenField = new VaultField(theme, m_destinationPanel);
    m_tokenField->setObjectName(QStringLiteral("token-field"));
    m_tokenField->lineEdit()->setObjectName(QStringLiteral("token-edit"));
    // The token stays masked: render changes the echo mode of the key field but not of this one.
    m_tokenField->lineEdit()->setEchoMode(QLineEdit::Password);
    // The caption labels the field, which carries its text for screen readers.
    m_tokenCaption->setBuddy(m_tokenField->lineEdit());
    destination->addWidget(m_tokenField);
    m_folderText = new ThemedLabel(theme, VaultPalette::ink(), VaultType::body(), m_destinationPanel);
    m_folderText->setObjectName(QStringLiteral("folder-text"));
    m_folderText->setWordWrap(true);
    destination->addWidget(m_folderText);
    m_chooseFolder = symbolButton(theme, QStringLiteral("folder.badge.plus"), QString(), VaultButton::Kind::secondary,
                                  m_destinationPanel);
    m_chooseFolder->setObjectName(QStringLiteral("choose-folder"));
    destination->addWidget(m_chooseFolder, 0, Qt::AlignLeading);
    m_folderName = new GlyphLabel(theme, QStringLiteral("folder"), VaultPalette::ink(), VaultType::body(),
                                  m_destinationPanel);
    m_folderName->setObjectName(QStringLiteral("folder-name"));
    destination->addWidget(m_folderName);
    group->addWidget(m_destinationPanel);

    // The recovery-key panel.
    m_keyPanel = new VaultPanel(theme, m_group);
    m_keyPanel->setObjectName(QStringLiteral("key-panel"));
    auto* key = panelColumn(m_keyPanel);
    m_keyHeading = new ThemedLabel(theme, VaultPalette::ink(), VaultType::heading(), m_keyPanel);
    m_keyHeading->setObjectName(QStringLiteral("key-heading"));
    key->addWidget(m_keyHeading);
    m_keyText = new ThemedLabel(theme, VaultPalette::ink(), VaultType::body(), m_keyPanel);
    m_keyText->setObjectName(QStringLiteral("key-text"));
    m_keyText->setWordWrap(true);
    key->addWidget(m_keyText);
    m_keyField = new VaultField(theme, m_keyPanel);
    m_keyField->setObjectName(QStringLiteral("key-field"));
    m_keyField->lineEdit()->setObjectName(QStringLiteral("key-edit"));
    m_keyField->lineEdit()->setEchoMode(QLineEdit::Password);
    // The key is left-to-right text whatever the interface language.
    m_keyField->setLayoutDirection(Qt::LeftToRight);
    key->addWidget(m_keyField);
    m_savedKey = new ThemedLabel(theme, VaultPalette::ink(), monospacedBody(), m_keyPanel);
    m_savedKey->setObjectName(QStringLiteral("saved-key"));
    m_savedKey->setWordWrap(true);
    // Plain text stops QLabel from guessing at rich text, so the characters of the key appear
    // exactly as they are.
    m_savedKey->setTextFormat(Qt::PlainText);
    m_savedKey->setTextInteractionFlags(Qt::TextSelectableByMouse);
    key->addWidget(m_savedKey);
    m_createKey = symbolButton(theme, QStringLiteral("key"), QString(), VaultButton::Kind::secondary, m_keyPanel);
    m_createKey->setObjectName(QStringLiteral("create-key"));
    key->addWidget(m_createKey, 0, Qt::AlignLeading);
    // The show and copy buttons share a container because they are shown and hidden together, and
    // the hidden container leaves no gap in the column.
    m_keyControls = new QWidget(m_keyPanel);
    m_keyControls->setObjectName(QStringLiteral("key-controls"));
    auto* controls = new QHBoxLayout(m_keyControls);
    controls->setContentsMargins(0, 0, 0, 0);
    m_toggleKey = new VaultButton(theme, QString(), VaultButton::Kind::secondary, m_keyControls);
    m_toggleKey->setObjectName(QStringLiteral("toggle-key"));
    m_copyKey = new VaultButton(theme, QString(), VaultButton::Kind::secondary, m_keyControls);
    m_copyKey->setObjectName(QStringLiteral("copy-key"));
    controls->addWidget(m_toggleKey);
    controls->addWidget(m_copyKey);
    controls->addStretch(1);
    key->addWidget(m_keyControls);
    m_keyRule = new Rule(theme, m_keyPanel);
    m_keyRule->setObjectName(QStringLiteral("key-rule"));
    key->addWidget(m_keyRule);
    m_changeDestination = new VaultButton(theme, QString(), VaultButton::Kind::secondary, m_keyPanel);
    m_changeDestination->setObjectName(QStringLiteral("change-destination"));
    key->addWidget(m_changeDestination, 0, Qt::AlignLeading);
    group->addWidget(m_keyPanel);

    m_status = new ThemedLabel(theme, VaultPalette::ink(), VaultType::body(), column);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    columnLayout->addWidget(m_status);
    columnLayout->addStretch(1);
    // The status line is the column's last item: a notice that arrives (the outcome of a run
    // above all) is brought into view, and kept there while the column settles around it.
    m_status->installEventFilter(this);
    QScrollBar* bar = m_scroll->verticalScrollBar();
    // New or rewrapped text changes the column's height, and the scroll area learns its new range
    // only afterwards. Revealing again at that moment reaches a position that did not exist when
    // the notice was set.
    connect(bar, &QScrollBar::rangeChanged, this, &SyncPanelSheet::revealStatus);
    // The scroll bar emits actionTriggered when the user moves it, not when ensureWidgetVisible
    // sets its value. So the first scroll by hand ends the pull towards the status line, until a
    // different notice arrives.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_revealStatus = false; });

    // The footer.
    m_footerRule = new Rule(theme, backdrop);
    m_footerRule->setObjectName(QStringLiteral("footer-rule"));
    root->addWidget(m_footerRule);
    m_footer = new BarSurface(theme, backdrop);
    m_footer->setObjectName(QStringLiteral("footer"));
    auto* footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(20, 12, 20, 12);
    footer->setSpacing(10);
    m_disconnect = new VaultButton(theme, QString(), VaultButton::Kind::danger, m_footer);
    m_disconnect->setObjectName(QStringLiteral("disconnect"));
    footer->addWidget(m_disconnect);
    footer->addStretch(1);
    m_progress = new BusyIndicator(theme, m_footer);
    m_progress->setObjectName(QStringLiteral("progress"));
    footer->addWidget(m_progress);
    m_syncNow = symbolButton(theme, QStringLiteral("arrow.triangle.2.circlepath"), QString(),
                             VaultButton::Kind::primary, m_footer);
    m_syncNow->setObjectName(QStringLiteral("sync-now"));
    footer->addWidget(m_syncNow);
    root->addWidget(m_footer);

    // The controls' actions.
    SyncPanel* panel = m_panel.get();
    connect(m_done, &QAbstractButton::clicked, panel, &SyncPanel::done);
    // The selection only goes to the panel; the widgets for the new provider appear when the panel
    // reports a change and render runs.
    connect(m_chooser, &VaultChoices::selectionChanged, this,
            [panel](const QVariant& value) { panel->setProvider(SyncProvider(value.toInt())); });
    connect(m_manageDevices, &QAbstractButton::clicked, this, [this] {
        const QUrl page = VaultSync::accountDevices();
        if (m_needs.openLink) {
            m_needs.openLink(page);
        } else {
            QDesktopServices::openUrl(page);
        }
    });
    // The signal textEdited comes from typing and not from setText, so when render writes the
    // panel's value into the field it is not sent back as fresh input. With textChanged the two
    // would feed each other.
    connect(m_tokenField->lineEdit(), &QLineEdit::textEdited, panel, &SyncPanel::setToken);
    connect(m_keyField->lineEdit(), &QLineEdit::textEdited, panel, &SyncPanel::setKey);
    connect(m_chooseFolder, &QAbstractButton::clicked, panel, &SyncPanel::chooseFolder);
    connect(m_createKey, &QAbstractButton::clicked, panel, &SyncPanel::createRecoveryKey);
    // The panel is asked for its state at the moment of the click, so the button keeps no state of
    // its own that could drift from the title render gives it.
    connect(m_toggleKey, &QAbstractButton::clicked, panel, [panel] {
        if (panel->showKey()) {
            panel->concealKey();
        } else {
            panel->revealKey();
        }
    });
    connect(m_copyKey, &QAbstractButton::clicked, panel, &SyncPanel::copyKey);
    // One button both starts and cancels a replacement; its title in render depends on the same
    // replacing state and has to stay in step with this choice.
    connect(m_changeDestination, &QAbstractButton::clicked, panel, [panel] {
        if (panel->replacing()) {
            panel->cancelChanges();
        } else {
            panel->changeDestination();
        }
    });
    connect(m_disconnect, &QAbstractButton::clicked, panel, &SyncPanel::askDisconnect);
    connect(m_syncNow, &QAbstractButton::clicked, panel, &SyncPanel::syncNow);
    connect(panel, &SyncPanel::changed, this, &SyncPanelSheet::render);
    // This is the way out for both Done and Escape, which reach the panel first and close the
    // sheet only when it asks for that.
    connect(panel, &SyncPanel::dismissRequested, this, &SyncPanelSheet::dismiss);

    // Return is "Sync now" wherever the focus is in the sheet; Escape is the dialog's reject,
    // which is "Done".
    for (const auto keyCode : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(keyCode), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // The visibility test matters as well as the enabled one, because click() works on a
            // hidden button: without it, Return could start a sync while the footer is hidden for
            // a provider not yet loaded.
            if (m_syncNow->isEnabled() && m_syncNow->isVisibleTo(this)) m_syncNow->click();
        });
    }

    retranslate();
}

// --- Showing and closing -----------------------------------------------------------------------

void SyncPanelSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. The sheet was not reopened then, so its size and the panel's state are left alone.
    if (event->spontaneous()) return;
    // Never wider than the vault window's content, within 320 to 560; prefers 480 by 560.
    const int available = availableWidth();
    // The available width is at least the narrowest one, so the maximum set next cannot fall below
    // this minimum. With 400 available the sheet opens 400 wide; with 560 it opens at the
    // preferred 480 and can be widened to 560.
    setMinimumSize(narrowest, lowest);
    setMaximumSize(available, highest);
    resize(std::min(available, idealWidth), idealHeight);
    // Cleared on each real showing, since dismiss leaves it set; otherwise a sheet shown a second
    // time could not be closed.
    m_dismissing = false;
    m_panel->appear();
}

// Open confirmations are closed without an answer before the panel hears that the sheet is gone,
// so hiding the sheet counts neither as yes nor as no.
void SyncPanelSheet::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    closeConfirmation(m_freshAlert);
    closeConfirmation(m_disconnectAlert);
    m_panel->disappear();
}

// Does not call QDialog::reject, so Escape alone hides nothing. The panel decides, and closing
// follows through dismissRequested.
void SyncPanelSheet::reject() { m_panel->done(); }

// The flag lets the first request through and drops repeats, including one that arrives while
// QDialog::done is still hiding the sheet and hideEvent is calling the panel.
void SyncPanelSheet::dismiss() {
    if (m_dismissing) return;
    m_dismissing = true;
    QDialog::done(QDialog::Rejected);
}

void SyncPanelSheet::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// Only watches: the event still goes on to the label, because the base class result is returned
// whether or not the status line was revealed.
bool SyncPanelSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_status) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) revealStatus();
    }
    return QDialog::eventFilter(watched, event);
}

// Visibility is asked relative to the column, so a status line that is set to show counts even
// while the sheet itself is not on screen. The flag is left set, which lets later layout changes
// repeat the reveal.
void SyncPanelSheet::revealStatus() {
    if (!m_revealStatus || !m_status->isVisibleTo(m_scroll->widget())) return;
    // With the column's own padding below it, clear of the footer.
    m_scroll->ensureWidgetVisible(m_status, 0, 20);
}

// --- Drawing -----------------------------------------------------------------------------------

void SyncPanelSheet::retranslate() {
    // Sets the wording that does not depend on state. Titles that do, such as those for showing
    // the key, changing the destination and syncing, belong to render, which is called at the end.
    const QString title = m_words("Sync passwords");
    m_header->titleLabel()->setText(title);
    setWindowTitle(title);
    m_done->setText(m_words("Done"));
    m_chooser->titleLabel()->setText(m_words("Sync using"));
    for (VaultChoiceOption* option : m_chooser->options()) {
        option->setText(m_words(SyncPanel::label(SyncProvider(option->value().toInt()))));
    }
    // The chooser lays its options out when it is resized.
    QResizeEvent relayout(m_chooser->size(), m_chooser->size());
    // The event is delivered before sendEvent returns, so an event on the stack is enough. Its old
    // and new sizes are equal: it serves only to make the options fit their new text.
    QCoreApplication::sendEvent(m_chooser, &relayout);
    m_chooser->updateGeometry();
    m_explanation->setText(
        m_words("Website logins with a username or an email address can sync. Other logins stay on this Mac."));
    m_manageDevices->setText(m_words("Manage devices in Kestravond Quorlen"));
    const QString caption = m_words("Device token from Kestravond Quorlen");
    m_tokenCaption->setText(caption);
    m_tokenField->lineEdit()->setAccessibleName(caption);
    m_folderText->setText(m_words("Choose the same folder in iCloud Drive on each device. A local folder keeps the "
                                  "encrypted file on this Mac."));
    faceOf(m_chooseFolder)->setText(m_words("Choose folder…"));
    // The visible words sit in a label inside the button, not in the button's own text, so screen
    // readers need the name set separately.
    m_chooseFolder->setAccessibleName(m_words("Choose folder…"));
    m_keyHeading->setText(m_words("Recovery key"));
    m_keyText->setText(m_words("Use the key from your other device, or create a key for your first sync. Keep a copy. "
                               "Connecting starts a fresh merge and can restore logins deleted on another device."));
    m_keyField->lineEdit()->setAccessibleName(m_words("Recovery key"));
    faceOf(m_createKey)->setText(m_words("Create recovery key"));
    m_createKey->setAccessibleName(m_words("Create recovery key"));
    m_copyKey->setText(m_words("Copy key"));
    m_disconnect->setText(m_words("Disconnect…"));
    render();
}

void SyncPanelSheet::render() {
    // Every value is read afresh and each widget is set both ways, on and off, so render can run
    // at any time and in any number without depending on what was shown before.
    const SyncPanel& panel = *m_panel;
    // True only when the loaded provider is the chosen one. If folder is loaded and the user picks
    // account, the connection group and the footer stay hidden until account is loaded, so one
    // provider's details do not appear under the other's name.
    const bool loaded = panel.loadedProvider() && *panel.loadedProvider() == panel.provider();
    const bool account = panel.provider() == SyncProvider::account;
    const bool saved = panel.connection().has_value();
    // The destination is asked for when nothing is saved or when a saved one is being replaced; in
    // the second case the key entry below stays hidden, as it depends on saved alone.
    const bool asking = !saved || panel.replacing();
    const bool working = panel.working();

    m_chooser->setSelection(QVariant::fromValue(int(panel.provider())));
    m_chooser->setEnabled(!working);

    m_group->setVisible(loaded);
    m_group->setEnabled(!working);

    m_manageDevices->setVisible(account);
    m_tokenCaption->setVisible(account && asking);
    m_tokenField->setVisible(account && asking);
    // Written only when different, because setText moves the cursor to the end: rewriting equal
    // text after a keystroke in the middle of the token would throw the cursor out of place.
    if (m_tokenField->lineEdit()->text() != panel.token()) m_tokenField->lineEdit()->setText(panel.token());
    m_folderText->setVisible(!account);
    m_chooseFolder->setVisible(!account && asking);
    m_folderName->setVisible(!account && panel.folder().has_value());
    // Shows the last part of the path alone, so a folder at /Volumes/Disk/Sync appears as Sync.
    m_folderName->setText(panel.folder() ? QFileInfo(*panel.folder()).fileName() : QString());

    // The key is shown in clear only while the owner asked for it.
    m_keyText->setVisible(!saved);
    m_keyField->setVisible(!saved);
    QLineEdit* keyEdit = m_keyField->lineEdit();
    const QLineEdit::EchoMode echo = panel.showKey() ? QLineEdit::Normal : QLineEdit::Password;
    // Has to be worked out before the echo mode and text are set, since both comparisons look at
    // the old state. After plain typing the field already matches the panel, so this is false and
    // the cursor stays where it is.
    const bool reshown = keyEdit->echoMode() != echo || keyEdit->text() != panel.key();
    keyEdit->setEchoMode(echo);
    keyEdit->setFont(panel.showKey() ? monospacedBody() : VaultType::body());
    if (keyEdit->text() != panel.key()) keyEdit->setText(panel.key());
    // A key put here or shown (not typed) is longer than the field: it reads from its start.
    if (reshown) keyEdit->home(false);
    // Offered only while the key is empty, so creating a key cannot replace one already typed or
    // created. The first character typed hides the button and brings up the show and copy
    // controls.
    m_createKey->setVisible(!saved && panel.key().isEmpty());
    const bool showSaved = saved && panel.showKey();
    m_savedKey->setVisible(showSaved);
    // The text is emptied as well as the label hidden, so a concealed key does not linger in a
    // widget that is merely out of sight.
    const QString savedText = showSaved ? panel.connection()->recoveryKey : QString();
    if (m_savedKey->text() != savedText) m_savedKey->setText(savedText);
    m_keyControls->setVisible(saved || !panel.key().isEmpty());
    m_toggleKey->setText(m_words(panel.showKey() ? "Hide key" : "Show key"));
    m_keyRule->setVisible(saved);
    m_changeDestination->setVisible(saved);
    m_changeDestination->setText(panel.replacing() ? m_words("Cancel changes")
                                                   : m_words(account ? "Change device token…" : "Change folder…"));

    const QString notice = panel.notice().text(m_words).value_or(QString());
    // Compared before the label takes the new text, and before it is shown, since showing it
    // triggers the event filter. A repeated notice leaves the flag alone, so a user who scrolled
    // away is not pulled back by every redraw; an empty notice clears it.
    if (notice != m_status->text()) m_revealStatus = !notice.isEmpty();
    m_status->setVisible(!notice.isEmpty());
    m_status->setText(notice);
    m_status->setAccessibleName(notice);

    m_footerRule->setVisible(loaded);
    m_footer->setVisible(loaded);
    m_disconnect->setVisible(saved);
    m_disconnect->setEnabled(!working);
    m_progress->setVisible(working);
    const QString syncTitle = m_words(working ? "Syncing…" : "Sync now");
    faceOf(m_syncNow)->setText(syncTitle);
    m_syncNow->setAccessibleName(syncTitle);
    // This state also governs the Return shortcut, which checks the button before clicking it.
    m_syncNow->setEnabled(!working && panel.ready());

    // Covers a notice whose text changed without moving or resizing the label; if the layout still
    // has to settle, the filter and the range signal repeat the reveal later.
    revealStatus();
    syncConfirmations();
}

// --- Confirmations -----------------------------------------------------------------------------

VaultAlert* SyncPanelSheet::confirmation() const {
    // The fresh merge question takes precedence if both alerts are open; with neither open the
    // result is null.
    if (m_freshAlert) return m_freshAlert;
    return m_disconnectAlert;
}

// Builds and opens an alert and returns at once, as open() does not block. The outcome comes
// through finished: the confirm button gives true, and cancel, Escape or any other close gives
// false.
VaultAlert* SyncPanelSheet::makeConfirmation(const char* title, const char* message, const char* action,
                                             bool destructive, std::function<void(bool)> answer) {
    auto* alert = new VaultAlert(m_needs.theme, this);
    alert->setTitle(m_words(title));
    alert->setMessage(m_words(message));
    // Closing the confirmation, by its button or by Escape, answers no.
    VaultButton* cancel = alert->addButton(m_words("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    VaultButton* confirm =
        alert->addButton(m_words(action), destructive ? QDialogButtonBox::DestructiveRole : QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("confirm"));
    alert->setEscapeButton(cancel);
    // Return never takes a destructive answer.
    alert->setDefaultButton(destructive ? cancel : confirm);
    // Deletion is deferred because the alert is still emitting this signal. When closeConfirmation
    // is the one closing it, the alert is deleted but answer is not called, so the panel does not
    // take a close by the sheet for the user's no.
    connect(alert, &QDialog::finished, this, [this, alert, confirm, answer = std::move(answer)] {
        alert->deleteLater();
        if (m_closingConfirmation) return;
        answer(alert->clickedButton() == confirm);
    });
    SheetPlacement::attach(alert, SheetPlacement::Kind::alert);
    alert->open();
    return alert;
}

// The pointer is cleared first, so code run during the close already sees no open alert. The flag
// must surround done(), which emits finished before it returns, and must be reset afterwards or
// later answers would be lost.
void SyncPanelSheet::closeConfirmation(QPointer<VaultAlert>& alert) {
    if (!alert) return;
    m_closingConfirmation = true;
    VaultAlert* closing = alert;
    alert = nullptr;
    closing->done(QDialog::Rejected);
    m_closingConfirmation = false;
}

// Brings the alerts in line with the panel's two questions. A pending question without an alert
// opens one, a withdrawn question closes its alert, and a pending one whose alert is already open
// is left alone, so repeated renders do not stack alerts.
void SyncPanelSheet::syncConfirmations() {
    const SyncPanel& panel = *m_panel;
    // While the sheet is hidden no alert opens, but the question stays pending in the panel and is
    // picked up by a later render once the sheet is visible.
    if (panel.confirmFresh() && !m_freshAlert && isVisible()) {
        m_freshAlert = makeConfirmation(
            "Start a fresh merge?",
            "This connection has a different or unverified vault. Logins deleted on one device can be restored from "
            "the other.",
            "Start fresh merge", false, [this](bool start) {
                // Cleared before the panel is told, because the answer can lead straight back here
                // through render. A pointer still set would then stand for an alert that has
                // already finished, and could keep a new question from being shown.
                m_freshAlert = nullptr;
                m_panel->answerFreshMerge(start);
            });
        m_freshAlert->setObjectName(QStringLiteral("confirm-fresh"));
    } else if (!panel.confirmFresh()) {
        closeConfirmation(m_freshAlert);
    }
    if (panel.confirmDisconnect() && !m_disconnectAlert && isVisible()) {
        m_disconnectAlert = makeConfirmation(
            "Disconnect this Mac?",
            "This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.",
            "Disconnect", true, [this](bool disconnect) {
                // Cleared first for the same reason as the fresh merge alert. The two questions
                // are handled independently, so answering one leaves the other's alert as it is
                // unless the panel changes that question too.
                m_disconnectAlert = nullptr;
                m_panel->answerDisconnect(disconnect);
            });
        m_disconnectAlert->setObjectName(QStringLiteral("confirm-disconnect"));
    } else if (!panel.confirmDisconnect()) {
        closeConfirmation(m_disconnectAlert);
    }
}

} // namespace kv
