/*
 * Lays out the opened vault as a list column beside a detail column, and opens the dialogs that
 * the view and model ask for. Signals from the view, the model and the vault lead to the follow
 * methods, and those for columns and sheets reread the current state, so the constructor can also
 * call them once to catch up. Column changes run through two tweens into place(), which sets the
 * geometry of both columns. An open dialog is remembered in a QPointer, and a set pointer stops a
 * second one from opening. When a dialog goes, the flag that asked for it is cleared, which runs
 * the follow method again, so pointers are reset before flags.
 */
#include "window/vault_unlocked_layout.h"

#include "design/rule.h"
#include "design/vault_button.h"
#include "design/motion.h"
#include "design/sheet_placement.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "vault/vault.h"
#include "window/parts/arrival_box.h"
#include "window/sheets/draft_sheet.h"
#include "window/logins/login_list_view.h"
#include "window/sheets/vault_alert.h"
#include "window/logins/vault_detail_pane.h"
#include "window/model/vault_model.h"
#include "window/logins/vault_sidebar.h"
#include "window/vault_toast.h"
#include "window/model/vault_view.h"
#include "window/parts/view_motion.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// The list column's surface, with the hairline on its trailing edge in the wide form.
class SidebarSurface : public QWidget {
public:
    SidebarSurface(Theme& theme, QWidget* parent = nullptr) : QWidget(parent), m_theme(theme) {
        // Colours are resolved while painting, so a theme change needs just a repaint. The theme
        // is kept by reference and must outlive this widget.
        connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    }
    // The hairline takes one point at the trailing edge, beside the list's 300.
    void setHairline(bool hairline) {
        m_hairline = hairline;
        if (layout()) layout()->setContentsMargins(0, 0, hairline ? 1 : 0, 0);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool dark = m_theme.isDark();
        const int line = m_hairline ? 1 : 0;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // At a width of 301 with the hairline, left-to-right paints the pane over 0 to 300 and the
        // line at 300; right-to-left puts the line at 0 and starts the pane at 1.
        const QRectF pane = rtl ? QRectF(line, 0, width() - line, height()) : QRectF(0, 0, width() - line, height());
        VaultFinish::paintPane(painter, pane, dark);
        if (m_hairline) {
            painter.fillRect(QRectF(rtl ? 0 : width() - 1, 0, 1, height()), VaultPalette::line().resolve(dark));
        }
    }

private:
    Theme& m_theme;
    bool m_hairline = false;
};

} // namespace

VaultSheetMakers VaultSheetMakers::standard(Vault& vault, const VaultKeychain& keychain, SyncPanelSheetNeeds sync,
                                            ImportGuide::Needs guide, ImportCommands* commands) {
    VaultSheetMakers makers;
    // The closure outlives this call, so the keychain and the needs are captured by value. The
    // vault is held by reference and must still exist whenever the maker runs.
    makers.sync = [&vault, keychain, sync](QWidget* window) -> QDialog* {
        return new SyncPanelSheet(vault, keychain, sync, window);
    };
    // The close callback is moved into the actions, which gives each guide its own. The commands
    // pointer is passed on as it is, and may be null.
    makers.importGuide = [guide, commands](QWidget* window, std::function<void()> close) -> QDialog* {
        return new ImportGuide(ImportGuide::Actions::forCommands(commands, std::move(close)), guide, window);
    };
    return makers;
}

