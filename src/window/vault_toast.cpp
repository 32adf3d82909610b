/*
 * Shows the chosen message as a card and keeps one card current at most, while replaced ones fade
 * out. Reports of the problem, the notice and the lock state all end in follow, which compares the
 * new choice with the shown one, then relabels the current card or retires it and makes another.
 * positionCards lays out every card, retiring ones included, and runs again whenever a card's rise
 * moves.
 */
#include "window/vault_toast.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_finishes.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "vault/vault.h"
#include "window/parts/symbol_view.h"
#include "window/parts/ink_label.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"
#include "window/parts/view_motion.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// One message on its raised capsule with the shadow beneath. The widget is larger than the
// capsule by shadowRoom on every side, so the shadow is drawn inside it.
class ToastCard : public QWidget {
public:
    ToastCard(Theme& theme, const VaultToast::Message& message, QWidget* parent) : QWidget(parent), m_theme(theme) {
        // cardsOf finds cards by this name and casts them unchecked, as ToastCard has no Q_OBJECT
        // for a checked cast. No other direct child of the toast may carry the name.
        setObjectName(QStringLiteral("vault-status"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const double room = VaultToast::shadowRoom;
        auto* row = new QHBoxLayout(this);
        // Shadow room plus the capsule's own padding: 16 + 16 = 32 at the sides, 16 + 10 = 26
        // above and below.
        row->setContentsMargins(int(room) + 16, int(room) + 10, int(room) + 16, int(room) + 10);
        row->setSpacing(8);
        const AdaptiveColor ink = message.problem ? VaultPalette::dangerInk() : VaultPalette::ink();
        const QString symbol = message.problem ? QStringLiteral("exclamationmark.triangle.fill")
                                               : QStringLiteral("checkmark.circle.fill");
        row->addWidget(new SymbolView(theme, symbol, ink, QSize(18, 18), 17), 0, Qt::AlignTop);
        label = new InkLabel(theme, ink, VaultType::callout(QFont::DemiBold), true, this);
        row->addWidget(label, 1);
        opacity = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(opacity);
        fade = new Tween(theme.motion(), 0, this);
        rise = new Tween(theme.motion(), 0, this);
        connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    }

    InkLabel* label = nullptr;
    QGraphicsOpacityEffect* opacity = nullptr;
    Tween* fade = nullptr;
    Tween* rise = nullptr;
    bool leaving = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double room = VaultToast::shadowRoom;
        const QRectF capsule = QRectF(rect()).adjusted(room, room, -room, -room);
        const DesignEnv env = m_theme.env(VaultFinish::deviceScale(painter));
        // The toast's own shadow: shade at 0.28, radius 10, 4 down; made once per size and look.
        const QSize pixels = (QSizeF(size()) * env.displayScale).toSize();
        // The size is compared in device pixels, so a new display scale remakes the shadow just as
        // a resize does.
        if (m_shadow.size() != pixels || m_shadowDark != env.dark) {
            QImage mask(pixels, QImage::Format_ARGB32_Premultiplied);
            mask.setDevicePixelRatio(env.displayScale);
            mask.fill(Qt::transparent);
            {
                // This painter must end with its scope, before castShadow reads the mask. The
                // mask's pixel ratio lets it draw in widget units, while the blur and offset below
                // are scaled by hand: 4 down is 8 pixels at scale 2.
                QPainter m(&mask);
                m.setRenderHint(QPainter::Antialiasing);
                m.fillPath(VaultShape::capsule().path(capsule), Qt::black);
            }
            m_shadow = VaultFinish::castShadow(mask, VaultFinish::blurSigma(10) * env.displayScale,
                                               4 * env.displayScale, VaultPalette::shade().resolve(env.dark), 0.28);
            m_shadowDark = env.dark;
        }
        painter.drawImage(QRectF(rect()), m_shadow);
        const VaultRaisedFinish finish{VaultShape::capsule(), VaultMetal::key, false, false, VaultRaisedFace::panel};
        finish.paint(painter, capsule, env);
    }

private:
    Theme& m_theme;
    QImage m_shadow;
    bool m_shadowDark = false;
};

} // namespace

// The cards on screen: every child is one.
static QList<ToastCard*> cardsOf(const QWidget* toast) {
    QList<ToastCard*> list;
    for (QWidget* child : toast->findChildren<QWidget*>(QStringLiteral("vault-status"), Qt::FindDirectChildrenOnly))
        list.append(static_cast<ToastCard*>(child));
    return list;
}

VaultToast::VaultToast(VaultView& view, QWidget* parent) : QWidget(parent), m_view(view) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    VaultModel& model = view.model();
    connect(&model, &VaultModel::problemChanged, this, &VaultToast::follow);
    connect(&model, &VaultModel::noticeChanged, this, &VaultToast::follow);
    connect(&view.vault(), &Vault::isUnlockedChanged, this, &VaultToast::follow);
    // A new language changes the words but not the message, so the card stays and is laid out
    // again for its new text.
    connect(&view.words(), &Copy::selectionChanged, this, [this] {
        if (auto* card = static_cast<ToastCard*>(m_card.data()); card && m_shown)
            card->label->setText(m_view.words()(m_shown->notice));
        positionCards();
    });
    follow();
}

