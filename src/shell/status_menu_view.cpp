/*
 * Builds the status panel's card once and then keeps it in step with the vault, the theme, the
 * navigation and the language through signals and change events. The lock state arrives in
 * unlockedWillChange, which hands it to the command rows and the badge; refreshLogins and
 * rebuildResults then combine it with the vault's summaries and the typed query to choose the
 * result rows. Clicks on commands and logins leave through the two callbacks given to the
 * constructor. Layout requests end in reportSize, which announces a changed ideal size to the
 * owner.
 */
#include "shell/status_menu_view.h"

#include "design/app_icon.h"
#include "design/language_environment.h"
#include "design/password_icon_tile.h"
#include "design/theme.h"
#include "design/vault_button.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "design/vault_shape.h"
#include "design/vault_type.h"
#include "shell/status_menu_header.h"
#include "shell/status_menu_navigation.h"
#include "shell/status_menu_surfaces.h"
#include "vault/vault.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kv {

StatusMenuView::StatusMenuView(Vault& vault, StatusMenuNavigation& navigation, Theme& theme, UserDefaults& defaults,
                               const DeviceLocale& device, Perform perform, CopyLogin copy, QWidget* parent)
    : QWidget(parent),
      m_vault(vault),
      m_navigation(navigation),
      m_theme(theme),
      m_words(defaults, device),
      m_perform(std::move(perform)),
      m_copy(std::move(copy)) {
    installRowAccessibility();
    setObjectName(QStringLiteral("status-menu"));
    setFixedWidth(cardWidth);
    // Has to precede the connections and the calls below, since their handlers use the widgets
    // created here without checking them for null.
    build();
    languageEnvironment(this, defaults, device);
    connect(&m_theme, &Theme::changed, this, &StatusMenuView::recolour);
    connect(&m_navigation, &StatusMenuNavigation::searchRequested, this, &StatusMenuView::focusSearch);
    connect(&m_vault, &Vault::summariesChanged, this, &StatusMenuView::refreshLogins);
    // The signals above report only later changes, so the first texts, colours and alignment are
    // set by hand.
    retranslate();
    recolour();
    alignToLayout();
    // Subscribed last: the handler touches the rows, the badge, the search field and the
    // accessible name set by retranslate(), so even a call made during the subscription would find
    // them ready.
    m_vault.subscribeIsUnlocked(this, [this](bool unlocked) { unlockedWillChange(unlocked); });
}

StatusMenuView::~StatusMenuView() = default;