// Builds the widgets, then the tweens, then the connections, and runs the follow methods last.
// place() uses both columns, the toast and both tweens without null checks, so they must all exist
// before a tween can report a change.
VaultUnlockedLayout::VaultUnlockedLayout(VaultView& view, VaultLayoutNeeds needs, QWidget* parent)
    : QWidget(parent), m_view(view), m_needs(std::move(needs)) {
    setObjectName(QStringLiteral("vault-unlocked"));
    Theme& theme = view.needs().theme;

    // The list column.
    auto* surface = new SidebarSurface(theme, this);
    m_sidebarColumn = surface;
    auto* sidebarLayout = new QVBoxLayout(surface);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->setSpacing(0);
    m_sidebar = new VaultSidebar(view, m_needs.imports);
    sidebarLayout->addWidget(m_sidebar);
    // Stays installed for the life of the column, because place() casts and uses it
    // unconditionally. It is switched off while the column is opaque, so the list then paints
    // directly.
    m_sidebarColumn->setGraphicsEffect(new QGraphicsOpacityEffect(m_sidebarColumn));
    m_sidebarColumn->graphicsEffect()->setEnabled(false);

    // The detail column: the compact header row, the pane, the toast over its bottom.
    m_detailColumn = new QWidget(this);
    auto* detailOuter = new QVBoxLayout(m_detailColumn);
    detailOuter->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_headerRow = new QWidget();
    auto* headerRow = new QHBoxLayout(m_headerRow);
    headerRow->setContentsMargins(12, 0, 12, 0);
    m_back = new VaultButton(theme, QString(), VaultButton::Kind::quiet);
    m_back->setObjectName(QStringLiteral("vault-back"));
    m_back->setSymbol(QStringLiteral("chevron.backward"));
    // Lets eventFilter() see the button's change of layout direction and turn the arrow round.
    m_back->installEventFilter(this);
    connect(m_back, &QAbstractButton::clicked, this, &VaultUnlockedLayout::returnToLogins);
    // Qt maps Qt::CTRL to the Command key on macOS. The context is the whole window, so the
    // handler has to check for itself that going back makes sense now.
    auto* backKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), m_back, nullptr, nullptr,
                                  Qt::WindowShortcut);
    connect(backKey, &QShortcut::activated, this, [this] {
        // isVisible() takes the parents into account, so this is false in the wide form, where the
        // header row is hidden.
        if (m_back->isVisible() && m_view.stage().inside) returnToLogins();
    });
    m_headerLock = view.lockButton(VaultButton::Kind::quiet);
    headerRow->addWidget(m_back);
    headerRow->addStretch(1);
    headerRow->addWidget(m_headerLock);
    m_headerRule = new Rule(theme);
    column->addWidget(m_headerRow);
    column->addWidget(m_headerRule);
    m_detail = new VaultDetailPane(view, m_needs.estimator, m_needs.imports, m_needs.openLink);
    column->addWidget(m_detail, 1);
    m_detailBox = new ArrivalBox(theme, content, 0.4, 28, 0, m_detailColumn);
    detailOuter->addWidget(m_detailBox);
    // A child of the detail column but in no layout: place() sizes it and keeps it above the pane.
    m_toast = new VaultToast(view, m_detailColumn);

    // Starts further left than the wide column's 301 points, so that column begins entirely
    // outside the layout, its far edge at -19.
    m_slide = new Tween(theme.motion(), -320, this);
    m_sidebarIn = new Tween(theme.motion(), 0, this);
    connect(m_slide, &Tween::changed, this, &VaultUnlockedLayout::place);
    connect(m_sidebarIn, &Tween::changed, this, &VaultUnlockedLayout::place);

    VaultModel& model = view.model();
    // Both the vault's and the ghost's signals are followed, because the lock state decides which
    // of the two empty() and detailShown() read.
    connect(&view, &VaultView::stageChanged, this, &VaultUnlockedLayout::followStage);
    connect(&view, &VaultView::compactShowsDetailChanged, this, &VaultUnlockedLayout::followColumns);
    connect(&view, &VaultView::showSyncChanged, this, &VaultUnlockedLayout::followSync);
    connect(&model, &VaultModel::selectionChanged, this, &VaultUnlockedLayout::followColumns);
    connect(&model, &VaultModel::ghostChanged, this, &VaultUnlockedLayout::followColumns);
    connect(&model, &VaultModel::ghostSelectionChanged, this, &VaultUnlockedLayout::followColumns);
    connect(&view.vault(), &Vault::summariesChanged, this, &VaultUnlockedLayout::followColumns);
    connect(&view.vault(), &Vault::isUnlockedChanged, this, &VaultUnlockedLayout::followColumns);
    connect(&model, &VaultModel::searchRequestChanged, this, &VaultUnlockedLayout::followSearchRequest);
    connect(&model, &VaultModel::showingImportGuideChanged, this, &VaultUnlockedLayout::followImportGuide);
    connect(&model, &VaultModel::draftChanged, this, &VaultUnlockedLayout::followDraft);
    connect(&model, &VaultModel::confirmingDeleteChanged, this, &VaultUnlockedLayout::followDelete);
    connect(&view.words(), &Copy::selectionChanged, this, [this] { m_back->setText(m_view.words()("Back")); });
    m_back->setText(view.words()("Back"));

    // Taken before the first followColumns(), so that opening the layout does not count as the
    // first login arriving and start the spring.
    m_lastEmpty = empty();
    m_sidebarIn->jumpTo(showsSidebar() ? 1 : 0);
    followStage();
    followColumns();
    followSync();
    followImportGuide();
    followDraft();
    followDelete();
}

