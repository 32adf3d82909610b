/*
 * Walks from the marker widget up to the nearest item view and rewrites that view's palette.
 * Showing, reparenting or updating the marker repeats the walk, so a view it is moved into is
 * changed too.
 */
#include "window/logins/vault_list_highlight.h"

#include "window/parts/view_accessibility.h"

#include <QAbstractItemView>
#include <QEvent>

namespace kv {

namespace {
// A palette holds separate colours for each group; changing just the active one would leave the
// highlight visible in an unfocused window or a disabled list.
constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
} // namespace

VaultListHighlight::VaultListHighlight(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    ViewAccessibility::hide(this);
}

QAbstractItemView* VaultListHighlight::apply() {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        auto* view = qobject_cast<QAbstractItemView*>(up);
        if (!view) continue;
        QPalette palette = view->palette();
        for (QPalette::ColorGroup group : groups) {
            palette.setColor(group, QPalette::Highlight, Qt::transparent);
            palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
        }
        view->setPalette(palette);
        return view;
    }
    return nullptr;
}

bool VaultListHighlight::highlightIsOff(const QAbstractItemView* view) {
    for (QPalette::ColorGroup group : groups) {
        // Alpha decides, not the colour itself: one group with any opacity is enough to return
        // false.
        if (view->palette().color(group, QPalette::Highlight).alpha() != 0) return false;
    }
    return true;
}

bool VaultListHighlight::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange ||
        event->type() == QEvent::UpdateRequest)
        apply();
    return QWidget::event(event);
}

} // namespace kv