void StatusMenuView::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Header.
    m_header = new StatusHeader(m_theme, this);
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(16, 16, 16, 16);
    header->setSpacing(12);
    auto* icon = new KeyButton(
        m_theme, [](QPainter& p, const QRectF& r) { PasswordIconTile::paint(p, AppIcon::tileRect(r.width()).translated(r.topLeft())); },
        m_header);
    icon->setFixedSize(44, 44);
    icon->setFocusPolicy(Qt::NoFocus);
    hideFromAccessibility(icon); // the first row says the same
    // The callback may be an empty function; a click then does nothing. The command rows follow
    // the same rule.
    connect(icon, &QAbstractButton::clicked, this, [this] {
        if (m_perform) m_perform(StatusMenuAction::openVault);
    });
    m_appIcon = icon;
    header->addWidget(icon, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->setContentsMargins(0, 0, 0, 0);
    auto* title = new StatusTitle(m_header);
    title->setObjectName(QStringLiteral("status-menu-title"));
    m_titleLabel = title;
    titles->addWidget(title);
    m_status = new QLabel(m_header);
    m_status->setObjectName(QStringLiteral("status-menu-status"));
    m_status->setFont(VaultType::callout(QFont::DemiBold));
    // A long translation may take several lines, which makes the card's height depend on its
    // width; idealSize() accounts for that.
    m_status->setWordWrap(true);
    titles->addWidget(m_status);
    header->addLayout(titles, 1);
    header->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    m_badge = new StatusBadge(m_theme, m_header);
    hideFromAccessibility(m_badge);
    header->addWidget(m_badge, 0, Qt::AlignVCenter);
    outer->addWidget(m_header);

    // Commands and logins.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(10);
    // Each row is stored under its action's integer value, so the values must be 0 to 3 to fit
    // m_rows. Every slot must be filled, because retranslate() and unlockedWillChange() go through
    // the array without a null check.
    for (const StatusMenuAction action : StatusMenuActions::allCases()) {
        auto* row = new StatusMenuRow(action, m_navigation, m_theme, this);
        connect(row, &QAbstractButton::clicked, this, [this, action] {
            if (m_perform) m_perform(action);
        });
        m_rows[int(action)] = row;
    }
    body->addWidget(m_rows[int(StatusMenuAction::openVault)]);

    m_logins = new StatusWell(m_theme, this);
    m_logins->setObjectName(QStringLiteral("status-menu-logins"));
    m_resultsLayout = new QVBoxLayout(m_logins);
    m_resultsLayout->setContentsMargins(4, 4, 4, 4);
    m_resultsLayout->setSpacing(2);
    auto* searchRow = new QWidget(m_logins);
    searchRow->setMinimumHeight(40);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(10, 0, 10, 0);
    searchLayout->setSpacing(8);
    auto* glyph = new SearchGlyph(m_theme, searchRow);
    hideFromAccessibility(glyph);
    searchLayout->addWidget(glyph, 0, Qt::AlignVCenter);
    m_search = new QLineEdit(searchRow);
    m_search->setObjectName(QStringLiteral("status-menu-search"));
    m_search->setFrame(false);
    m_search->setFont(VaultType::body());
    // Keeps the field out of the Tab order. Besides a click, focusSearch() can still give it the
    // focus.
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_search->installEventFilter(this);
    searchLayout->addWidget(m_search, 1);
    m_resultsLayout->addWidget(searchRow);
    // textChanged also fires for changes made in code, so the clear() in unlockedWillChange()
    // comes through here too.
    connect(m_search, &QLineEdit::textChanged, this, [this] { rebuildResults(); });
    connect(m_search, &QLineEdit::returnPressed, this, &StatusMenuView::copyFirst);
    // Stays hidden until refreshLogins() finds the vault unlocked with at least one login.
    m_logins->hide();
    body->addWidget(m_logins);

    auto* commands = new StatusWell(m_theme, this);
    auto* commandsLayout = new QVBoxLayout(commands);
    commandsLayout->setContentsMargins(4, 4, 4, 4);
    commandsLayout->setSpacing(2);
    // Adding a row to this layout makes the well its parent instead of the card, so the row is
    // drawn on top of the well.
    commandsLayout->addWidget(m_rows[int(StatusMenuAction::lockVault)]);
    commandsLayout->addWidget(m_rows[int(StatusMenuAction::openInbox)]);
    body->addWidget(commands);

    auto* quit = new QHBoxLayout;
    quit->setContentsMargins(4, 0, 4, 0);
    quit->addWidget(m_rows[int(StatusMenuAction::quit)]);
    body->addLayout(quit);
    outer->addLayout(body);

    m_border = new CardBorder(m_theme, this);
    m_border->raise();
}

void StatusMenuView::retranslate() {
    const QString name = m_words("Kestravond® Password");
    setAccessibleName(name);
    // The member is declared as a plain QWidget; the cast holds only as long as build() stores a
    // StatusTitle there. The badge is handled the same way.
    static_cast<StatusTitle*>(m_titleLabel)->setText(name);
    m_status->setText(statusText());
    m_header->setAccessibleName(name + QStringLiteral(", ") + statusText());
    for (StatusMenuRow* row : m_rows) {
        row->setText(m_words(StatusMenuActions::titleKey(row->action())));
        row->setAccessibleName(row->text());
        row->updateGeometry();
    }
    m_appIcon->setToolTip(m_words("Open Kestravond® Password…"));
    m_search->setPlaceholderText(m_words("Search logins"));
    m_search->setAccessibleName(m_words("Search logins"));
    rebuildResults(true); // the rows carry words too
}

