#pragma once

#include "design/theme.h"
#include "design/vault_button.h"
#include "text/copy.h"
#include "window/model/vault_view_needs.h"

namespace kv {

// A copy button that confirms in place: "Copy" while nothing was just copied, a check mark and
// "Copied" while done. The caller derives done from the model's short-lived copied marker and
// connects clicked to its copy operation; it also chooses the kind. Screen readers hear the
// spoken key as its name and "Copied" as its value while done.
class CopyButton : public VaultButton {
    Q_OBJECT
public:
    CopyButton(QString spoken, const VaultViewNeeds& needs, Kind kind = Kind::inline_, QWidget* parent = nullptr);

    bool done() const { return m_done; }
    void setDone(bool done);
    // 0 while "Copy" shows, 1 while "Copied" shows; springs between them.
    double progress() const { return m_progress.value(); }
    // The two layers' opacity and the confirmation's scale now.
    double copyOpacity() const;
    double copiedOpacity() const;
    double copiedScale() const;

    static constexpr double restingScale = 0.86;
    static constexpr double rowSpacing = 5;

protected:
    QSizeF labelSize() const override;
    void paintLabel(QPainter& painter, const QRectF& area, const QColor& ink) override;
    QList<TextRun> labelRuns(const QRectF& area) const override;

private:
    void retranslate();
    double copiedWidth() const;

    Copy m_words;
    Theme& m_theme;
    QString m_spoken;
    bool m_done = false;
    Animated m_progress{m_theme.motion(), 0};
};

} // namespace kv
