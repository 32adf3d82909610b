/*
 * Stacks the vault view and hands control between the locked door and the unlocked layout.
 * VaultBody places the header band, its shadow and the stage view, and tells the stage when it
 * appears or disappears. VaultStageView listens to the view's stage and the vault's lock state,
 * and its follow() derives visibility, keyboard reach, focus and dimming from them in one pass. A
 * dynamic property on the layout carries its inactive state to the accessibility interface.
 */
#include "window/vault_body.h"

#include "design/motion.h"
#include "platform/biometry.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "vault/vault.h"
#include "window/logins/vault_detail_pane.h"
#include "window/door/vault_door.h"
#include "window/logins/vault_sidebar.h"
#include "window/vault_lintel.h"
#include "window/parts/vault_stage_geometry.h"
#include "window/model/vault_view.h"
#include "window/parts/view_motion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv {

namespace G = VaultStageGeometry;

namespace {

// Written by VaultStageView::follow() on the layout and read by the accessibility interface, which
// so needs no pointer to the stage view.
const char* const inactiveProperty = "kvStageInactive";
// Holds a widget's own focus policy while setReachable() has it at NoFocus; its presence means the
// widget is withdrawn.
const char* const focusPolicyProperty = "kvFocusPolicy";

// The unlocked layout as assistive technologies see it: itself and everything in it, but only
// while it is in use; otherwise an invisible leaf.
class StageLayerAccessible : public QAccessibleWidget {
public:
    explicit StageLayerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}
    bool inactive() const { return widget()->property(inactiveProperty).toBool(); }
    // childCount(), child() and indexOfChild() must agree: while inactive they give 0, null and
    // -1, so a client cannot reach a child by one route that another denies.
    int childCount() const override { return inactive() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return inactive() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return inactive() ? -1 : QAccessibleWidget::indexOfChild(child);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (inactive()) s.invisible = true;
        return s;
    }
};

// Null for other objects lets Qt go on to its remaining factories.
QAccessibleInterface* stageFactory(const QString&, QObject* object) {
    if (auto* layout = qobject_cast<VaultUnlockedLayout*>(object)) return new StageLayerAccessible(layout);
    return nullptr;
}

