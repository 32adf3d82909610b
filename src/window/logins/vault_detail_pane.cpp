/*
 * Builds the view for a selected login and swaps it for another content whenever the selection,
 * the list or the lock changes. Those signals all lead to refresh(), which asks choose() what
 * belongs in the pane, returns if that is already there, and otherwise builds a new widget and
 * hands it to show(). show() retires the old widget before it records the new one, so for a short
 * time both are children of the pane and only m_current is the live one. A login detail keeps its
 * own copy of the summary and gets its secrets from the model: follow() writes the model's
 * revealed and copied state into rows that were built once. retranslate() sets the words and ends
 * in follow(), because masks and spoken texts depend on both.
 */
#include "window/logins/vault_detail_pane.h"

#include "design/lit_panel.h"
#include "design/rule.h"
#include "design/vault_button.h"
#include "design/text_runs.h"
#include "design/theme.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "vault/strength_estimator.h"
#include "vault/vault.h"
#include "window/parts/art_frame.h"
#include "window/parts/breach_view.h"
#include "window/parts/copy_button.h"
#include "window/parts/eye_button.h"
#include "window/parts/first_that_fits.h"
#include "window/parts/login_icon.h"
#include "window/parts/scroll_areas.h"
#include "window/parts/strength_view.h"
#include "window/parts/ink_label.h"
#include "window/model/vault_model.h"
#include "window/logins/vault_placeholders.h"
#include "window/model/vault_view.h"
#include "window/parts/view_motion.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// How far below its place a new content starts, in pixels: place() adds the offset to the top
// edge, so going from 8 to 0 moves it upwards.
constexpr int paneRise = 8;

// Takes only the pixel size from the given font, not its weight or family. pixelSize() is -1 for a
// font sized in points, and then 16 is used.
QFont monospaced(const QFont& like) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(like.pixelSize() > 0 ? like.pixelSize() : 16);
    return font;
}

// One line of text that keeps its middle out when it does not fit; selectable.
class MiddleElidedLabel : public InkLabel {
public:
    MiddleElidedLabel(Theme& theme, AdaptiveColor ink, const QFont& font) : InkLabel(theme, ink, font, false) {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // An ignored horizontal policy lets a layout make the label narrower than its hint, which
        // is what gives elide() something to do.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        TextFit::setElides(this);
    }
    // The label's own text is only the shortened form, so the full text is kept in m_full and
    // given to assistive tools as the accessible name.
    void setFullText(const QString& text) {
        m_full = text;
        setAccessibleName(text);
        elide();
    }
    // Measured from m_full and not from the text on show. Otherwise a label that had once been
    // shortened would ask only for its shortened width. The hint is two pixels over the measured
    // width.
    QSize sizeHint() const override {
        return QSize(fontMetrics().horizontalAdvance(m_full) + 2, InkLabel::sizeHint().height());
    }
    // A minimum width of 0 keeps a long website from forcing the whole header to be wide.
    QSize minimumSizeHint() const override { return QSize(0, InkLabel::minimumSizeHint().height()); }

protected:
    // Shortens again from the full text at each new width, so widening the label brings the middle
    // back.
    void resizeEvent(QResizeEvent* event) override {
        InkLabel::resizeEvent(event);
        elide();
    }

private:
    // Safe to call from a resize, since the size hint depends on m_full and does not change with
    // the text set here.
    void elide() { setText(fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(0, width()))); }
    QString m_full;
};

// A text that wraps when it must but asks for the room of one line: a plain wrapping label
// asks for a narrower, taller shape, so a row would wrap it beside space it leaves unused.
class OneLineFirstLabel : public InkLabel {
public:
    using InkLabel::InkLabel;
    // The height is worked out for the same width that is asked for. With an ideal width of 300
    // and a maximum of 200, the hint is 200 wide and as tall as the text wrapped at 200.
    QSize sizeHint() const override {
        const int width = std::min(FirstThatFits::idealWidth(this), maximumWidth());
        return QSize(width, heightForWidth(width));
    }
};

