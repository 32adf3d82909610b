#pragma once

#include <QPointer>
#include <QWidget>

#include "design/text_runs.h"
#include "window/settings/preferences_bar.h"

namespace kv {

class PreferencesBar;
class Preferences;
class Tween;
class VaultView;

// The header band across the top of the vault window: the mark and the title once the layout
// has formed, and the settings button at the trailing edge (its symbol alone below 560). It is
// 52 high, slides down into place when the door lands, and its title reads "Password" below 380.
class VaultLintel : public QWidget, public TextRunSource {
    Q_OBJECT
public:
    VaultLintel(VaultView& view, Preferences& center, QWidget* parent = nullptr);
    ~VaultLintel() override;

    PreferencesBar* settings() const { return m_settings; }
    // The title as shown now, and its opacity.
    QString titleText() const;
    double titleOpacity() const;
    double titleInset() const;
    // How far the band is pushed up now (60 before the landing, 0 after).
    double slide() const;

    QSize sizeHint() const override;
    QList<TextRun> textRuns() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

signals:
    void slideChanged();

private:
    // The title's font (shrunk to 85 % at most), the mark's place and the room for the text.
    struct TitleLayout {
        QFont font;
        QRectF mark;
        QRectF text;
        QRectF room;
    };
    TitleLayout titleLayout() const;
    void stageMoved();
    void rebuildSettings();
    void placeSettings();

    VaultView& m_view;
    Preferences& m_center;
    QPointer<PreferencesBar> m_settings;
    bool m_iconOnly = false;
    bool m_formed = false;
    bool m_arrived = false;
    Tween* m_titleFade;
    Tween* m_slide;
};

// The band's shadow on the stage below it; takes no clicks.
class VaultLintelShadow : public QWidget {
    Q_OBJECT
public:
    VaultLintelShadow(VaultView& view, QWidget* parent = nullptr);
    static constexpr int reach = 10;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VaultView& m_view;
};

} // namespace kv
