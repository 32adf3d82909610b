/*
 * Builds the two placeholder panes that stand where a login's details would be. Both stack their
 * art and labels in a centred column, whose side margins are worked out again at each resize, and
 * both refill their labels when the language selection changes. The empty-vault pane also offers
 * adding and importing, lays a lock button over its corner outside the column, and turns its
 * Return and Enter shortcuts on and off as it is shown and hidden. Its buttons hand the work to
 * the model or to the import commands.
 */
#include "window/logins/vault_placeholders.h"

#include "design/vault_button.h"
#include "design/theme.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "window/parts/art_frame.h"
#include "window/model/import_commands.h"
#include "window/parts/ink_label.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"

#include <QBoxLayout>
#include <QShortcut>

#include <algorithm>

namespace kv {

namespace {

// Centres a column in the whole pane, with margins of 24 and at most its widest (narrowColumn). The
// column is as wide as it may be, set through the pane's margins (see narrowColumn): a layout
// counts wrapped lines at the width it gives, which an alignment would narrow afterwards.
QVBoxLayout* centredColumn(QWidget* pane, int spacing) {
    auto* outer = new QVBoxLayout(pane);
    outer->setContentsMargins(24, 24, 24, 24);
    // Equal stretches above and below the holder share the spare height, which centres the column
    // vertically.
    outer->addStretch(1);
    auto* holder = new QWidget(pane);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    outer->addWidget(holder);
    outer->addStretch(1);
    return column;
}

// Keeps the column at most its widest, centred, at the pane's width.
void narrowColumn(QWidget* pane, int widest) {
    auto* outer = qobject_cast<QVBoxLayout*>(pane->layout());
    if (!outer) return;
    // The added 1 rounds the side margin up, so an odd remainder can't make the column wider than
    // its limit. With widest 380, a pane of 600 gets 110 on each side and a column of 380; a pane
    // of 601 gets 111 and 379. A pane of 400 would get 10, so the minimum of 24 applies and the
    // column is 352.
    const int side = std::max(24, (pane->width() - widest + 1) / 2);
    outer->setContentsMargins(side, 24, side, 24);
}

InkLabel* centredLabel(Theme& theme, AdaptiveColor ink, const QFont& font, bool wraps) {
    auto* label = new InkLabel(theme, ink, font, wraps);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

VaultChooseLogin::VaultChooseLogin(VaultView& view, QWidget* parent) : QWidget(parent), m_view(view) {
    Theme& theme = view.needs().theme;
    QVBoxLayout* column = centredColumn(this, 10);
    column->addWidget(new ArtFrame(theme, 56, true, ArtFrame::fingerprint(theme)), 0, Qt::AlignHCenter);
    column->addSpacing(8);
    m_title = centredLabel(theme, VaultPalette::ink(), VaultType::heading(), true);
    m_line = centredLabel(theme, VaultPalette::muted(), VaultType::body(), true);
    column->addWidget(m_title);
    column->addWidget(m_line);
    connect(&view.words(), &Copy::selectionChanged, this, &VaultChooseLogin::retranslate);
    // The signal reports later changes only, and the labels were created without text, so the
    // first fill is done here.
    retranslate();
}

void VaultChooseLogin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    narrowColumn(this, widest);
}

void VaultChooseLogin::retranslate() {
    m_title->setText(m_view.words()("Choose a login"));
    m_line->setText(m_view.words()("Select a login on the left to see or copy it."));
}

VaultEmptyVault::VaultEmptyVault(VaultView& view, ImportCommands* imports, QWidget* parent)
    : QWidget(parent), m_view(view), m_imports(imports) {
    Theme& theme = view.needs().theme;
    QVBoxLayout* column = centredColumn(this, 10);
    column->addWidget(new ArtFrame(theme, 96, true, ArtFrame::appIcon()), 0, Qt::AlignHCenter);
    column->addSpacing(6);
    m_title = centredLabel(theme, VaultPalette::ink(), VaultType::title(), true);
    m_line = centredLabel(theme, VaultPalette::muted(), VaultType::body(), true);
    column->addWidget(m_title);
    // The title takes the column's full width, but this line has a fixed width set in resizeEvent
    // and needs the alignment to sit in the middle.
    column->addWidget(m_line, 0, Qt::AlignHCenter);
    column->addSpacing(14);
    m_add = new VaultButton(theme, QString(), VaultButton::Kind::primary);
    m_add->setObjectName(QStringLiteral("vault-empty-add"));
    m_add->setSymbol(QStringLiteral("plus"));
    m_add->setMinimumWidth(200);
    connect(m_add, &QAbstractButton::clicked, this, &VaultEmptyVault::add);
    column->addWidget(m_add, 0, Qt::AlignHCenter);
    m_import = new VaultButton(theme, QString(), VaultButton::Kind::quiet);
    m_import->setObjectName(QStringLiteral("vault-empty-import"));
    m_import->setSymbol(QStringLiteral("square.and.arrow.down"));
    connect(m_import, &QAbstractButton::clicked, this, [this] {
        if (m_imports) m_imports->importLogins();
    });
    column->addWidget(m_import, 0, Qt::AlignHCenter);

    // Not added to the column: resizeEvent places it by hand.
    m_lock = view.lockButton(VaultButton::Kind::quiet, this);

    // The window's default action while the empty vault shows.
    m_return = new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WindowShortcut);
    // Qt gives the main Return key and the keypad's Enter separate key codes, so each has its own
    // shortcut.
    m_enter = new QShortcut(QKeySequence(Qt::Key_Enter), this, nullptr, nullptr, Qt::WindowShortcut);
    for (QShortcut* key : {m_return, m_enter}) {
        // Both start disabled, and showEvent turns them on. They listen across the whole window,
        // so left enabled they could claim the key while another pane is showing.
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this, [this] {
            // Going through click() gives the key the same path as the mouse, ending in add().
            if (isVisible() && m_add->isEnabled()) m_add->click();
        });
    }
    connect(&view.words(), &Copy::selectionChanged, this, &VaultEmptyVault::retranslate);
    retranslate();
}

void VaultEmptyVault::retranslate() {
    const Copy& words = m_view.words();
    m_title->setText(words("Your vault is empty"));
    m_line->setText(words("Nothing to guard yet. Add a login and give this door a job."));
    m_add->setText(words("Add Login"));
    m_import->setText(words("Import Logins…"));
}

void VaultEmptyVault::add() {
    // The sound callback is optional and is tested before it is called.
    if (m_view.needs().play) m_view.needs().play(VaultCue::add);
    m_view.model().startAdding();
}

void VaultEmptyVault::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    narrowColumn(this, widest);
    // The line wraps at 300 points (less in a narrower pane), centred.
    m_line->setFixedWidth(std::max(0, std::min(300, width() - 48)));
    // The lock button over the bottom-leading corner: 12 from the side, 8 from the bottom.
    const QSize size = m_lock->sizeHint();
    // Placed by hand, the button isn't mirrored by a layout, so the leading side is chosen here.
    // With a pane of 500 and a button of 80, x is 12 left to right and 408 right to left.
    const int x = layoutDirection() == Qt::RightToLeft ? width() - 12 - size.width() : 12;
    m_lock->setGeometry(QRect(QPoint(x, height() - 8 - size.height()), size));
    // Keeps the button above the column's holder where the two overlap in a low pane.
    m_lock->raise();
}

void VaultEmptyVault::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_return->setEnabled(true);
    m_enter->setEnabled(true);
}

void VaultEmptyVault::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_return->setEnabled(false);
    m_enter->setEnabled(false);
}

} // namespace kv