// Content set on the lit panel, with margins 16 on every side.
LitPanel* litPanel(Theme& theme, QVBoxLayout*& column) {
    // Returns the panel and hands its layout back through column, which the caller fills. The
    // panel owns the layout, and the caller must give the panel a parent, here by adding it to a
    // layout.
    auto* panel = new LitPanel(theme);
    column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    return panel;
}

} // namespace

// Value row ---------------------------------------------------------------------------------------

VaultValueRow::VaultValueRow(VaultView& view, QString labelKey, bool monospace, QList<QWidget*> controls,
                             QWidget* parent)
    : QWidget(parent), m_view(view), m_labelKey(std::move(labelKey)) {
    Theme& theme = view.needs().theme;
    auto* info = new QWidget();
    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(0, 0, 0, 0);
    infoColumn->setSpacing(3);
    m_label = new InkLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::DemiBold));
    // The value may wrap, but its hint asks for one line, so the row first tries to fit it beside
    // the buttons.
    m_value = new OneLineFirstLabel(theme, VaultPalette::ink(), monospace ? monospaced(VaultType::body()) : VaultType::body(),
                                    true);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Values are stored by the user and must appear letter for letter. With the label's default
    // automatic format, a password such as <b>x</b> would be taken for rich text and shown as a
    // bold x.
    m_value->setTextFormat(Qt::PlainText);
    infoColumn->addWidget(m_label);
    infoColumn->addWidget(m_value);

    auto* buttons = new QWidget();
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(6);
    // Adding a control to the layout gives it to the buttons widget, so the row owns the controls
    // passed to it.
    for (QWidget* control : controls) buttonRow->addWidget(control);

    // Both arrangements name the same two widgets, side by side or one above the other, so nothing
    // has to be built twice or kept in step.
    FirstThatFits::Row row{{{info, 0, true}, {nullptr, 8, false}, {buttons, 0, false}}, 10, Qt::AlignVCenter};
    FirstThatFits::Column column{{info, buttons}, 6, false};
    m_fits = new FirstThatFits(row, column);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fits);
    setMinimumHeight(44);
    // The label has no text until this call, which looks it up by its key.
    retranslate();
}

// The spoken text is set even when the shown text is unchanged, because the two vary separately: a
// mask stays the same 12 dots while its spoken words change with the language.
void VaultValueRow::setValue(const QString& text, const QString& spoken) {
    if (m_value->text() != text) m_value->setText(text);
    m_value->setAccessibleName(spoken);
}

void VaultValueRow::retranslate() { m_label->setText(m_view.words()(m_labelKey)); }

// Login detail ------------------------------------------------------------------------------------

