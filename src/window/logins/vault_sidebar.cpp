/*
 * Assembles the login list column and keeps its controls in step with the vault, the model's
 * query, the stage and the language. Typing goes from the search field to the model, and the
 * model's change signal comes back through queryMoved, which also handles queries set elsewhere;
 * m_settingQuery tells the two directions apart. Row refreshes and lock changes both lead to
 * followEmptiness, which fades the "No matches" label. That label and the clear button lie outside
 * the layouts, so placeOverlays has to run whenever the sizes they depend on change.
 */
#include "window/logins/vault_sidebar.h"

#include "design/vault_button.h"
#include "design/theme.h"
#include "design/vault_field.h"
#include "design/vault_finish.h"
#include "design/vault_finishes.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "vault/vault.h"
#include "window/parts/arrival_box.h"
#include "window/parts/first_that_fits.h"
#include "window/model/import_commands.h"
#include "window/logins/login_list_model.h"
#include "window/logins/login_list_view.h"
#include "window/parts/symbol_view.h"
#include "window/parts/ink_label.h"
#include "window/logins/vault_list_highlight.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"
#include "window/parts/view_accessibility.h"
#include "window/parts/view_motion.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace kv {

namespace {

// Shared by the painted well and the mask on its children, so that rows are cut along the same
// curve that is drawn.
constexpr double wellRadius = 14;

// The list's inset well.
class ListWell : public QWidget {
public:
    ListWell(Theme& theme, QWidget* parent = nullptr) : QWidget(parent), m_theme(theme) {
        // The finish is built from the theme at each paint, so a theme change needs nothing more
        // than a repaint.
        connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const VaultWellFinish well{VaultShape::roundedRectangle(wellRadius), false, VaultPalette::loginListWell(),
                                   VaultPalette::loginListRim(), false};
        well.paint(painter, QRectF(rect()), m_theme.env(VaultFinish::deviceScale(painter)));
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The rows scroll under the well's rounded corners, clipped by them.
        const QPainterPath shape = continuousRoundedRect(QRectF(rect()), wellRadius);
        // A mask is given in the child's own coordinates, so the well's shape is shifted back by
        // the child's position: for a child at (10, 5) it moves by (-10, -5). Direct children are
        // enough, because a widget's mask clips its descendants too.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setMask(QRegion(shape.translated(-child->pos()).toFillPolygon().toPolygon()));
    }

private:
    Theme& m_theme;
};

} // namespace

// The row model is made first because the list view takes a reference to it. The header, label and
// footer must all exist before the calls at the end, since retranslate and queryMoved use their
// widgets without checking most of them.
VaultSidebar::VaultSidebar(VaultView& view, ImportCommands* imports, QWidget* parent)
    : QWidget(parent), m_view(view), m_imports(imports) {
    m_rows = new LoginListModel(view.vault(), view.model(), this);
    Theme& theme = view.needs().theme;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new ArrivalBox(theme, buildHeader(), 0.16, -18, 0, this);
    column->addWidget(m_header);

    auto* listRow = new QHBoxLayout();
    listRow->setContentsMargins(12, 0, 12, 0);
    m_well = new ListWell(theme, this);
    auto* wellLayout = new QVBoxLayout(m_well);
    wellLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new LoginListView(view, *m_rows, m_well);
    QPalette clear = m_list->palette();
    // A clear base lets the well painted behind the list show through. This palette was copied
    // before the highlight was switched off, so setting it after apply() would bring the highlight
    // back.
    clear.setColor(QPalette::Base, Qt::transparent);
    m_list->setPalette(clear);
    wellLayout->addWidget(m_list);
    // The marker that switches the list's own selection colours off (the rows draw their own).
    auto* highlight = new VaultListHighlight(m_list->viewport());
    highlight->lower();
    // Called directly because the marker hasn't been shown yet; the highlight is then off without
    // waiting for an event.
    highlight->apply();
    listRow->addWidget(m_well);
    column->addLayout(listRow, 1);

    m_noMatches = new InkLabel(theme, VaultPalette::muted(), VaultType::body(), false, m_well);
    m_noMatches->setAlignment(Qt::AlignCenter);
    // The label covers the whole well, so without this it would take clicks and scrolling meant
    // for the list.
    m_noMatches->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noMatchesEffect = new QGraphicsOpacityEffect(m_noMatches);
    m_noMatches->setGraphicsEffect(m_noMatchesEffect);
    m_noMatchesFade = new Tween(theme.motion(), 0, this);
    connect(m_noMatchesFade, &Tween::changed, this, [this] {
        m_noMatchesEffect->setOpacity(m_noMatchesFade->value());
        // The label stays visible through a fade-out and is hidden once the value reaches 0.
        m_noMatches->setVisible(m_noMatchesFade->value() > 0);
    });
    // Visibility otherwise changes only when the fade reports a new value, so the starting state
    // is set here.
    m_noMatches->hide();

    m_footer = new ArrivalBox(theme, buildFooter(), 0.5, 14, 0, this);
    column->addWidget(m_footer);

    connect(m_rows, &LoginListModel::rowsRefreshed, this, &VaultSidebar::followEmptiness);
    connect(&view.vault(), &Vault::isUnlockedChanged, this, &VaultSidebar::followLock);
    connect(&view.model(), &VaultModel::queryChanged, this, &VaultSidebar::queryMoved);
    connect(&view, &VaultView::stageChanged, this, [this] {
        m_header->setArrived(m_view.stage().formed);
        m_footer->setArrived(m_view.stage().formed);
    });
    connect(&view.words(), &Copy::selectionChanged, this, &VaultSidebar::retranslate);
    // The signals connected above report changes from now on; the current stage, texts, query and
    // lock state are read once here.
    m_header->setArrived(view.stage().formed);
    m_footer->setArrived(view.stage().formed);
    retranslate();
    queryMoved();
    followLock();
    followEmptiness();
}

