#pragma once

#include "design/vault_palette.h"

#include <QWidget>

namespace kv {

class Theme;

// A symbol of the catalogue in a colour role, centred in a fixed frame; left out for assistive
// technologies (the text beside it says the same).
class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(Theme& theme, QString symbol, AdaptiveColor ink, QSize frame, double side, double weight = 1.0,
               QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setInk(AdaptiveColor ink);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme& m_theme;
    QString m_symbol;
    AdaptiveColor m_ink;
    double m_side;
    double m_weight;
};

} // namespace kv