void StatusMenuView::alignToLayout() {
    // A label or an empty field would follow its text's or the keyboard's direction; the prompt,
    // the text and the status start at the layout's leading edge instead.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // AlignAbsolute stops Qt from mirroring the side for right-to-left text. In a right-to-left
    // layout the side is AlignRight, and without the flag Arabic text would flip it to the left.
    m_search->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | side);
    m_status->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | side);
}

void StatusMenuView::recolour() {
    const bool dark = m_theme.isDark();
    QPalette titlePalette = m_titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, VaultPalette::ink().resolve(dark));
    m_titleLabel->setPalette(titlePalette);
    QPalette statusPalette = m_status->palette();
    // Of the four combinations only locked and dark takes the accent; the rest use ink. The colour
    // thus depends on the lock state as well as the theme, which is why unlockedWillChange()
    // recolours too.
    const AdaptiveColor statusInk = !m_unlocked && dark ? VaultPalette::accent() : VaultPalette::ink();
    statusPalette.setColor(QPalette::WindowText, statusInk.resolve(dark));
    m_status->setPalette(statusPalette);
    QPalette field = m_search->palette();
    // Lets the well behind the field show through.
    field.setColor(QPalette::Base, Qt::transparent);
    field.setColor(QPalette::Text, VaultPalette::ink().resolve(dark));
    QColor prompt = VaultPalette::muted().resolve(dark);
    field.setColor(QPalette::PlaceholderText, prompt);
    field.setColor(QPalette::Highlight, VaultPalette::accent().resolve(dark));
    field.setColor(QPalette::HighlightedText, VaultPalette::well().resolve(dark));
    m_search->setPalette(field);
    update();
}

void StatusMenuView::unlockedWillChange(bool unlocked) {
    const bool was = m_unlocked;
    // Set before the calls below, because statusText(), recolour() and refreshLogins() read the
    // member and not the argument.
    m_unlocked = unlocked;
    for (StatusMenuRow* row : m_rows) row->setUnlocked(unlocked);
    static_cast<StatusBadge*>(m_badge)->setLocked(!unlocked);
    // Only a step from unlocked to locked drops the query, so it is not there at the next unlock.
    // If there was text, clear() triggers rebuildResults(), which already sees the locked state
    // and empties the list.
    if (was && !unlocked) {
        m_search->clear();
        m_search->clearFocus();
    }
    m_status->setText(statusText());
    m_header->setAccessibleName(accessibleName() + QStringLiteral(", ") + statusText());
    recolour();
    refreshLogins();
}

QString StatusMenuView::statusText() const { return m_words(m_unlocked ? "Vault unlocked" : "Vault locked"); }

QString StatusMenuView::query() const { return m_search->text(); }

StatusMenuRow* StatusMenuView::row(StatusMenuAction action) const { return m_rows[int(action)]; }

QList<StatusMenuLoginRow*> StatusMenuView::results() const {
    QList<StatusMenuLoginRow*> list;
    // The QPointer turns null once its row is destroyed, so the returned list holds live rows
    // only.
    for (const auto& row : m_results) {
        if (row) list.append(row);
    }
    return list;
}

void StatusMenuView::refreshLogins() {
    const bool show = m_unlocked && !m_vault.summaries().isEmpty();
    // The focus is given up before the well is hidden; the FocusOut reaches eventFilter(), which
    // tells the navigation that typing is over.
    if (!show && m_search->hasFocus()) m_search->clearFocus();
    m_logins->setVisible(show);
    rebuildResults();
}