VaultSidebar::~VaultSidebar() = default;

QWidget* VaultSidebar::buildHeader() {
    Theme& theme = m_view.needs().theme;
    auto* header = new QWidget();
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 12, 12, 10);
    row->setSpacing(8);

    m_search = new VaultField(theme);
    m_search->setObjectName(QStringLiteral("vault-search"));
    m_search->setTint(VaultPalette::loginListWell());
    m_search->setRim(VaultPalette::loginListRim());
    // The magnifying glass goes in at index 0, ahead of the field's existing contents, which needs
    // a box layout; with any other layout the field goes without it.
    if (auto* fieldRow = qobject_cast<QBoxLayout*>(m_search->layout())) {
        auto* glass = new SymbolView(theme, QStringLiteral("magnifyingglass"), VaultPalette::muted(), QSize(18, 18), 15);
        ViewAccessibility::hide(glass);
        fieldRow->insertWidget(0, glass);
        fieldRow->setSpacing(6);
    }
    QLineEdit* edit = m_search->lineEdit();
    // The line edit is watched for Escape, and the field around it for resizes that move the clear
    // button.
    edit->installEventFilter(this);
    m_search->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // While the flag is set, a queryMoved started by setQuery leaves the text alone, as
        // writing it back during typing would move the cursor. The call after the flag is cleared
        // then brings the field in line if the model holds a different query. QLineEdit sends
        // textEdited for the user's edits and not for setText, so that write doesn't come back
        // here.
        m_settingQuery = true;
        m_view.model().setQuery(text);
        m_settingQuery = false;
        queryMoved();
    });
    row->addWidget(m_search, 1);

    // A child of the field but not in its layout: queryMoved reserves room for it at the trailing
    // edge and placeOverlays puts it there.
    m_clear = new VaultButton(theme, QString(), VaultButton::Kind::inline_, m_search);
    m_clear->setObjectName(QStringLiteral("vault-clear-search"));
    m_clear->setSymbol(QStringLiteral("xmark.circle.fill"));
    // Clicking it doesn't take keyboard focus away from the text being searched.
    m_clear->setFocusPolicy(Qt::NoFocus);
    connect(m_clear, &QAbstractButton::clicked, this, &VaultSidebar::clearSearch);
    m_clear->hide();

    m_add = new VaultButton(theme, QString(), VaultButton::Kind::primary);
    m_add->setObjectName(QStringLiteral("vault-add"));
    m_add->setSymbol(QStringLiteral("plus"));
    connect(m_add, &QAbstractButton::clicked, this, [this] {
        if (m_view.needs().play) m_view.needs().play(VaultCue::add);
        m_view.model().startAdding();
    });
    row->addWidget(m_add);

    m_import = new VaultButton(theme, QString(), VaultButton::Kind::secondary);
    m_import->setObjectName(QStringLiteral("vault-import"));
    m_import->setSymbol(QStringLiteral("square.and.arrow.down"));
    connect(m_import, &QAbstractButton::clicked, this, [this] {
        if (m_imports) m_imports->importLogins();
    });
    row->addWidget(m_import);
    return header;
}

QWidget* VaultSidebar::buildFooter() {
    auto* footer = new QWidget();
    auto* margins = new QVBoxLayout(footer);
    margins->setContentsMargins(12, 8, 12, 8);
    margins->setSpacing(0);
    m_sync = new VaultButton(m_view.needs().theme, QString(), VaultButton::Kind::quiet);
    m_sync->setObjectName(QStringLiteral("vault-sync"));
    m_sync->setSymbol(QStringLiteral("arrow.triangle.2.circlepath"));
    connect(m_sync, &QAbstractButton::clicked, this, [this] {
        m_view.model().forgetSecrets();
        if (m_view.needs().play) m_view.needs().play(VaultCue::syncProvider);
        m_view.setShowSync(true);
    });
    m_lock = m_view.lockButton(VaultButton::Kind::quiet);
    // Side by side while both titles fit the column, else one above the other: never cut.
    m_footerButtons = new FirstThatFits(FirstThatFits::Row{{{m_sync, 0, false}, {nullptr, 8, false}, {m_lock, 0, false}}, 0},
                                        FirstThatFits::Column{{m_sync, m_lock}, 0, false});
    margins->addWidget(m_footerButtons);
    return footer;
}