VaultLoginDetail::VaultLoginDetail(VaultView& view, StrengthEstimator& estimator,
                                   std::function<void(const QUrl&)> openLink, const LoginSummary& login,
                                   QWidget* parent)
    : QWidget(parent), m_view(view), m_login(login), m_openLink(std::move(openLink)) {
    // Rows are built only for what the login has, and the pointers of the others stay null, so
    // code that walks the rows must test them. The password row is the exception and is built for
    // every login.
    const VaultViewNeeds& needs = view.needs();
    Theme& theme = needs.theme;
    VaultModel& model = view.model();
    const Copy& words = view.words();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24 + 44);
    column->setSpacing(16);

    // Header: identity (icon, title, website) and the actions.
    m_icon = new LoginIcon(needs, 60);
    m_icon->setLogin(login.website, login.name, login.icon, view.websiteIcons());
    m_icon->hide();
    auto* art = new ArtFrame(theme, 60, false, ArtFrame::widget(m_icon));
    m_icon->setParent(art);
    // Hidden explicitly once it has its parent, so that showing the frame does not also show the
    // icon as an ordinary child. The frame gets it as art through ArtFrame::widget().
    m_icon->hide();
    // A hidden icon gets no paint events of its own, so a change in its loader has to repaint the
    // frame. The loader may be null.
    if (WebsiteIconLoader* loader = m_icon->loader())
        connect(loader, &WebsiteIconLoader::changed, art, qOverload<>(&QWidget::update));
    auto* identity = new QWidget();
    auto* identityRow = new QHBoxLayout(identity);
    identityRow->setContentsMargins(0, 0, 0, 0);
    identityRow->setSpacing(16);
    identityRow->addWidget(art, 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout();
    names->setSpacing(4);
    m_title = new OneLineFirstLabel(theme, VaultPalette::ink(), VaultType::title(), true);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_title->setText(login.title());
    names->addWidget(m_title);
    // The website gets its own line only beside a name. Without a name, or with an empty website,
    // m_website stays null.
    if (login.name && !login.website.isEmpty()) {
        auto* website = new MiddleElidedLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::Normal));
        website->setFullText(login.website);
        m_website = website;
        names->addWidget(website);
    }
    identityRow->addLayout(names, 1);

    auto* actions = new QWidget();
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(8);
    m_edit = new VaultButton(theme, QString(), VaultButton::Kind::secondary);
    m_edit->setObjectName(QStringLiteral("vault-edit"));
    m_edit->setSymbol(QStringLiteral("pencil"));
    connect(m_edit, &QAbstractButton::clicked, this, [this] {
        // The sound callback may be unset, so it is tested before the call.
        if (m_view.needs().play) m_view.needs().play(VaultCue::edit);
        m_view.model().startEditing();
    });
    m_delete = new VaultButton(theme, QString(), VaultButton::Kind::danger);
    m_delete->setObjectName(QStringLiteral("vault-delete"));
    m_delete->setSymbol(QStringLiteral("trash"));
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        if (m_view.needs().play) m_view.needs().play(VaultCue::archive);
        // Nothing is deleted here: the click only sets the model's confirming state.
        m_view.model().setConfirmingDelete(true);
    });
    actionRow->addWidget(m_edit);
    actionRow->addWidget(m_delete);
    m_header = new FirstThatFits(
        FirstThatFits::Row{{{identity, 0, true}, {nullptr, 8, false}, {actions, 0, false}}, 12, Qt::AlignVCenter},
        FirstThatFits::Column{{identity, actions}, 12, false});
    column->addWidget(m_header);

    // Fields.
    QVBoxLayout* fieldColumn = nullptr;
    LitPanel* fields = litPanel(theme, fieldColumn);
    m_fields = fields;
    // Rules go after the username and email rows but before the notes and code rows, so the panel
    // neither starts nor ends with one. A login with an email address and notes only gives Email
    // address, rule, Password, rule, Notes. A new row has to follow the same pattern on its side
    // of the password.
    const auto rule = [&] {
        auto* line = new Rule(theme);
        line->setObjectName(QStringLiteral("rule"));
        fieldColumn->addWidget(line);
    };
    if (!login.username.isEmpty()) {
        m_copyUsername = new CopyButton(QStringLiteral("Copy username"), needs, VaultButton::Kind::secondary);
        // Reads m_login and not the constructor's argument, which is a reference that may be gone
        // by the time of the click.
        connect(m_copyUsername, &QAbstractButton::clicked, this,
                [this] { m_view.model().copyUsername(m_login.username); });
        m_username = new VaultValueRow(view, QStringLiteral("Username"), false, {m_copyUsername});
        m_username->setValue(login.username, login.username);
        fieldColumn->addWidget(m_username);
        rule();
    }
    if (login.email && !login.email->isEmpty()) {
        m_copyEmail = new CopyButton(QStringLiteral("Copy email address"), needs, VaultButton::Kind::secondary);
        // The email can be dereferenced without a test: this connection exists only when it was
        // set, and m_login is not assigned again after construction.
        connect(m_copyEmail, &QAbstractButton::clicked, this, [this] { m_view.model().copyEmail(*m_login.email); });
        m_email = new VaultValueRow(view, QStringLiteral("Email address"), false, {m_copyEmail});
        m_email->setValue(*login.email, *login.email);
        fieldColumn->addWidget(m_email);
        rule();
    }
    m_passwordEye = new EyeButton(needs);
    connect(m_passwordEye, &QAbstractButton::clicked, &model, &VaultModel::toggleReveal);
    m_copyPassword = new CopyButton(QStringLiteral("Copy password"), needs, VaultButton::Kind::secondary);
    connect(m_copyPassword, &QAbstractButton::clicked, &model, qOverload<>(&VaultModel::copyPassword));
    m_password = new VaultValueRow(view, QStringLiteral("Password"), true, {m_passwordEye, m_copyPassword});
    fieldColumn->addWidget(m_password);
    if (login.hasNotes) {
        rule();
        m_notesEye = new EyeButton(needs);
        // Both eyes call the same toggle in the model. Each row then shows what the model holds
        // for it, the password from revealed() and the notes from revealedNotes().
        connect(m_notesEye, &QAbstractButton::clicked, &model, &VaultModel::toggleReveal);
        m_notes = new VaultValueRow(view, QStringLiteral("Notes"), false, {m_notesEye});
        fieldColumn->addWidget(m_notes);
    }
    if (login.hasOneTimeCode) {
        rule();
        m_authenticator = new VaultButton(theme, QString(), VaultButton::Kind::secondary);
        m_authenticator->setObjectName(QStringLiteral("vault-get-authenticator"));
        connect(m_authenticator, &QAbstractButton::clicked, this, [this] {
            const QUrl page = VaultDetailPane::authenticatorAddress();
            if (m_openLink) {
                m_openLink(page);
            } else {
                QDesktopServices::openUrl(page);
            }
        });
        // This row shows no code. Its value is a fixed sentence set in retranslate(), with the
        // button beside it.
        m_code = new VaultValueRow(view, QStringLiteral("One-time code"), false, {m_authenticator});
        fieldColumn->addWidget(m_code);
    }
    column->addWidget(fields);

    // Health: strength of the stored password (never prompts) and the breach check.
    QVBoxLayout* healthColumn = nullptr;
    LitPanel* health = litPanel(theme, healthColumn);
    Vault& vault = view.vault();
    const QUuid id = login.id;
    // The closures below hold the vault by reference and the estimator by pointer, so both must
    // outlive this detail. The id is copied.
    StrengthEstimator* scorer = &estimator;
    m_strength = new StrengthView(
        needs, [&vault, id, scorer]() { return vault.strength(id, *scorer); }, [&vault] { return vault.isUnlocked(); });
    // The input stands for the password without containing it: the login's id with the vault's
    // revision. A new revision makes a different input even though the id is the same.
    m_strength->setInput(QVariant(QStringList{id.toString(), vault.revision().toString()}));
    connect(&vault, &Vault::summariesChanged, m_strength, [this, &vault, id] {
        m_strength->setInput(QVariant(QStringList{id.toString(), vault.revision().toString()}));
    });
    healthColumn->addWidget(m_strength);
    healthColumn->addWidget(new Rule(theme));
    // The login is fetched when the task runs, not when the detail is built, and only its password
    // is returned. The lambda is a coroutine whose captures live in the closure and not in the
    // coroutine's frame, so the closure has to stay alive until the task is finished.
    m_breach = new BreachView(model, needs, [&vault, id]() -> QCoro::Task<QString> {
        Login full = co_await vault.login(id, QStringLiteral("check a saved password"));
        QString password = full.password;
        full.wipe();
        co_return password;
    });
    m_breach->setReady(true);
    healthColumn->addWidget(m_breach);
    column->addWidget(health);
    column->addStretch(1);

    connect(&model, &VaultModel::revealedChanged, this, &VaultLoginDetail::follow);
    connect(&model, &VaultModel::copiedChanged, this, &VaultLoginDetail::follow);
    connect(&words, &Copy::selectionChanged, this, &VaultLoginDetail::retranslate);
    connect(&view, &VaultView::websiteIconsChanged, this,
            [this] { m_icon->setLogin(m_login.website, m_login.name, m_login.icon, m_view.websiteIcons()); });
    // Must come after all rows are built, because it leads to follow(), which uses the password
    // row, its eye and its copy button without testing them.
    retranslate();
    follow();
}