// Replaces the result rows only if the matches differ from those shown, so an unchanged list keeps
// its widgets. With force they are replaced regardless, as a language change leaves the logins
// equal but not their labels. While the vault is locked or empty, found stays empty and the old
// rows go.
void StatusMenuView::rebuildResults(bool force) {
    QList<LoginSummary> found;
    // With seven matches mid(0, 4) keeps the first four; with two it returns both.
    if (m_unlocked && !m_vault.summaries().isEmpty()) found = m_vault.search(query()).mid(0, maxResults);
    if (found == m_shown && !force) return;
    m_shown = found;
    for (const auto& old : m_results) {
        if (!old) continue;
        // deleteLater() leaves the old row alive until the event loop runs again, so it is taken
        // out of the layout and hidden now to make room for the new ones.
        m_resultsLayout->removeWidget(old);
        old->hide();
        old->deleteLater(); // it may be the one whose signal got us here
    }
    m_results.clear();
    const QString copyWord = m_words("Copy");
    const QString copyLabel = m_words("Copy password");
    for (const LoginSummary& login : found) {
        auto* row = new StatusMenuLoginRow(login, copyLabel + QStringLiteral(", ") + login.title(), m_theme, m_logins);
        row->setText(copyWord);
        // A login still marked as hovered keeps its highlight on its new row.
        row->setShowsHover(m_hovered == login.id);
        // The id is captured by value because login refers into the local list, which is gone when
        // the click comes.
        connect(row, &QAbstractButton::clicked, this, [this, id = login.id] {
            if (m_copy) m_copy(id);
        });
        connect(row, &StatusMenuLoginRow::hoverEntered, this, [this](QUuid id) { setHovered(id); });
        connect(row, &StatusMenuLoginRow::hoverLeft, this, [this](QUuid id) {
            // Ignores a leave that arrives late: if the pointer has already entered row B when row
            // A reports its leave, m_hovered is B and must stay.
            if (m_hovered == id) setHovered(std::nullopt);
        });
        m_resultsLayout->addWidget(row);
        m_results.append(row);
    }
}

// An empty id takes the highlight off every row.
void StatusMenuView::setHovered(std::optional<QUuid> id) {
    m_hovered = id;
    for (StatusMenuLoginRow* row : results()) row->setShowsHover(id && row->id() == *id);
}

// Return in the search field does what a click on the top result does; with no results it does
// nothing.
void StatusMenuView::copyFirst() {
    if (m_shown.isEmpty() || !m_copy) return;
    m_copy(m_shown.constFirst().id);
}

void StatusMenuView::focusSearch() {
    // The field takes the focus only where it is shown; a hidden one would swallow every key.
    if (m_logins->isHidden()) return;
    m_search->setFocus(Qt::ShortcutFocusReason);
}

namespace {
// What activating a layout does to the cached sizes of everything in it; a layout activates only
// while its widget is shown.
void invalidateAll(QLayoutItem* item) {
    item->invalidate();
    if (QLayout* inner = item->layout()) {
        // itemAt() returns null past the last index, which ends the loop.
        for (int i = 0; QLayoutItem* child = inner->itemAt(i); ++i) invalidateAll(child);
    }
}
} // namespace

QSize StatusMenuView::idealSize() const {
    QLayout* l = layout();
    if (!isVisible()) invalidateAll(l);
    const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(cardWidth) : l->totalSizeHint().height();
    return QSize(cardWidth, height);
}

void StatusMenuView::reportSize() {
    const QSize size = idealSize();
    // m_reported starts as an invalid size, so the first report always goes out. It is updated
    // before the signal, so a slot that causes another layout request does not get the same size
    // again.
    if (size == m_reported) return;
    m_reported = size;
    emit idealSizeChanged(size);
}

bool StatusMenuView::event(QEvent* event) {
    const bool result = QWidget::event(event);
    // Qt posts this event after texts, rows or visibility inside the card have changed its size
    // needs, so a new height is noticed here.
    if (event->type() == QEvent::LayoutRequest) reportSize();
    return result;
}

// Only listens: the base class returns false, so the field still handles its own focus events.
bool StatusMenuView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search) {
        if (event->type() == QEvent::FocusIn) m_navigation.setTyping(true);
        if (event->type() == QEvent::FocusOut) m_navigation.setTyping(false);
    }
    return QWidget::eventFilter(watched, event);
}

void StatusMenuView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (event->type() == QEvent::LayoutDirectionChange) alignToLayout();
    QWidget::changeEvent(event);
}

void StatusMenuView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The border belongs to no layout, so it has to be fitted to the card by hand.
    m_border->setGeometry(rect());
    m_border->raise();
}

void StatusMenuView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves the area outside the rounded corners unpainted.
    p.setClipPath(continuousRoundedRect(rect(), cornerRadius));
    VaultFinish::paintBackdrop(p, rect(), m_theme.isDark());
}

} // namespace kv
