#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace kv {

// Lays its widgets out in the first of two arrangements that fits its width: a row while the
// row's least width fits, else a column. Both follow the layout direction (the row's first slot
// is on the right under right-to-left). Hidden widgets take no room and no spacing.
class FirstThatFits : public QWidget {
    Q_OBJECT
public:
    // One place in the row: a widget, or flexible space when widget is null. minimum is the
    // least width (of a widget: also its ideal width when larger; of a space: its least length).
    // Widgets that expand grow towards their ideal width first; the spaces share what is left,
    // or, in a row without spaces, the widgets that expand do.
    struct Slot {
        QWidget* widget = nullptr;
        int minimum = 0;
        bool expands = false;
    };
    struct Row {
        QList<Slot> items;
        int spacing = 8;
        Qt::Alignment vertical = Qt::AlignVCenter; // or Qt::AlignTop
    };
    struct Column {
        QList<QWidget*> order;
        int spacing = 8;
        // Every widget as wide as the column; otherwise each at its ideal width, leading.
        bool fill = false;
    };

    // Takes the widgets of both arrangements as children; the column names the same widgets.
    FirstThatFits(Row row, Column column, QWidget* parent = nullptr);

    // Whether the row is in use at the present width.
    bool isRow() const { return m_row; }
    // The least width at which the row is used.
    int rowWidth() const;
    // The ideal width of a widget: a wrapping label's unwrapped text, else its size hint.
    static int idealWidth(const QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int arrange(int width, bool apply);
    int arrangeRow(int width, bool apply);
    int arrangeColumn(int width, bool apply);
    void place(QWidget* widget, int x, int y, int width, int height, int total) const;

    Row m_rowSpec;
    Column m_columnSpec;
    bool m_row = true;
};

// Height of a widget at a width: its height for that width when it has one, else its size
// hint's, never below its minimum.
int heightAt(const QWidget* widget, int width);

} // namespace kv
