#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "text/copy.h"
#include "window/model/vault_view_needs.h"

#include <QVariant>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace kv {

class InkLabel;

// The strength meter's place in the view; the view draws track and fill over it.
class StrengthMeter : public QWidget {
    Q_OBJECT
public:
    explicit StrengthMeter(QWidget* parent = nullptr);
};

// The estimated strength of a password as a word and a five-step meter. It scores a short
// moment after its input settles: every change of input waits 0.1 s and then asks the score
// operation; a newer input, or the view going away, drops the older request, and a result is
// shown only while live says so. The last level stays on show until a newer one arrives.
class StrengthView : public QWidget {
    Q_OBJECT
public:
    // The score, 0 to 4, or none.
    using Score = std::function<QCoro::Task<std::optional<int>>()>;

    static constexpr std::chrono::milliseconds settleTime{100};
    static constexpr double meterHeight = 5;
    static constexpr int spacing = 6;

    // live: whether a finished score may be shown (always, when empty).
    StrengthView(const VaultViewNeeds& needs, Score score, std::function<bool()> live = {},
                 QWidget* parent = nullptr);
    ~StrengthView() override;

    // The value whose change starts a new score; compared for equality only.
    void setInput(const QVariant& input);
    const QVariant& input() const { return m_input; }

    std::optional<int> level() const { return m_level; }
    // The share of the meter filled now (animated towards fillFraction(level)).
    double meterFill() const { return m_fill.value(); }
    // How many score requests were made so far, and how many of them have not answered yet.
    int requests() const { return m_requests; }
    int inFlight() const { return m_inFlight; }

    // The English word of a level ("Unrated" for none or anything outside 0 to 4).
    static QString word(std::optional<int> level);
    static QColor meterInk(std::optional<int> level, bool dark);
    // (level + 1) / 5, or 0 without a level.
    static double fillFraction(std::optional<int> level);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restart();
    void cancel();
    QCoro::Task<void> run(int generation);
    void setLevel(std::optional<int> level);
    void retranslate();

    VaultViewNeeds m_needs;
    Score m_score;
    std::function<bool()> m_live;
    Copy m_words;
    QVariant m_input;
    bool m_started = false;
    std::optional<int> m_level;
    int m_generation = 0;
    int m_requests = 0;
    int m_inFlight = 0;
    ScheduledCall m_settle;
    Animated m_fill{m_needs.theme.motion(), 0};
    InkLabel* m_caption;
    InkLabel* m_word;
    QWidget* m_meter;
};

} // namespace kv