VaultToast::~VaultToast() = default;

std::optional<VaultToast::Message> VaultToast::choose(const Notice& problem, const Notice& notice, bool unlocked) {
    const Message message = problem.isEmpty() ? Message{notice, false} : Message{problem, true};
    if (message.notice.isEmpty() || !unlocked) return std::nullopt;
    return message;
}

// Includes cards still fading out or waiting for deleteLater, so it can exceed 1 while messages
// change.
int VaultToast::cardCount() const { return int(cardsOf(this).size()); }

QWidget* VaultToast::makeCard(const Message& message) {
    auto* card = new ToastCard(m_view.needs().theme, message, this);
    card->label->setText(m_view.words()(message.notice));
    connect(card->fade, &Tween::changed, card, [card] { card->opacity->setOpacity(card->fade->value()); });
    // Opacity concerns this card alone, but rise is part of a card's y, which positionCards works
    // out for them all.
    connect(card->rise, &Tween::changed, this, &VaultToast::positionCards);
    card->show();
    return card;
}

void VaultToast::retire(QWidget* widget) {
    auto* card = static_cast<ToastCard*>(widget);
    card->leaving = true;
    const bool reduced = m_view.needs().theme.reduceMotion();
    // Removal is a fade; under reduce motion too, but quicker to read as one change.
    connect(card->fade, &Tween::changed, card, [card] {
        if (card->fade->value() <= 0) card->deleteLater();
    });
    card->fade->animateTo(0, ViewCurve::spring(0.36, 0.82));
    // If the tween has nothing to run, no further change may come to trigger the deletion above,
    // so it is done here. Reduce motion takes this path too and drops the card without playing the
    // fade.
    if (!card->fade->isRunning() || reduced) {
        card->fade->jumpTo(0);
        card->deleteLater();
    }
}

void VaultToast::follow() {
    const VaultModel& model = m_view.model();
    const std::optional<Message> next = choose(model.problem(), model.notice(), m_view.vault().isUnlocked());
    // Identity is the message's key: the same key keeps its card, whatever its number says.
    const bool sameCard = next && m_shown && next->notice.key == m_shown->notice.key && next->problem == m_shown->problem;
    if (sameCard) {
        // A count going from 2 to 3 under one key just rewrites the label: the card keeps its
        // tweens and is placed again, as its size may differ.
        m_shown = next;
        if (auto* card = static_cast<ToastCard*>(m_card.data())) card->label->setText(m_view.words()(next->notice));
        positionCards();
        return;
    }
    if (m_card) retire(m_card);
    m_card = nullptr;
    m_shown = next;
    // Locking hides the toast at once.
    if (!m_view.vault().isUnlocked()) {
        // Covers the card retired just above and those retired earlier. hide() takes them off
        // screen now, while deleteLater waits for the event loop.
        for (ToastCard* card : cardsOf(this)) {
            card->hide();
            card->deleteLater();
        }
    }
    if (!next) {
        positionCards();
        return;
    }
    auto* card = static_cast<ToastCard*>(makeCard(*next));
    m_card = card;
    const bool reduced = m_view.needs().theme.reduceMotion();
    const ViewCurve spring = reduced ? ViewCurve::easeInOut(0.2) : ViewCurve::spring(0.36, 0.82);
    card->rise->jumpTo(reduced ? 0 : 14);
    card->fade->jumpTo(0);
    // Set by hand because jumping to 0 from 0 need not report a change, and a
    // QGraphicsOpacityEffect starts at 0.7.
    card->opacity->setOpacity(0);
    card->fade->animateTo(1, spring);
    card->rise->animateTo(0, spring);
    positionCards();
}

void VaultToast::place(const QSize& column) {
    m_column = column;
    setGeometry(QRect(QPoint(0, 0), column));
    positionCards();
}

// Card sizes include the shadow room, and the positions make up for it. In a column 400 by 600,
// widest is 360 + 32 = 392, so x is 4 and the capsule begins at 20, which is outerSide. A card 72
// high rests at y = 600 - 14 - 72 + 16 = 530, and its capsule ends at 586, outerBottom above the
// edge. A rise of 14 puts it at 544.
void VaultToast::positionCards() {
    const int room = int(shadowRoom);
    const int widest = std::max(0, m_column.width() - 2 * outerSide) + 2 * room;
    for (ToastCard* card : cardsOf(this)) {
        const int width = std::min(widest, card->sizeHint().width());
        const int height = card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
        const int x = (m_column.width() - width) / 2;
        const int y = m_column.height() - outerBottom - height + room + int(std::lround(card->rise->value()));
        card->setGeometry(x, y, width, height);
    }
}

} // namespace kv
