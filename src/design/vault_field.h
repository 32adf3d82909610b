#pragma once

#include "design/finish_params.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace kv {

// A text field on a sunken well: a frameless line edit with 12/9 pt margins, at least 44 pt
// high. The well shows focus while the line edit has focus or when set focused.
class VaultField : public QWidget {
    Q_OBJECT
public:
    explicit VaultField(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }

    void setTint(std::optional<AdaptiveColor> tint);
    void setRim(AdaptiveColor rim);
    void setExplicitlyFocused(bool focused);

    bool showsFocus() const;
    // The well's numbers as this field paints them now.
    WellFinishParams finishParams() const;
    WellFinishParams finishParams(double displayScale) const;

    static constexpr double cornerRadius = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    QLineEdit* m_edit;
    std::optional<AdaptiveColor> m_tint;
    AdaptiveColor m_rim;
    bool m_explicitlyFocused = false;
};

} // namespace kv
