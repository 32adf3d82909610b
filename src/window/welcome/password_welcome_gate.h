#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "platform/clock.h"
#include "platform/device_locale.h"
#include "sound/vault_cue.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QGraphicsOpacityEffect;
class QScrollArea;

namespace kv {

class Theme;
class UserDefaults;
class VaultFeedback;
class VaultPressButton;
class WelcomeDoor;

// Whether a gate of this process has let the owner in: every gate made later starts entered,
// even before the completion setting is written or when it cannot be read. One per process.
struct WelcomeVisit {
    bool entered = false;
};

// The sounds of the tour: the sound player's cues, its music and its door clips.
struct WelcomeSound {
    std::function<void(VaultCue)> play;
    std::function<void()> startTourMusic;
    std::function<void()> finishTourMusic;
    std::function<void()> openDoor;

    // The process's sound player.
    static WelcomeSound of(VaultFeedback& feedback);
};

// What the gate reaches outside itself; the program makes each once and hands them down.
struct WelcomeNeeds {
    // "passwordWelcomeCompleted.v1", "vaultLanguage", "vaultMusic", "vaultEffects".
    UserDefaults& defaults;
    // The device's languages and region: what the "system" language choice follows.
    const DeviceLocale& device;
    Theme& theme;
    // The intro's and the opening door's waits.
    Scheduler& scheduler;
    WelcomeVisit& visit;
    WelcomeSound sound;
    // Builds the language picker of the top bar; without one the bar shows the chosen
    // language's flag and name.
    std::function<QWidget*(QWidget* parent)> languagePicker;
    // Where the compiled string tables are; empty for the program's own.
    QString strings;
};

// Stands in front of its content until the owner has entered. On the first run it shows a short
// tour (a door that lands, a title and a text per page, the progress, the main button, a
// language picker and a mute button); finishing it stores "passwordWelcomeCompleted.v1", calls
// the finish callback and shows the content. Once the tour is completed the content shows at
// once. Every text comes from the "Welcome" table of the chosen language.
class PasswordWelcomeGate : public QWidget {
    Q_OBJECT
public:
    using Content = std::function<QWidget*(QWidget* parent)>;

    static inline const QString completedKey = QStringLiteral("passwordWelcomeCompleted.v1");
    static inline const QString musicKey = QStringLiteral("vaultMusic");
    static inline const QString effectsKey = QStringLiteral("vaultEffects");

    struct Page {
        const char* title;
        const char* detail;
    };
    static const Page pageTable[3];

    // pages is clamped to 1...3. The content is built when the owner enters.
    PasswordWelcomeGate(int pages, std::function<void()> onFinish, Content content, WelcomeNeeds needs,
                        QWidget* parent = nullptr);
    ~PasswordWelcomeGate() override;

    int pageCount() const { return int(m_titles.size()); }
    bool entered() const { return m_entered; }
    bool completed() const;
    int stage() const { return m_stage; }
    int step() const { return m_step; }
    bool opened() const { return m_opened; }
    bool shine() const { return m_shine; }
    bool forward() const { return m_forward; }
    // The built content once entered; null before.
    QWidget* content() const { return m_content; }

    // The chosen language resolved on this device, and the "Welcome" table's text for a key.
    QString current() const;
    QString words(const QString& key) const;
    // "Step a of b" in the chosen language with that language's digits.
    QString progress() const;

    // Parts of the tour screen, for tests and tools; null once entered.
    VaultPressButton* mainButton() const { return m_main; }
    VaultPressButton* backButton() const { return m_back; }
    VaultPressButton* skipButton() const { return m_skip; }
    VaultPressButton* audioButton() const { return m_audio; }
    WelcomeDoor* door() const { return m_door; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* detailLabel() const { return m_detail; }
    QLabel* progressLabel() const { return m_progressText; }
    QLabel* noticeLabel() const { return m_notice; }
    // The opacity each part shows now (0 hidden ... 1 shown).
    double topBarOpacity() const;
    double mainButtonOpacity() const;

    // A problem the owner must read before entering, shown under the page text in the danger
    // colour (already in the chosen language); empty shows none. Kept until replaced.
    void setNotice(const QString& text);
    QString notice() const { return m_noticeText; }

    // The main button's and the door's action.
    void advance();
    void move(int offset);
    void finishTour();
    void toggleAudio();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Screen;
    bool reduced() const;
    void buildScreen();
    void retranslate();
    void setStage(int stage);
    void runIntro(int index);
    void stopIntro();
    void enter();
    void openDoor();
    void openedTask();
    void audioMoved();
    void completionMoved();
    void placeContent();
    // Fades and places the parts as the motion values stand now.
    void arrange();

    WelcomeNeeds m_needs;
    std::function<void()> m_onFinish;
    Content m_makeContent;
    QStringList m_titles;
    QStringList m_details;

    bool m_entered = false;
    int m_stage = 0;
    bool m_shine = false;
    bool m_opened = false;
    bool m_forward = true;
    bool m_wasCompleted = false;
    QString m_noticeText;
    bool m_arrangePending = false;
    int m_step = 0;
    struct Audio {
        bool music = true;
        bool effects = true;
    } m_previousAudio;

    ScheduledCall m_intro;
    ScheduledCall m_openedWait;
    QPointer<QWidget> m_content;

    // The tour screen and its parts.
    Screen* m_screen = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_topBar = nullptr;
    QWidget* m_picker = nullptr;
    VaultPressButton* m_audio = nullptr;
    WelcomeDoor* m_door = nullptr;
    QWidget* m_progressBlock = nullptr;
    QLabel* m_progressText = nullptr;
    QWidget* m_progressBar = nullptr;
    QWidget* m_pageText = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_detail = nullptr;
    QLabel* m_notice = nullptr;
    VaultPressButton* m_main = nullptr;
    QWidget* m_navigation = nullptr;
    VaultPressButton* m_back = nullptr;
    VaultPressButton* m_skip = nullptr;

    // Motion keyed on the stage: door landing, glow, and each part's arrival.
    Animated m_topBarShown{m_needs.theme.motion(), 0};
    Animated m_doorLanded{m_needs.theme.motion(), 0};
    Animated m_glowScale{m_needs.theme.motion(), 0.2};
    Animated m_glowOpacity{m_needs.theme.motion(), 0};
    Animated m_progressShown{m_needs.theme.motion(), 0};
    Animated m_titleShown{m_needs.theme.motion(), 0};
    Animated m_detailShown{m_needs.theme.motion(), 0};
    Animated m_mainShown{m_needs.theme.motion(), 0};
    Animated m_navigationShown{m_needs.theme.motion(), 0};
    Animated m_pageArrival{m_needs.theme.motion(), 1};
    ScheduledCall m_navigationDelay;
};

} // namespace kv