void VaultSidebar::retranslate() {
    const Copy& words = m_view.words();
    m_search->lineEdit()->setPlaceholderText(words("Search"));
    m_search->lineEdit()->setAccessibleName(words("Search logins"));
    m_clear->setAccessibleName(words("Clear search"));
    m_clear->setToolTip(words("Clear search"));
    m_add->setAccessibleName(words("Add Login"));
    m_add->setToolTip(words("Add Login"));
    m_import->setAccessibleName(words("Import Logins…"));
    m_import->setToolTip(words("Import Logins…"));
    m_sync->setText(words("Sync"));
    m_sync->setToolTip(words("Sync passwords"));
    // A translated title can change the buttons' widths, so the layout is told to ask for their
    // size again.
    m_footerButtons->updateGeometry();
    m_noMatches->setText(words("No matches"));
}

void VaultSidebar::setCompact(bool compact) { m_list->setCompact(compact); }

void VaultSidebar::queryMoved() {
    const QString& query = m_view.model().query();
    QLineEdit* edit = m_search->lineEdit();
    // Equal text is left as it is, because setText would move the cursor to the end.
    if (!m_settingQuery && edit->text() != query) edit->setText(query);
    const bool typed = !query.isEmpty();
    if (auto* fieldRow = m_search->layout()) {
        QMargins margins = fieldRow->contentsMargins();
        // Without a query the trailing margin is 12; with one it is 12 + 34 = 46, which keeps long
        // text from running under the clear button. Layout margins are physical left and right, so
        // the reading direction picks the side.
        const int trailing = 12 + (typed ? 34 : 0);
        if (layoutDirection() == Qt::RightToLeft) {
            margins.setLeft(trailing);
        } else {
            margins.setRight(trailing);
        }
        fieldRow->setContentsMargins(margins);
    }
    m_clear->setVisible(typed);
    placeOverlays();
}

void VaultSidebar::clearSearch() {
    // The field itself isn't emptied here: setQuery leads through queryChanged to queryMoved,
    // which copies the empty query into it. A second Escape finds no query and drops the focus
    // instead.
    if (!m_view.model().query().isEmpty()) {
        m_view.model().setQuery(QString());
        m_search->lineEdit()->setFocus(Qt::OtherFocusReason);
        if (m_view.needs().play) m_view.needs().play(VaultCue::clearHost);
        return;
    }
    m_search->lineEdit()->clearFocus();
}

void VaultSidebar::focusSearch() { m_search->lineEdit()->setFocus(Qt::OtherFocusReason); }

void VaultSidebar::focusList() { m_list->setFocus(Qt::OtherFocusReason); }

void VaultSidebar::followLock() {
    m_import->setEnabled(m_view.vault().isUnlocked());
    // Emptiness depends on the lock as well as on the rows, so it is worked out again even when
    // the rows stay the same.
    followEmptiness();
}

void VaultSidebar::followEmptiness() {
    // An empty list in a locked vault doesn't count as a search without matches, so the label
    // fades out when the vault locks.
    const bool shows = m_rows->rows().isEmpty() && m_view.vault().isUnlocked();
    const bool reduced = m_view.needs().theme.reduceMotion();
    m_noMatchesFade->animateTo(shows ? 1 : 0, reduced ? ViewCurve::none() : ViewCurve::easeOut(0.18));
    placeOverlays();
}

double VaultSidebar::noMatchesOpacity() const { return m_noMatchesFade->value(); }

bool VaultSidebar::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed and goes on to the field as usual.
    if (watched == m_search && event->type() == QEvent::Resize) placeOverlays();
    if (watched == m_search->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            clearSearch();
            // A plain Escape is used up here, so it doesn't reach the line edit or the window;
            // with a modifier held it passes through.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VaultSidebar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOverlays();
}

void VaultSidebar::placeOverlays() {
    // The label fills the well, and its centre alignment puts the words in the middle.
    if (m_well) m_noMatches->setGeometry(m_well->rect());
    // Covers calls that come before buildHeader has made both widgets.
    if (!m_search || !m_clear) return;
    const QSize size = m_clear->sizeHint();
    const int y = (m_search->height() - size.height()) / 2;
    // With a field of 200 by 36 and a button of 30 by 20, y is 8 and x is 170, or 0 right to left.
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : m_search->width() - size.width();
    m_clear->setGeometry(QRect(QPoint(x, y), size));
    // The line edit is a sibling inside the field and could otherwise cover the button.
    m_clear->raise();
}

} // namespace kv