// Takes the same kind names that follow() compares with the model's copied(). The result is null
// for an unknown kind and also for a field this login does not have.
CopyButton* VaultLoginDetail::copyButton(const QString& kind) const {
    if (kind == u"username") return m_copyUsername;
    if (kind == u"email") return m_copyEmail;
    if (kind == u"password") return m_copyPassword;
    return nullptr;
}

// Reads the order from the layout itself, so it reports what is really in the panel. The names are
// the untranslated keys, so the result does not depend on the language.
QStringList VaultLoginDetail::fieldsOrder() const {
    QStringList order;
    if (!m_fields) return order;
    QLayout* layout = m_fields->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        if (!widget) continue;
        if (auto* row = qobject_cast<VaultValueRow*>(widget)) {
            // Absent rows are null in this list and match nothing, since row is not null here.
            for (VaultValueRow* known : {m_username, m_email, m_password, m_notes, m_code}) {
                if (row == known) order << (known == m_username   ? "Username"
                                            : known == m_email    ? "Email address"
                                            : known == m_password ? "Password"
                                            : known == m_notes    ? "Notes"
                                                                  : "One-time code");
            }
        } else {
            // Whatever is not a value row counts as a rule, so another kind of widget in the panel
            // would be reported as one too.
            order << "rule";
        }
    }
    return order;
}