void installStageAccessibility() {
    // The static initialiser installs the factory once per process, however many stage views are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(stageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Takes a tree out of the keyboard's reach and gives it back with the policies it had.
void setReachable(QWidget* root, bool reachable) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // A widget with a focus proxy hands its policy on to the proxy; the proxy is handled itself.
        if (widget->focusProxy()) continue;
        if (reachable) {
            const QVariant kept = widget->property(focusPolicyProperty);
            // Only a widget with a stored policy is changed, so one added since the withdrawal
            // keeps its own.
            if (kept.isValid()) widget->setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
            // Setting an invalid QVariant removes the property, so the next withdrawal records the
            // policy afresh.
            widget->setProperty(focusPolicyProperty, QVariant());
        } else {
            // Stored only the first time. A second withdrawal would otherwise save NoFocus over,
            // say, StrongFocus, and giving the tree back would leave the widget unreachable.
            if (!widget->property(focusPolicyProperty).isValid())
                widget->setProperty(focusPolicyProperty, int(widget->focusPolicy()));
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
    // Changing the policy does not take focus from a widget that already has it, so it is cleared
    // here. With no focus widget isAncestorOf() is false and nothing is dereferenced.
    if (!reachable && root->isAncestorOf(QApplication::focusWidget())) QApplication::focusWidget()->clearFocus();
}

class DimLayer : public QWidget {
public:
    DimLayer(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    double opacity = 0.3;

protected:
    void paintEvent(QPaintEvent*) override {
        if (opacity <= 0) return;
        QPainter painter(this);
        QColor shade = VaultPalette::shade().resolve(m_theme.isDark());
        // The opacity scales the colour's own alpha: a shade of alpha 0.5 at opacity 0.3 would be
        // painted at 0.15.
        shade.setAlphaF(float(shade.alphaF() * opacity));
        painter.fillRect(rect(), shade);
    }

private:
    Theme& m_theme;
};

} // namespace

// Stage ---------------------------------------------------------------------------------------

VaultStageView::VaultStageView(VaultView& view, VaultStage& stage, VaultLayoutNeeds layout, QWidget* parent)
    : QWidget(parent), m_view(view), m_stage(stage) {
    installStageAccessibility();
    setObjectName(QStringLiteral("vault-stage"));
    // Siblings stack in order of creation: the layout lowest, the dim layer over it, the door on
    // top.
    m_layout = new VaultUnlockedLayout(view, std::move(layout), this);
    m_dim = new DimLayer(view.needs().theme, this);
    m_door = new VaultDoorGroup(view, stage, this);
    m_dimming = new Tween(view.needs().theme.motion(), 0.3, this);
    connect(m_dimming, &Tween::changed, this, [this] {
        static_cast<DimLayer*>(m_dim)->opacity = m_dimming->value();
        m_dim->update();
    });
    connect(&view, &VaultView::stageChanged, this, &VaultStageView::follow);
    connect(&view.vault(), &Vault::isUnlockedChanged, this, &VaultStageView::follow);
    // The last diving state and the dim value are set before the first follow(), so a stage that
    // starts mid-dive or inside does not count as a change and animate.
    m_lastDiving = view.stage().diving;
    const VaultView::Stage& s = view.stage();
    m_dimming->jumpTo(s.diving || s.inside ? 0 : 0.3);
    follow();
}

double VaultStageView::dim() const { return m_dimming->value(); }

// Brings the widgets into line with the current stage. It runs for both stage and lock changes, so
// the focus and animation steps compare with the last state and act only on a difference.
// Visibility is set first because the focus choice below asks what is visible.
void VaultStageView::follow() {
    const VaultView::Stage& s = m_view.stage();
    const bool layoutShown = m_stage.showsLayout();
    m_layout->setVisible(layoutShown);
    m_dim->setVisible(layoutShown);
    m_door->setVisible(m_stage.showsDoor());
    // While the door opens its controls drop away; focus waits on the stage itself.
    if (s.opening && m_door->isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
    // Both conditions are needed: when the vault locks, the layout leaves the keyboard's and
    // assistive technologies' reach at once, even if the stage still says inside.
    const bool active = s.inside && m_view.vault().isUnlocked();
    // m_layoutActive starts true, so a first pass over a locked vault counts as a change and
    // withdraws the layout.
    if (active != m_layoutActive) {
        m_layoutActive = active;
        m_layout->setProperty(inactiveProperty, !active);
        setReachable(m_layout, active);
        if (active && m_layout->showsSidebar()) {
            m_layout->sidebar()->focusList();
        } else if (active) {
            // Nothing to list: focus rests on the pane, so Return reaches its default action.
            m_layout->detail()->setFocus(Qt::OtherFocusReason);
        } else if (!active && m_door->isVisible()) {
            // The unlock bar, or while it is still away, the stage until it returns.
            if (m_door->unlockBar()->isVisible()) {
                m_door->unlockBar()->setFocus(Qt::OtherFocusReason);
            } else {
                setFocus(Qt::OtherFocusReason);
            }
        }
    }
    if (s.diving != m_lastDiving) {
        m_lastDiving = s.diving;
        // Only a flip of diving takes the stage's curve; an empty result, possible since the curve
        // is optional, means no timing.
        const std::optional<G::StageCurve> curve = G::stageCurve(s.diving, s.closing, m_stage.reduceMotion());
        m_dimming->animateTo(s.diving || s.inside ? 0 : 0.3,
                             curve ? ViewCurve::timing(curve->x1, curve->y1, curve->x2, curve->y2, curve->seconds)
                                   : ViewCurve::none());
    } else {
        m_dimming->animateTo(s.diving || s.inside ? 0 : 0.3, ViewCurve::none());
    }
    // Keeps the door group above the layout and the dim layer after each pass.
    m_door->raise();
}

void VaultStageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void VaultStageView::place() {
    const QRect all = rect();
    m_layout->setGeometry(all);
    // Compactness follows the stage's width, so it is worked out again on each resize.
    m_layout->setCompact(G::unlockedCompact(width()));
    m_dim->setGeometry(all);
    m_door->setGeometry(all);
}

// Body ----------------------------------------------------------------------------------------

VaultBody::VaultBody(VaultView& view, VaultBodyNeeds needs) : QWidget(&view), m_view(view) {
    setObjectName(QStringLiteral("vault-body"));
    // The stage comes first because the stage view is built on it. Icons and layout are moved out
    // of needs separately; sounds and center are references and stay usable.
    m_stage = new VaultStage(view, needs.sounds, std::move(needs.icons), this);
    m_stageView = new VaultStageView(view, *m_stage, std::move(needs.layout), this);
    m_shadow = new VaultLintelShadow(view, this);
    m_lintel = new VaultLintel(view, needs.center, this);
    connect(m_lintel, &VaultLintel::slideChanged, this, &VaultBody::place);
    connect(&view.needs().theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    auto* fill = new QVBoxLayout(&view);
    fill->setContentsMargins(0, 0, 0, 0);
    // The view's layout stretches this widget over the whole view, so VaultBody gets its size, and
    // so its place() calls, from there.
    fill->addWidget(this);
    view.setMinimumSize(int(G::minimumWidth), int(G::minimumHeight));
}

VaultBody::~VaultBody() = default;

VaultDoorGroup* VaultBody::door() const { return m_stageView->door(); }
VaultUnlockedLayout* VaultBody::layout() const { return m_stageView->layout(); }

void VaultBody::setFingerprint(bool fingerprint) { door()->setFingerprint(fingerprint); }

namespace {
// The QPointer is taken by value and lives in the coroutine's frame: the body may be destroyed
// while the bus is being asked, and is then null on resumption.
QCoro::Task<void> wordDoorAfterProbe(QPointer<VaultBody> body, QDBusConnection bus) {
    const BiometryType type = co_await biometryType(bus);
    if (body) body->setFingerprint(type == BiometryType::fingerprint);
}
} // namespace

// The task object is dropped on purpose: a QCoro task starts at once and runs on without it.
void VaultBody::probeFingerprint(QDBusConnection bus) {
    auto task = wordDoorAfterProbe(QPointer<VaultBody>(this), std::move(bus));
    Q_UNUSED(task);
}

void VaultBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    VaultFinish::paintBackdrop(painter, QRectF(rect()), m_view.needs().theme.isDark());
}

void VaultBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// Called on resize and for each step of the band's slide. Only the band and its shadow move: at
// slide 60 the band sits at y = -60 and the shadow 60 above its resting place, while the stage
// stays put. The stage's height is held at 0 or more when the body is shorter than the band.
void VaultBody::place() {
    const int band = int(G::bandHeight);
    m_stageView->setGeometry(0, band, width(), std::max(0, height() - band));
    const int slide = int(std::lround(m_lintel->slide()));
    m_lintel->setGeometry(0, -slide, width(), band);
    m_shadow->setGeometry(0, band - slide, width(), VaultLintelShadow::reach);
    // The shadow must lie over the stage and the band over the shadow, so the raises go in this
    // order.
    m_shadow->raise();
    m_lintel->raise();
}

void VaultBody::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Paired with disappeared() in hideEvent(), so the stage follows the body's visibility.
    m_stage->appeared();
}

void VaultBody::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_stage->disappeared();
}

} // namespace kv