VaultUnlockedLayout::~VaultUnlockedLayout() {
    // The sheets are created over the top-level window, not over this widget, so they would
    // otherwise outlive the layout they report to. A sheet already gone reads as null, which
    // delete accepts.
    for (QDialog* sheet : {m_draftSheet.data(), static_cast<QDialog*>(m_deleteAlert.data()), m_syncSheet.data(),
                           m_importGuide.data()})
        delete sheet;
}

// Hides the base method of the same name; without the qualifier the call would recurse into
// itself.
QWidget* VaultUnlockedLayout::window() const { return QWidget::window(); }

bool VaultUnlockedLayout::empty() const {
    const bool unlocked = m_view.vault().isUnlocked();
    return unlocked ? m_view.vault().summaries().isEmpty() : m_view.model().ghost().isEmpty();
}

namespace {
// Both conditions are needed: when the selection goes while the flag is still set, the compact
// form falls back to the list instead of an empty detail.
bool detailShown(const VaultView& view) {
    const bool unlocked = view.vault().isUnlocked();
    const std::optional<QUuid>& selection = unlocked ? view.model().selection() : view.model().ghostSelection();
    return view.compactShowsDetail() && selection.has_value();
}
} // namespace

// With logins present, the wide form shows both columns, and the compact form shows the detail if
// one is open, or else the list. With no logins, both forms show the detail column alone.
bool VaultUnlockedLayout::showsSidebar() const { return !empty() && !(m_compact && detailShown(m_view)); }

bool VaultUnlockedLayout::showsDetailColumn() const { return !(m_compact && !empty() && !detailShown(m_view)); }

bool VaultUnlockedLayout::showsHeaderRow() const { return m_compact && !empty() && showsDetailColumn(); }

double VaultUnlockedLayout::sidebarSlide() const { return m_slide->value(); }

void VaultUnlockedLayout::setCompact(bool compact) {
    // m_compact starts out false, so without m_formSet a first call with false would be taken as
    // no change and the wide form would never be applied.
    if (m_formSet && compact == m_compact) return;
    m_formSet = true;
    m_compact = compact;
    m_sidebar->setCompact(compact);
    // The cast holds because the constructor stores a SidebarSurface in m_sidebarColumn.
    static_cast<SidebarSurface*>(m_sidebarColumn)->setHairline(!compact);
    // The compact form opens the selected login's detail; the wide form has no such choice.
    m_view.setCompactShowsDetail(compact && m_view.model().selection().has_value());
    // Called directly because the flag above may already have had this value, while the columns
    // still depend on the new form.
    followColumns();
}

void VaultUnlockedLayout::followStage() {
    const bool formed = m_view.stage().formed;
    const bool reduced = m_view.needs().theme.reduceMotion();
    // With reduced motion the same target is set without a curve. The slide is separate from
    // m_sidebarIn, and place() adds the two offsets together.
    m_slide->animateTo(formed ? 0 : -320, reduced ? ViewCurve::none() : ViewCurve::spring(0.7, 0.86));
    m_detailBox->setArrived(formed);
}

void VaultUnlockedLayout::followColumns() {
    const bool nowEmpty = empty();
    const bool reduced = m_view.needs().theme.reduceMotion();
    // The columns rearrange on a spring when the first login comes or the last goes.
    const ViewCurve curve =
        nowEmpty != m_lastEmpty && !reduced ? ViewCurve::spring(0.6, 0.88) : ViewCurve::none();
    m_lastEmpty = nowEmpty;
    m_sidebarIn->animateTo(showsSidebar() ? 1 : 0, curve);
    const bool header = showsHeaderRow();
    // Must be read before the rows are shown or hidden below; afterwards it could no longer tell
    // whether the button had just appeared.
    const bool backWasShown = m_back->isVisible();
    m_headerRow->setVisible(header);
    m_headerRule->setVisible(header);
    m_detailColumn->setVisible(showsDetailColumn());
    // The Back button takes keyboard focus each time it comes on screen.
    if (header && !backWasShown && m_view.stage().inside) m_back->setFocus(Qt::OtherFocusReason);
    // A change of form can leave both tweens at their values, yet the list column goes from 301
    // points to the full width, so the geometry is set here as well.
    place();
}