// Brings the rows in line with the model and can be called at any time, since it keeps no state of
// its own. It runs on each reveal and copy change and at the end of retranslate().
void VaultLoginDetail::follow() {
    const VaultModel& model = m_view.model();
    const Copy& words = m_view.words();
    const std::optional<QString>& revealed = model.revealed();
    // The mask has a fixed length of 12, so it does not give away the password's length. The
    // spoken text is a word for the state and not the password, even while the password is shown.
    m_password->setValue(revealed ? *revealed : passwordMask(),
                         words(revealed ? "Password" : "Password hidden"));
    m_passwordEye->setShown(revealed.has_value());
    if (m_notes) {
        const std::optional<QString>& notes = model.revealedNotes();
        // Unlike the password, revealed notes are also given as the spoken text.
        m_notes->setValue(notes ? *notes : notesMask(), notes ? *notes : words("Notes"));
        m_notesEye->setShown(notes.has_value());
    }
    // An empty optional equals no string, so with nothing copied all the buttons go back to
    // normal. As there is one value, at most one button shows done.
    const std::optional<QString>& copied = model.copied();
    if (m_copyUsername) m_copyUsername->setDone(copied == QStringLiteral("username"));
    if (m_copyEmail) m_copyEmail->setDone(copied == QStringLiteral("email"));
    m_copyPassword->setDone(copied == QStringLiteral("password"));
}

void VaultLoginDetail::retranslate() {
    const Copy& words = m_view.words();
    m_edit->setText(words("Edit…"));
    // The delete button has only a symbol and no text, so its word goes into the accessible name
    // and the tooltip.
    m_delete->setAccessibleName(words("Delete…"));
    m_delete->setToolTip(words("Delete…"));
    for (VaultValueRow* row : {m_username, m_email, m_password, m_notes, m_code}) {
        if (row) row->retranslate();
    }
    if (m_code) {
        const QString line = words("Kept for Kestravond® Authenticator.");
        m_code->setValue(line, line);
        m_authenticator->setText(words("Get Authenticator"));
    }
    // The spoken words for the masks come from the same dictionary, so they have to be set again
    // after a language change.
    follow();
}

// Pane --------------------------------------------------------------------------------------------

