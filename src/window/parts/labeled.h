#pragma once

#include <QWidget>

namespace kv {

class Theme;
class InkLabel;

// A field's label above the field: a header row (at least 24 high) of the label in the callout
// font, semibold, muted, then flexible space and an optional accessory; the content below. The
// label is left out for assistive technologies: the field below names itself.
class Labeled : public QWidget {
    Q_OBJECT
public:
    // label: already in the interface language.
    Labeled(Theme& theme, const QString& label, QWidget* content, QWidget* accessory = nullptr,
            QWidget* parent = nullptr);

    InkLabel* label() const { return m_label; }
    QWidget* content() const { return m_content; }
    QWidget* accessory() const { return m_accessory; }

    static constexpr int spacing = 6;
    static constexpr int headerSpacing = 8;
    static constexpr int headerHeight = 24;

private:
    InkLabel* m_label;
    QWidget* m_content;
    QWidget* m_accessory;
};

} // namespace kv