bool VaultUnlockedLayout::eventFilter(QObject* watched, QEvent* event) {
    // "Back" points towards the leading edge: to the right under right-to-left.
    if (watched == m_back && event->type() == QEvent::LayoutDirectionChange) {
        m_back->setSymbol(m_back->layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron.right")
                                                                       : QStringLiteral("chevron.backward"));
    }
    // The event is passed on, so the button still handles its own direction change.
    return QWidget::eventFilter(watched, event);
}

void VaultUnlockedLayout::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The two columns are in no layout, so nothing else would fit them to the new size.
    place();
}

// At a width of 1000 in the settled wide form, the list takes 0 to 301 and the detail the
// remaining 699. Right-to-left puts the detail at 0 and the list at 699.
void VaultUnlockedLayout::place() {
    const int w = width();
    const int h = height();
    // A spring can run past its target. Opacity and the detail's width use this clamped value,
    // while the offset below uses the raw one, so the list column itself may overshoot.
    const double in = std::clamp(m_sidebarIn->value(), 0.0, 1.0);
    const int columnWidth = m_compact ? w : sidebarWidth + 1;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // In from the leading edge, and slid aside until the layout forms.
    const double away = -(columnWidth * (1 - m_sidebarIn->value())) + m_slide->value();
    const int sidebarX = int(std::lround(rtl ? w - columnWidth - away : away));
    m_sidebarColumn->setGeometry(sidebarX, 0, columnWidth, h);
    m_sidebarColumn->setVisible(in > 0);
    auto* effect = static_cast<QGraphicsOpacityEffect*>(m_sidebarColumn->graphicsEffect());
    effect->setOpacity(in);
    effect->setEnabled(in < 1);
    // In the compact form the columns share the full width instead of dividing it. Halfway in on
    // the wide form, 150.5 rounds to 151 points taken.
    const int taken = m_compact ? 0 : int(std::lround(columnWidth * in));
    const int detailWidth = std::max(0, w - taken);
    m_detailColumn->setGeometry(rtl ? 0 : taken, 0, detailWidth, h);
    // The toast is measured in the detail column's own coordinates, and raised because it overlaps
    // its sibling, the arrival box.
    m_toast->place(QSize(detailWidth, h));
    m_toast->raise();
}

void VaultUnlockedLayout::afterYield(std::function<void()> step) {
    // The steps capture the layout as a plain pointer, so they may run only if it still exists
    // when the scheduler gets to them.
    const QPointer<VaultUnlockedLayout> self(this);
    m_view.needs().scheduler.after(std::chrono::milliseconds(0), [self, step = std::move(step)] {
        if (self) step();
    });
}

void VaultUnlockedLayout::returnToLogins() {
    // Secrets are dropped before the detail leaves the screen. The focus waits for a later turn,
    // so that the list column can be shown first.
    m_view.model().forgetSecrets();
    m_view.setCompactShowsDetail(false);
    afterYield([this] { m_sidebar->focusList(); });
}

void VaultUnlockedLayout::followSearchRequest() {
    // In the compact form the list column, which holds the search, is hidden behind an open
    // detail, so the detail is left first. In the wide form the focus moves and nothing else
    // changes.
    if (m_compact) {
        m_view.setCompactShowsDetail(false);
        m_view.model().forgetSecrets();
    }
    afterYield([this] { m_sidebar->focusSearch(); });
}

void VaultUnlockedLayout::followSync() {
    if (!m_view.showSync()) {
        // Closing ends in the finished handler below, which drops the sheet and clears the
        // pointer.
        if (m_syncSheet) m_syncSheet->close();
        return;
    }
    // A repeated signal while the sheet is up must not open a second one, and a missing maker
    // means there is nothing to show.
    if (m_syncSheet || !m_needs.sheets.sync) return;
    m_syncSheet = m_needs.sheets.sync(window());
    if (!m_syncSheet) {
        // With no sheet there will be no finished signal to clear the flag, so it is cleared here
        // and a later request counts as a change again.
        m_view.setShowSync(false);
        return;
    }
    // The sheet's own dismissal clears the flag.
    connect(m_syncSheet, &QDialog::finished, this, [this] {
        if (m_syncSheet) m_syncSheet->deleteLater();
        // Cleared before the flag: setting the flag can bring followSync() back in, which must not
        // find a sheet to close. deleteLater() is used because the dialog is still emitting its
        // signal.
        m_syncSheet = nullptr;
        m_view.setShowSync(false);
    });
    m_syncSheet->setWindowModality(Qt::WindowModal);
    SheetPlacement::attach(m_syncSheet);
    m_syncSheet->open();
}

