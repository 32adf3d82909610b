#pragma once

#include <QWidget>

class QAbstractItemView;

namespace kv {

// A marker laid inside a list so that the list draws its own selection colours: when it is shown
// in a window, and whenever it is asked to update, it walks up its parents; the first item view
// it meets stops painting the toolkit's selection highlight (its highlight colour becomes clear
// and selected text keeps the text colour). With no item view above it, nothing changes.
class VaultListHighlight : public QWidget {
    Q_OBJECT
public:
    explicit VaultListHighlight(QWidget* parent = nullptr);

    // Walks up and switches the highlight off; the view it changed, or none.
    QAbstractItemView* apply();
    // Whether a view paints no highlight of its own.
    static bool highlightIsOff(const QAbstractItemView* view);

protected:
    bool event(QEvent* event) override;
};

} // namespace kv
