#pragma once

#include "design/motion.h"
#include "design/text_runs.h"
#include "design/theme.h"

#include <QAbstractButton>
#include <QList>
#include <QVariant>
#include <QWidget>

class QLabel;

namespace kv {

class VaultOverflow;

// One option of a chooser: raised key when not selected, sunk into a tinted well when selected.
// Icon, text and check mark run in the layout direction. A wrapped text keeps the option's
// padding above and below it (plus the 1-pt sink), clear of the rim. The rectangle is the face;
// the key's shadows fall outside (see VaultOverflow). Disabled, it fades to disabledOpacity.
class VaultChoiceOption : public QAbstractButton, public TextRunSource {
    Q_OBJECT
public:
    // Drawn with theme, repainted on its changes.
    VaultChoiceOption(const Theme& theme, QVariant value, const QString& label, const QString& symbol,
                      QWidget* parent = nullptr);

    QVariant value() const { return m_value; }
    QString symbol() const { return m_symbol; }
    // The selected outline: opacity and width.
    static std::pair<double, double> outline(bool usesSoftEdges) {
        return usesSoftEdges ? std::pair{0.65, 0.75} : std::pair{1.0, 1.5};
    }
    // How far the content has sunk (1 pt when selected without reduce motion).
    double sink() const { return m_sink.value(); }
    // Where the text is drawn, before the sink.
    QRectF textRect() const { return textRect(QRectF(rect())); }

    static constexpr int horizontalPadding = 10;
    // Above and below a text that wraps past the 44-pt minimum.
    static constexpr int verticalPadding = 10;
    static constexpr double disabledOpacity = 0.48;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(44, 44); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QList<TextRun> textRuns() const override { return {TextRun{text(), font(), textRect(), true, false}}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void checkStateSet() override;
    void nextCheckState() override {} // the chooser decides what is selected

private:
    QRectF textRect(const QRectF& content) const;
    void refresh();
    void paintLook(QPainter& painter);
    void paintFace(QPainter& painter, const DesignEnv& env);
    const Theme& m_theme;
    QVariant m_value;
    QString m_symbol;
    Animated m_sink{m_theme.motion(), 0};
    StateFade m_look{m_theme.motion(), 0};
    VaultOverflow* m_overflow = nullptr;
};

// The segmented chooser: a title over options laid out in a row when their ideal width fits,
// else in a column, each at least 44 × 44, long texts wrapping at full height. The row runs
// from the leading edge and the column is leading-aligned: both mirror under right-to-left.
class VaultChoices : public QWidget {
    Q_OBJECT
public:
    struct Choice {
        QVariant value;
        QString label;
        QString symbol;
    };

    // The options and the title are drawn with theme.
    VaultChoices(const Theme& theme, const QString& title, const QList<Choice>& choices, QWidget* parent = nullptr);

    QVariant selection() const { return m_selection; }
    // Selecting the value already selected changes nothing and signals nothing.
    void setSelection(const QVariant& value);

    bool isRow() const { return m_row; }
    const QList<VaultChoiceOption*>& options() const { return m_options; }
    QLabel* titleLabel() const { return m_title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    static constexpr int spacing = 6;
    static constexpr int optionSpacing = 4;

signals:
    void selectionChanged(const QVariant& value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void recolourTitle();
    int idealRowWidth() const;
    int arrange(int width, bool apply);

    const Theme& m_theme;
    QLabel* m_title;
    QList<VaultChoiceOption*> m_options;
    QVariant m_selection;
    bool m_row = true;
};

} // namespace kv