namespace {

// A content of the pane on its way in or out: opacity and a downward offset.
struct PaneSlot : QObject {
    // The effect belongs to the content widget and the tweens to this slot, which is itself a
    // child of the content. Deleting the content therefore frees all of them.
    QGraphicsOpacityEffect* opacity = nullptr;
    Tween* fade = nullptr;
    Tween* rise = nullptr;
};

const QString paneSlotName = QStringLiteral("kv-pane-slot");

// PaneSlot declares no meta-object, so it is found as a plain QObject by name and then cast. The
// name is the only proof of its type: no other direct child of a content may carry it. A null
// widget or one without a slot gives null.
PaneSlot* slotOf(QWidget* widget) {
    QObject* found = widget ? widget->findChild<QObject*>(paneSlotName, Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<PaneSlot*>(found);
}

} // namespace

VaultDetailPane::VaultDetailPane(VaultView& view, StrengthEstimator& estimator, ImportCommands* imports,
                                 std::function<void(const QUrl&)> openLink, QWidget* parent)
    : QWidget(parent), m_view(view), m_estimator(estimator), m_imports(imports), m_openLink(std::move(openLink)) {
    VaultModel& model = view.model();
    // One user action may raise several of these signals. That costs little, as refresh() returns
    // early when the choice is the same.
    connect(&model, &VaultModel::selectionChanged, this, &VaultDetailPane::refresh);
    connect(&model, &VaultModel::ghostChanged, this, &VaultDetailPane::refresh);
    connect(&model, &VaultModel::ghostSelectionChanged, this, &VaultDetailPane::refresh);
    connect(&view.vault(), &Vault::summariesChanged, this, &VaultDetailPane::refresh);
    connect(&view.vault(), &Vault::isUnlockedChanged, this, &VaultDetailPane::refresh);
    // choose() does not return none, the starting content, so this first call puts something in
    // the pane.
    refresh();
}

VaultDetailPane::~VaultDetailPane() = default;

// QStringLiteral accepts only a literal, so KV_AUTHENTICATOR_PAGE has to expand to one.
QUrl VaultDetailPane::authenticatorAddress() { return QUrl(QStringLiteral(KV_AUTHENTICATOR_PAGE)); }

// m_detail still points to the old detail while it fades out, so it counts only while its scroll
// view is the current content.
VaultLoginDetail* VaultDetailPane::loginDetail() const {
    return m_scroll && m_current == m_scroll ? m_detail.data() : nullptr;
}

// An id that is not in the list, such as one just deleted, counts as no selection: with other
// logins left the result is choose, with none left it is empty. While locked, both the id and the
// list come from the ghost, so they belong together.
VaultDetailPane::Choice VaultDetailPane::choose() const {
    const bool unlocked = m_view.vault().isUnlocked();
    const std::optional<QUuid> id = unlocked ? m_view.model().selection() : m_view.model().ghostSelection();
    const QList<LoginSummary>& list = unlocked ? m_view.vault().summaries() : m_view.model().ghost();
    if (id) {
        for (const LoginSummary& login : list) {
            if (login.id == *id) return {Content::login, login};
        }
    }
    return {list.isEmpty() ? Content::empty : Content::choose, std::nullopt};
}

void VaultDetailPane::refresh() {
    const Choice choice = choose();
    const std::optional<QUuid> id = choice.login ? std::optional<QUuid>(choice.login->id) : std::nullopt;
    // The whole summary is compared and not just the id, so editing a login's title rebuilds its
    // detail. When nothing differs the widget stays, and with it the scroll position.
    if (choice.content == m_content && id == m_shownID && choice.login == m_shownLogin) return;
    // The third part of what the test above compares; show() records the content and the id.
    m_shownLogin = choice.login;
    switch (choice.content) {
    case Content::login: {
        auto* scroll = new QScrollArea();
        scroll->setObjectName(QStringLiteral("vault-detail-scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The bar lies over the margin: the column keeps its place whether or not it scrolls.
        overlayScrollBar(m_view.needs().theme, scroll);
        // Without their own fill, the viewport and the holder let the background behind the pane
        // show through.
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setAutoFillBackground(false);
        // The detail at most 660 wide, leading, in a holder as wide as the pane.
        auto* holder = new QWidget();
        holder->setAutoFillBackground(false);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        auto* detail = new VaultLoginDetail(m_view, m_estimator, m_openLink, *choice.login);
        // In a pane 1000 wide the detail takes its 660 and the stretch after it the other 340,
        // which keeps the detail at the leading edge.
        detail->setMaximumWidth(VaultLoginDetail::widest);
        row->addWidget(detail, 1);
        row->addStretch(0);
        detail->setObjectName(QStringLiteral("vault-login-detail"));
        scroll->setWidget(holder);
        m_detail = detail;
        m_scroll = scroll;
        show(scroll, Content::login, id);
        break;
    }
    case Content::choose:
        show(new VaultChooseLogin(m_view), Content::choose, std::nullopt);
        break;
    case Content::empty:
        show(new VaultEmptyVault(m_view, m_imports), Content::empty, std::nullopt);
        break;
    case Content::none:
        show(nullptr, Content::none, std::nullopt);
        break;
    }
}

void VaultDetailPane::show(QWidget* next, Content content, std::optional<QUuid> id) {
    // Has to come before m_current is replaced, or the outgoing widget would be lost without being
    // hidden or deleted. m_current is a QPointer, so a widget already destroyed reads as null
    // here.
    if (m_current) retire(m_current);
    m_current = next;
    m_content = content;
    m_shownID = id;
    if (!next) return;
    // A new child is stacked on top, so the incoming content lies over the one fading out.
    next->setParent(this);
    auto* slot = new PaneSlot();
    slot->setObjectName(paneSlotName);
    slot->setParent(next);
    slot->opacity = new QGraphicsOpacityEffect(next);
    next->setGraphicsEffect(slot->opacity);
    slot->fade = new Tween(m_view.needs().theme.motion(), 0, slot);
    slot->rise = new Tween(m_view.needs().theme.motion(), paneRise, slot);
    connect(slot->fade, &Tween::changed, next, [slot] {
        slot->opacity->setOpacity(slot->fade->value());
        // At full opacity the effect is switched off, so settled content is painted directly. It
        // comes on again when retire() takes the fade below 1.
        slot->opacity->setEnabled(slot->fade->value() < 1);
    });
    // The rise goes through place() and not straight to the widget, so a resize during the
    // transition uses the same offset.
    connect(slot->rise, &Tween::changed, this, &VaultDetailPane::place);
    const bool reduced = m_view.needs().theme.reduceMotion();
    const ViewCurve curve = reduced ? ViewCurve::none() : ViewCurve::easeInOut(0.24);
    // The effect's default opacity is 0.7, which could flash before the first step. This must come
    // before animateTo(): with a curve that jumps, the fade may already have reported 1, and
    // setting 0 afterwards would leave the content invisible.
    slot->opacity->setOpacity(0);
    slot->fade->animateTo(1, curve);
    slot->rise->animateTo(0, curve);
    next->show();
    place();
}

void VaultDetailPane::retire(QWidget* old) {
    PaneSlot* slot = slotOf(old);
    // Going to another login, refresh() has already put the new scroll view in m_scroll, so the
    // test fails and the pointer is kept. Going to any other content, it still names the outgoing
    // view and is cleared.
    if (old == m_scroll) m_scroll = nullptr;
    // The outgoing content is still on screen for a moment but must not react: the mouse passes
    // through it, and being disabled it takes no keys.
    old->setAttribute(Qt::WA_TransparentForMouseEvents);
    old->setEnabled(false);
    const bool reduced = m_view.needs().theme.reduceMotion();
    if (!slot || reduced) {
        old->hide();
        // Deleted later and not at once, because the change may have been started by a signal from
        // a widget inside it.
        old->deleteLater();
        return;
    }
    // Connected before the fade starts, so that the step that reaches 0 is seen. The old widget is
    // the context, so the connection ends with it.
    connect(slot->fade, &Tween::changed, old, [old, slot] {
        if (slot->fade->value() <= 0) {
            old->hide();
            old->deleteLater();
        }
    });
    slot->fade->animateTo(0, ViewCurve::easeInOut(0.24));
}

// The pane has no layout, so its contents get their size here.
void VaultDetailPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void VaultDetailPane::place() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        PaneSlot* slot = slotOf(child);
        const int rise = slot && child == m_current ? int(std::lround(slot->rise->value())) : 0;
        child->setGeometry(QRect(QPoint(0, rise), size()));
    }
}

} // namespace kv
