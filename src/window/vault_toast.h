#pragma once

#include "text/notice.h"

#include <QPointer>
#include <QWidget>

namespace kv {

class InkLabel;
class Tween;
class VaultView;

// The window's status toast: the model's problem (warning sign, danger ink) before its notice
// (check mark, ink), and nothing while the vault is locked. A new message arrives as a new card
// (rising 14 points and fading in; a fade alone under reduce motion) while the old one fades
// out; the same message again keeps its card. It has no timer: the model clears notices.
class VaultToast : public QWidget {
    Q_OBJECT
public:
    struct Message {
        Notice notice;
        bool problem = false;
        bool operator==(const Message&) const = default;
    };

    explicit VaultToast(VaultView& view, QWidget* parent = nullptr);
    ~VaultToast() override;

    // What shows now: the problem if there is one, else the notice; none when both are empty or
    // the vault is locked.
    static std::optional<Message> choose(const Notice& problem, const Notice& notice, bool unlocked);
    const std::optional<Message>& shown() const { return m_shown; }
    // The card of the shown message (none when nothing shows) and how many cards are on screen.
    QWidget* card() const { return m_card; }
    int cardCount() const;

    // Lays the toast over the bottom edge of a column of this width and height.
    void place(const QSize& column);

    static constexpr int outerSide = 20;
    static constexpr int outerBottom = 14;
    static constexpr double shadowRoom = 16;

private:
    void follow();
    QWidget* makeCard(const Message& message);
    void retire(QWidget* card);
    void positionCards();

    VaultView& m_view;
    std::optional<Message> m_shown;
    QPointer<QWidget> m_card;
    QSize m_column;
};

} // namespace kv
