#pragma once

#include "window/parts/view_motion.h"

#include <QHash>
#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QUuid>

#include <optional>

namespace kv {

class LoginListModel;
class VaultView;
class WebsiteIconLoader;
struct LoginSummary;

// The rows' entry: every row fades in sliding from 22 points to the left, row p of the first
// 14 after 0.34 + 0.05 × p seconds and every later one after 1.04 s, all on the same spring;
// they leave together at once. Under reduce motion they jump. Kept as two moments, so it costs
// the same for ten rows as for ten thousand.
class StaggeredEntry : public QObject {
    Q_OBJECT
public:
    explicit StaggeredEntry(MotionTime& time, QObject* parent = nullptr);
    ~StaggeredEntry() override;

    void setArrived(bool arrived, bool reduceMotion);
    bool arrived() const { return m_arrived; }
    // 0 (away) to 1 (in place; a spring may overshoot) for the row at a position now.
    double progress(int position) const;
    bool isMoving() const;

    static constexpr double slide = -22;

signals:
    // A frame passed while rows move.
    void moved();

private:
    double progressAt(int position, double seconds) const;
    void frame();

    MotionTime& m_time;
    bool m_arrived = false;
    bool m_jumped = true;
    // When the last change happened, and the moment before (for rows leaving mid-entry).
    std::chrono::nanoseconds m_changed{0};
    std::optional<std::chrono::nanoseconds> m_arrivedAt;
    ScheduledCall m_next;
};

// Paints one login row: the login's icon, its title and the line under it, on the hover or
// selection background with the selection rim; rows enter staggered. No widget per row: icon
// tiles are loaded per login and kept as pixmaps, so a page of rows paints quickly.
class LoginRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    LoginRowDelegate(VaultView& view, LoginListModel& rows, QAbstractItemView* list);
    ~LoginRowDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The row's height: 2 + 9 + the taller of the icon (36) and the two lines + 9 + 2.
    int rowHeight() const;
    // The id of the row shown selected: the selection while open, the ghost's while locked.
    std::optional<QUuid> shownSelection() const;

    StaggeredEntry& entry() { return m_entry; }
    // The selection and hover backgrounds' strength for a login now (0 to 1).
    double selectedAmount(const QUuid& id) const;
    double hoveredAmount(const QUuid& id) const;

    // Forgets tiles and loaders of logins no longer listed.
    void prune();

    static constexpr int iconSide = 36;
    static constexpr int rowInset = 2;
    static constexpr int marginX = 10;
    static constexpr int marginY = 9;
    static constexpr double cornerRadius = 11;

private:
    struct Icon {
        QPointer<WebsiteIconLoader> loader;
        QPixmap pixmap;
        qint64 imageKey = -1;
        QString fallback;
        bool dark = false;
        double scale = 0;
        bool keyMark = false;
        bool network = false;
    };
    struct Fade {
        std::optional<QUuid> current;
        std::optional<QUuid> previous;
        Tween* in = nullptr;  // towards current
        Tween* out = nullptr; // away from previous
    };

    void follow(Fade& fade, std::optional<QUuid> id, double seconds);
    double amount(const Fade& fade, const QUuid& id) const;
    const QPixmap& iconPixmap(const LoginSummary& login, double scale, bool dark) const;

    VaultView& m_view;
    LoginListModel& m_rows;
    QAbstractItemView* m_list;
    StaggeredEntry m_entry;
    Fade m_selected;
    Fade m_hovered;
    mutable QHash<QUuid, Icon> m_icons;
};

// The platform list of the login rows: arrow keys and clicks move the selection, which is the
// window model's; the hover is the view's. In the compact form a click or Return on the
// selected row (while the list has focus) opens the login.
class LoginListView : public QListView {
    Q_OBJECT
public:
    LoginListView(VaultView& view, LoginListModel& rows, QWidget* parent = nullptr);

    LoginRowDelegate& delegate() const { return *m_delegate; }
    LoginListModel& rows() const { return m_rows; }
    void setCompact(bool compact);
    bool compact() const { return m_compact; }

    // Shows the selection of the model (open) or of the ghost (locked) as the current row.
    void showSelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void hoverAt(const QPoint& position);
    void open(const QModelIndex& index);

    VaultView& m_view;
    LoginListModel& m_rows;
    LoginRowDelegate* m_delegate;
    bool m_compact = false;
    bool m_showing = false;
};

} // namespace kv