void VaultUnlockedLayout::followImportGuide() {
    VaultModel& model = m_view.model();
    if (!model.showingImportGuide()) {
        // done(), not close(): closing asks the guide to cancel, which is what got us here.
        if (m_importGuide) m_importGuide->done(QDialog::Rejected);
        return;
    }
    if (m_importGuide || !m_needs.sheets.importGuide) return;
    // The guide keeps this callback for as long as it likes, so the model is watched instead of
    // being captured by plain reference.
    const QPointer<VaultModel> owner(&model);
    m_importGuide = m_needs.sheets.importGuide(window(), [owner] {
        if (owner) owner->setShowingImportGuide(false);
    });
    if (!m_importGuide) return;
    connect(m_importGuide, &QDialog::finished, this, [this] {
        if (m_importGuide) m_importGuide->deleteLater();
        // Same order as for the sync sheet: with the pointer already cleared, the follow call
        // caused by the flag finds no guide to dismiss.
        m_importGuide = nullptr;
        m_view.model().setShowingImportGuide(false);
    });
    m_importGuide->setWindowModality(Qt::WindowModal);
    SheetPlacement::attach(m_importGuide);
    m_importGuide->open();
}

void VaultUnlockedLayout::followDraft() {
    VaultModel& model = m_view.model();
    // A sheet stays with the draft it was opened for; it closes itself when the model's draft
    // goes.
    if (!model.draft() || m_draftSheet) return;
    auto* sheet = new DraftSheet(model, m_needs.idleTimer, m_needs.estimator, m_view.needs(), window());
    m_draftSheet = sheet;
    // m_draftSheet is not reset by hand: being a QPointer, it turns null when the sheet is
    // deleted.
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    sheet->setWindowModality(Qt::WindowModal);
    SheetPlacement::attach(sheet);
    sheet->open();
}

void VaultUnlockedLayout::followDelete() {
    VaultModel& model = m_view.model();
    if (!model.confirmingDelete()) {
        if (m_deleteAlert) {
            VaultAlert* alert = m_deleteAlert;
            // Cleared before hiding, so that the finished handler finds a different pointer and
            // leaves both the alert and the flag alone.
            m_deleteAlert = nullptr;
            alert->hide();
            alert->deleteLater();
        }
        return;
    }
    if (m_deleteAlert) return;
    const Copy& words = m_view.words();
    auto* alert = new VaultAlert(m_view.needs().theme, window());
    alert->setObjectName(QStringLiteral("vault-delete-alert"));
    alert->setTitle(words("Delete this login?"));
    alert->setMessage(words("It is removed from this Mac's vault and cannot be brought back."));
    VaultButton* cancel = alert->addButton(words("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("vault-delete-cancel"));
    VaultButton* remove = alert->addButton(words("Delete"), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("vault-delete-confirm"));
    // Cancel answers both Return and Escape, so deleting takes a deliberate choice of the other
    // button.
    alert->setDefaultButton(cancel);
    alert->setEscapeButton(cancel);
    m_deleteAlert = alert;
    connect(alert, &VaultAlert::buttonClicked, this, [this, remove](QAbstractButton* button) {
        VaultModel& m = m_view.model();
        if (button == remove) {
            // Clearing the flag takes the alert down through followDelete(), and then the login is
            // deleted. The alert goes by deleteLater(), so it still exists while its signal is
            // being handled.
            m.setConfirmingDelete(false);
            m.deleteSelected();
        } else {
            if (m_view.needs().play) m_view.needs().play(VaultCue::cancel);
            m.setConfirmingDelete(false);
        }
    });
    // Covers a dismissal that did not come through a button. After a button, m_deleteAlert has
    // already been cleared and nothing happens here.
    connect(alert, &QDialog::finished, this, [this, alert] {
        if (m_deleteAlert == alert) {
            m_deleteAlert = nullptr;
            alert->deleteLater();
            m_view.model().setConfirmingDelete(false);
        }
    });
    SheetPlacement::attach(alert, SheetPlacement::Kind::alert);
    alert->open();
}

} // namespace kv
