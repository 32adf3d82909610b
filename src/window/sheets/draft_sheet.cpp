/*
 * Runs the add/edit form as a view over the model's draft. Typing goes through edited() into
 * write(), which changes a copy of the draft and hands it back with setDraft(). Changes made
 * elsewhere arrive through followModel() and showFromDraft(), which compare before they set, so
 * the two directions do not chase each other. The sheet remembers the id of the draft it opened
 * with and leaves a different one alone. It closes once the model has no draft, and done() empties
 * the password field on the way out.
 */
#include "window/sheets/draft_sheet.h"

#include "design/bar_light.h"
#include "design/header_band.h"
#include "design/language_environment.h"
#include "design/preferences.h"
#include "design/file_chooser.h"
#include "design/rule.h"
#include "design/vault_button.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_field.h"
#include "design/vault_finish.h"
#include "design/vault_panel.h"
#include "design/vault_type.h"
#include "icons/website_icon_image.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/auto_lock.h"
#include "vault/password_generator.h"
#include "vault/strength_estimator.h"
#include "window/parts/breach_view.h"
#include "window/sheets/draft_idle_reminder.h"
#include "window/parts/eye_button.h"
#include "window/parts/field_frame.h"
#include "window/parts/first_that_fits.h"
#include "window/parts/labeled.h"
#include "window/parts/login_icon.h"
#include "window/sheets/picture_file.h"
#include "window/parts/scroll_areas.h"
#include "window/parts/strength_view.h"
#include "window/parts/symbol_view.h"
#include "window/parts/ink_label.h"
#include "window/parts/view_accessibility.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Used for the notes as well as the single-line fields: account data is not prose, so an input
// method should neither complete nor capitalise it.
constexpr Qt::InputMethodHints plainHints = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
// Input methods neither learn nor suggest a secret, shown or hidden.
constexpr Qt::InputMethodHints secretHints = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhHiddenText |
                                             Qt::ImhNoAutoUppercase;

// Without a frame or fill of its own, so that the look of the surrounding FieldFrame shows
// through. It is returned without a parent.
QLineEdit* plainEdit() {
    auto* edit = new QLineEdit;
    edit->setFrame(false);
    edit->setFont(VaultType::body());
    edit->setInputMethodHints(plainHints);
    edit->setAutoFillBackground(false);
    return edit;
}

// The footer's surface: the pane finish with the bar light along its top edge.
class FooterBar : public QWidget {
public:
    FooterBar(Theme& theme, QWidget* parent = nullptr) : QWidget(parent), m_theme(theme) {
        // Both finishes are picked by isDark() at paint time, so a change of theme needs nothing
        // more than a repaint.
        connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool dark = m_theme.isDark();
        VaultFinish::paintPane(painter, rect(), dark);
        BarLight::paint(painter, rect(), dark);
    }

private:
    Theme& m_theme;
};

// "More options": a chevron that turns a quarter while the options show, then the text.
class MoreOptionsButton : public VaultButton {
public:
    explicit MoreOptionsButton(Theme& theme) : VaultButton(theme, QString(), Kind::inline_), m_theme(theme) {
        // paintLabel() reads the angle from m_turn, so each step of the animation has to refresh
        // the button.
        connect(&m_turn, &Animated::valueChanged, this, &MoreOptionsButton::refresh);
    }
    void setOpen(bool open) {
        m_turn.animateTo(open ? 90 : 0, MotionCurve::spring(0.38, 0.86), m_theme.reduceMotion());
    }
    double turn() const { return m_turn.value(); }

protected:
    // Reserves 11 + 6 = 17 units beside the text. labelRuns() and paintLabel() take off the same
    // amount; if one of the three changes alone, the text is drawn elsewhere than it was measured.
    QSizeF labelSize() const override {
        return QSizeF(chevron + spacing + textAdvance(text()), fontMetrics().height());
    }
    QList<TextRun> labelRuns(const QRectF& area) const override {
        const double taken = chevron + spacing;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The chevron's share comes off the left edge, or off the right edge when the layout runs
        // right to left.
        return {TextRun{text(), font(), rtl ? area.adjusted(0, 0, -taken, 0) : area.adjusted(taken, 0, 0, 0), false, false}};
    }
    void paintLabel(QPainter& painter, const QRectF& area, const QColor& ink) override {
        const double width = labelSize().width();
        // Chevron and text are centred as one block. In an area from 0 to 200 with a text 83 wide,
        // the block is 100 wide and starts at 50; read left to right, the chevron takes 50 to 61
        // and the text starts at 67.
        const double left = area.center().x() - width / 2;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRectF mark(rtl ? left + width - chevron : left, area.center().y() - chevron / 2, chevron, chevron);
        painter.save();
        // The painter rotates about its origin, so the origin is moved to the chevron's centre and
        // back; otherwise the mark would swing away from its place.
        painter.translate(mark.center());
        painter.rotate(m_turn.value());
        painter.translate(-mark.center());
        Symbols::paint(painter, QStringLiteral("chevron.right"), mark, ink, 1.6);
        painter.restore();
        painter.setPen(ink);
        painter.drawText(QRectF(rtl ? left : left + chevron + spacing, area.top(), width - chevron - spacing,
                                area.height()),
                         Qt::AlignCenter, text());
    }

private:
    static constexpr double chevron = 11;
    static constexpr double spacing = 6;
    Theme& m_theme;
    // Initialised from m_theme, so it must stay declared after it: members are set up in the order
    // of their declaration.
    Animated m_turn{m_theme.motion(), 0};
};

// An empty password has no score, and the estimator is not asked. The password is taken by value
// because the coroutine can outlive the call, and a reference to the caller's string would then
// dangle.
QCoro::Task<std::optional<int>> scoreOf(StrengthEstimator* estimator, QString password) {
    if (password.isEmpty()) co_return std::nullopt;
    QFuture<std::optional<int>> scoring = estimator->score(password);
    crypto::wipe(password);
    const std::optional<int> score = co_await scoring;
    co_return score;
}

// A sheet that is already gone gives an empty string. The text is read from the field, whereas
// typedPassword() prefers the draft.
QCoro::Task<QString> passwordOf(QPointer<DraftSheet> sheet) {
    if (!sheet) co_return QString();
    co_return sheet->passwordEdit()->text();
}

const QString vaultWindowName = Preferences::vaultWindowID;

QWidget* vaultWindow() {
    // Found by object name among the top-level widgets. The result can be null, and both size
    // functions below have a fallback for that.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == vaultWindowName) return widget;
    }
    return nullptr;
}

} // namespace

// Sizes --------------------------------------------------------------------------------------

double DraftSheet::availableWidth(std::optional<double> windowContentWidth) {
    // Without a window the widest size is taken. Otherwise the window's width is held between 320
    // and 620: 500 stays 500, 900 becomes 620, and 200 becomes 320, which is wider than the window
    // itself.
    if (!windowContentWidth) return 620;
    return std::clamp(*windowContentWidth, 320.0, 620.0);
}

// Keeps 100 of the screen and 80 of the window free, takes the smaller rest and does not go below
// 300. A window of 700 on a screen of 1040 gives min(620, 940) = 620. Without a window the
// screen's share stands in for it, so the same screen gives 940 - 80 = 860; with neither, the
// result is 620 - 80 = 540.
double DraftSheet::availableHeight(std::optional<double> windowHeight, std::optional<double> screenVisibleHeight) {
    const double screen = screenVisibleHeight ? *screenVisibleHeight - 100 : 620;
    const double window = windowHeight.value_or(screen);
    return std::max(300.0, std::min(window - 80, screen));
}

double DraftSheet::availableWidth() {
    QWidget* window = vaultWindow();
    return availableWidth(window ? std::optional<double>(window->width()) : std::nullopt);
}

// The screen is looked for in three steps: the vault window's, then the active window's, then the
// primary one. The window's height includes its frame, while availableWidth() measures the width
// without it.
double DraftSheet::availableHeight() {
    QWidget* window = vaultWindow();
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen && QApplication::activeWindow()) screen = QApplication::activeWindow()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return availableHeight(window ? std::optional<double>(window->frameGeometry().height()) : std::nullopt,
                           screen ? std::optional<double>(screen->availableGeometry().height()) : std::nullopt);
}

// Pictures -----------------------------------------------------------------------------------

std::optional<QByteArray> DraftSheet::normalizePicture(const QByteArray& bytes) {
    std::optional<WebsiteIconImage::Normalized> normalized = WebsiteIconImage::normalize(bytes, pictureSide);
    if (!normalized) return std::nullopt;
    return normalized->data;
}

// An unreadable file, a refusal by the normaliser and a result over the limit all end in the same
// nullopt, so the caller has one failure to report. A normaliser that is passed in replaces
// normalizePicture() altogether. The limit here applies to the normalised bytes, not to the size
// of the file.
std::optional<QByteArray> DraftSheet::pictureFrom(const QString& path, const PictureNormalizer& normalize) {
    const std::optional<QByteArray> bytes = PictureFile::read(path);
    if (!bytes) return std::nullopt;
    std::optional<QByteArray> png = normalize ? normalize(*bytes) : normalizePicture(*bytes);
    if (!png || png->size() > maxPictureBytes) return std::nullopt;
    return png;
}

// The sheet ----------------------------------------------------------------------------------

DraftSheet::DraftSheet(VaultModel& model, AutoLock* idleTimer, StrengthEstimator& estimator,
                       const VaultViewNeeds& needs, QWidget* parent)
    : QDialog(parent), m_model(model), m_idleTimer(idleTimer), m_estimator(estimator), m_needs(needs),
      m_words(needs.defaults, needs.device, nullptr, needs.strings) {
    setObjectName(QStringLiteral("draft-sheet"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_StyledBackground, false);
    languageEnvironment(this, m_needs.defaults, m_needs.device);
    if (const std::optional<VaultModel::Draft>& draft = m_model.draft()) {
        // The id ties the sheet to this one draft; editsModel() and followModel() compare against
        // it. A draft without a login id is a new login, which decides the title.
        m_draftID = draft->id;
        m_adding = !draft->loginID;
        // Opening with a name, a picture or notes shows the options at once.
        m_more = !draft->name.isEmpty() || draft->icon.has_value() || !draft->notes.isEmpty();
    }
    // Has to come first: the steps after it write into the widgets made here. For the same reason
    // draftChanged is connected only at the end, as followModel() reads those widgets.
    build();
    if (const std::optional<VaultModel::Draft>& draft = m_model.draft(); draft && draft->id == m_draftID)
        showFromDraft(*draft);
    // Not animated, so the sheet opens in its final state. This call also hides the options
    // section when there is nothing in it to show.
    setMore(m_more, false);
    retranslate();
    size();
    connect(&m_model, &VaultModel::draftChanged, this, &DraftSheet::followModel);
    connect(&m_words, &Copy::selectionChanged, this, &DraftSheet::retranslate);
}

DraftSheet::~DraftSheet() {
    // The field's own copy of the secret goes with the sheet.
    if (m_password) m_password->clear();
}

// False once the sheet's draft is gone or another has taken its place. The methods that write
// check this first, so a late click or signal cannot change a draft the sheet was not opened for.
bool DraftSheet::editsModel() const {
    const std::optional<VaultModel::Draft>& draft = m_model.draft();
    return draft && draft->id == m_draftID;
}

// Creates the widgets from top to bottom and leaves the translated texts empty. retranslate()
// fills them, for the first language and for later changes alike.
void DraftSheet::build() {
    Theme& theme = m_needs.theme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // 1. Header band.
    m_header = new HeaderBand(theme, QString());
    column->addWidget(m_header);

    // 2. The form, scrolling.
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("draft-form"));
    auto* stack = new QVBoxLayout(form);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(14);
    // Puts a caption over the content and records it with its key in m_labels. A caption made
    // without this helper would not be reached by retranslate().
    const auto labeled = [&](const char* key, QWidget* content, QWidget* accessory = nullptr) {
        auto* block = new Labeled(theme, QString(), content, accessory);
        m_labels.append({block->label(), key});
        return block;
    };
    const auto field = [&](const char* key, QString objectName) {
        auto* well = new VaultField(theme);
        well->lineEdit()->setObjectName(objectName);
        well->lineEdit()->setInputMethodHints(plainHints);
        // The key travels with the line edit, and retranslate() reads it back to set the
        // accessible name. This covers username, email address and name; the website, password and
        // notes editors are made separately and are named one by one there.
        well->lineEdit()->setProperty("kvLabelKey", QString::fromUtf8(key));
        return well;
    };

    // Website: the icon, then the entry (always left to right) with its "https://" prefix.
    {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        m_icon = new LoginIcon(m_needs, 28);
        m_icon->setObjectName(QStringLiteral("draft-website-icon"));
        line->addWidget(m_icon);
        auto* entry = new FieldFrame(theme, 3);
        entry->setLayoutDirection(Qt::LeftToRight);
        m_prefix = new InkLabel(theme, VaultPalette::muted(), VaultType::body());
        m_prefix->setObjectName(QStringLiteral("draft-website-prefix"));
        m_prefix->setText(QStringLiteral("https://"));
        // Decoration only: the prefix is not part of the text that goes into the draft, so
        // assistive technology need not read it as content.
        ViewAccessibility::hide(m_prefix);
        entry->add(m_prefix);
        m_website = plainEdit();
        m_website->setObjectName(QStringLiteral("draft-website"));
        entry->add(m_website, 1);
        line->addWidget(entry, 1);
        stack->addWidget(labeled("Website", row));
        // textEdited reports typing but not setText(), so a value that showFromDraft() puts into
        // the field does not come back as an edit. The other line edits rely on the same
        // difference.
        connect(m_website, &QLineEdit::textEdited, this, [this](const QString& text) { edited(Field::website, text); });
    }

    // Username and email address: side by side when they fit.
    {
        VaultField* user = field("Username", QStringLiteral("draft-username"));
        VaultField* mail = field("Email address", QStringLiteral("draft-email"));
        m_username = user->lineEdit();
        m_email = mail->lineEdit();
        Labeled* userBlock = labeled("Username", user);
        Labeled* mailBlock = labeled("Email address", mail);
        // Both arrangements are given the same two blocks, so a change of layout keeps the fields
        // and what is typed in them.
        m_accountRow = new FirstThatFits(
            FirstThatFits::Row{{{userBlock, 145, true}, {mailBlock, 190, true}}, 12, Qt::AlignTop},
            FirstThatFits::Column{{userBlock, mailBlock}, 14, true});
        m_accountRow->setObjectName(QStringLiteral("draft-account-row"));
        stack->addWidget(m_accountRow);
        connect(m_username, &QLineEdit::textEdited, this, [this](const QString& text) { edited(Field::username, text); });
        connect(m_email, &QLineEdit::textEdited, this, [this](const QString& text) { edited(Field::email, text); });
    }

    // Password: the generator above; the secret and its eye button in one field.
    {
        m_generate = new VaultButton(theme, QString(), VaultButton::Kind::inline_);
        m_generate->setSymbol(QStringLiteral("dice"));
        m_generate->setObjectName(QStringLiteral("draft-generate"));
        connect(m_generate, &QAbstractButton::clicked, this, &DraftSheet::generatePassword);
        auto* entry = new FieldFrame(theme, 6.5);
        entry->row()->setSpacing(6);
        entry->setContentsMargins(0, 0, 0, 0);
        m_password = plainEdit();
        m_password->setObjectName(QStringLiteral("draft-password"));
        m_password->setInputMethodHints(secretHints);
        m_password->setEchoMode(QLineEdit::Password);
        entry->add(m_password, 1);
        m_eye = new EyeButton(m_needs);
        m_eye->setObjectName(QStringLiteral("draft-eye"));
        // Flips the flag in the draft and nothing else. The field and the eye itself change when
        // the model's signal reaches followModel(), which ends in showPassword().
        connect(m_eye, &QAbstractButton::clicked, this, [this] {
            write([](VaultModel::Draft& draft) { draft.shown = !draft.shown; });
        });
        entry->add(m_eye);
        stack->addWidget(labeled("Password", entry, m_generate));
        connect(m_password, &QLineEdit::textEdited, this, [this](const QString& text) { edited(Field::password, text); });
    }

    // The check panel: strength, a rule, the breach check.
    {
        auto* panel = new VaultPanel(theme);
        panel->setObjectName(QStringLiteral("draft-checks"));
        auto* checks = new QVBoxLayout(panel);
        checks->setContentsMargins(16, 16, 16, 16);
        checks->setSpacing(12);
        // The view is given a way to ask for a score and a revision number, not the password
        // itself. A change of password is made known by raising the number.
        m_strength = new StrengthView(m_needs, [this] { return scoreOf(&m_estimator, typedPassword()); });
        m_strength->setObjectName(QStringLiteral("draft-strength"));
        m_strength->setInput(m_passwordRevision);
        checks->addWidget(m_strength);
        checks->addWidget(new Rule(theme));
        m_breach = new BreachView(m_model, m_needs, [this] { return passwordOf(QPointer<DraftSheet>(this)); });
        m_breach->setObjectName(QStringLiteral("draft-breach"));
        checks->addWidget(m_breach);
        stack->addWidget(panel);
    }

    // More options.
    {
        auto* more = new MoreOptionsButton(theme);
        m_moreButton = more;
        m_moreButton->setObjectName(QStringLiteral("draft-more"));
        connect(m_moreButton, &QAbstractButton::clicked, this, &DraftSheet::toggleMore);
        stack->addWidget(m_moreButton, 0, Qt::AlignLeading);

        m_options = new QWidget;
        m_options->setObjectName(QStringLiteral("draft-options"));
        auto* options = new QVBoxLayout(m_options);
        options->setContentsMargins(0, 0, 0, 0);
        options->setSpacing(14);
        VaultField* nameField = field("Name", QStringLiteral("draft-name"));
        m_name = nameField->lineEdit();
        options->addWidget(labeled("Name", nameField));
        connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) { edited(Field::name, text); });

        auto* pictureRow = new QWidget;
        auto* pictures = new QHBoxLayout(pictureRow);
        pictures->setContentsMargins(0, 0, 0, 0);
        pictures->setSpacing(10);
        m_pictureIcon = new LoginIcon(m_needs, 36);
        m_pictureIcon->setObjectName(QStringLiteral("draft-picture-icon"));
        pictures->addWidget(m_pictureIcon);
        m_choosePicture = new VaultButton(theme, QString(), VaultButton::Kind::secondary);
        m_choosePicture->setObjectName(QStringLiteral("draft-choose-picture"));
        connect(m_choosePicture, &QAbstractButton::clicked, this, &DraftSheet::choosePicture);
        pictures->addWidget(m_choosePicture);
        m_removePicture = new VaultButton(theme, QString(), VaultButton::Kind::quiet);
        m_removePicture->setObjectName(QStringLiteral("draft-remove-picture"));
        connect(m_removePicture, &QAbstractButton::clicked, this, &DraftSheet::removePicture);
        pictures->addWidget(m_removePicture);
        pictures->addStretch(1);
        options->addWidget(labeled("Icon", pictureRow));

        auto* notesFrame = new FieldFrame(theme, 0);
        m_notes = new QPlainTextEdit;
        m_notes->setObjectName(QStringLiteral("draft-notes"));
        m_notes->setFrameShape(QFrame::NoFrame);
        m_notes->setFont(VaultType::body());
        m_notes->setInputMethodHints(plainHints);
        // Tab moves on to the next widget, as in the other fields, instead of typing a tab
        // character into the notes.
        m_notes->setTabChangesFocus(true);
        m_notes->viewport()->setAutoFillBackground(false);
        m_notes->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        notesFrame->add(m_notes, 1);
        notesFrame->setMinimumHeight(72);
        notesFrame->setMaximumHeight(140);
        options->addWidget(labeled("Notes", notesFrame));
        // textChanged also fires for setPlainText(), unlike textEdited on the line edits.
        // Comparing with m_shownNotes drops the changes that showFromDraft() makes, so only what
        // the owner types counts as an edit.
        connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
            if (m_notes->toPlainText() != m_shownNotes) edited(Field::notes, m_notes->toPlainText());
        });

        m_optionsFade = new QGraphicsOpacityEffect(m_options);
        m_optionsFade->setOpacity(1);
        // An enabled effect makes Qt draw the section into a pixmap first. It is needed only for
        // the fade, so at rest it is off and the widgets paint directly.
        m_optionsFade->setEnabled(false);
        m_options->setGraphicsEffect(m_optionsFade);
        connect(&m_optionsArrival, &Animated::valueChanged, this, [this](double value) {
            // The value runs to 1 for open and to 0 for closed. A spring can overshoot, so it is
            // clamped before it becomes an opacity and a margin: 0.5 gives half opacity and a top
            // margin of 3, while 1.04 counts as 1 and gives no margin.
            const double shown = std::clamp(value, 0.0, 1.0);
            m_optionsFade->setOpacity(shown);
            // Entering, the section rises the last 6 points into place.
            m_options->setContentsMargins(0, int(std::lround(6 * (1 - shown))), 0, 0);
            const bool landed = !m_optionsArrival.isRunning();
            m_optionsFade->setEnabled(!landed);
            // Hidden only when the closing movement has ended, as hiding it sooner would cut the
            // fade short. A landing at 1 leaves the section visible.
            if (landed && value <= 0) m_options->hide();
        });
        stack->addWidget(m_options);
    }

    // The problem line and the note.
    {
        m_problem = new QWidget;
        m_problem->setObjectName(QStringLiteral("draft-problem"));
        auto* line = new QHBoxLayout(m_problem);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        line->addWidget(new SymbolView(theme, QStringLiteral("exclamationmark.triangle.fill"), VaultPalette::dangerInk(),
                                       QSize(18, 20), 16),
                        0, Qt::AlignTop);
        m_problemText = new InkLabel(theme, VaultPalette::dangerInk(), VaultType::body(), true);
        m_problemText->setObjectName(QStringLiteral("draft-problem-text"));
        line->addWidget(m_problemText, 1);
        m_problem->hide();
        stack->addWidget(m_problem);
        m_note = new InkLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::Normal), true);
        m_note->setObjectName(QStringLiteral("draft-note"));
        stack->addWidget(m_note);
        // Takes up the spare height, so the blocks stay together at the top when the form is
        // shorter than the scroll area.
        stack->addStretch(1);
    }

    // The thin bar of the other sheets: a body that outgrows a short window scrolls in their look.
    m_scroll = clearScrollArea(theme, form);
    m_scroll->setObjectName(QStringLiteral("draft-scroll"));
    column->addWidget(m_scroll, 1);

    // 3. The idle reminder.
    if (m_idleTimer) {
        m_reminder = new DraftIdleReminder(*m_idleTimer, m_needs, this);
        // Only the sides have margins: with the reminder hidden, this part takes no height in the
        // column.
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(20, 0, 20, 0);
        inset->addWidget(m_reminder);
        column->addLayout(inset);
    }

    // 4. Rule; 5. footer.
    column->addWidget(new Rule(theme));
    auto* bar = new FooterBar(theme);
    bar->setObjectName(QStringLiteral("draft-footer-bar"));
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(20, 12, 20, 12);
    m_cancel = new VaultButton(theme, QString(), VaultButton::Kind::secondary);
    m_cancel->setObjectName(QStringLiteral("draft-cancel"));
    m_save = new VaultButton(theme, QString(), VaultButton::Kind::primary);
    m_save->setObjectName(QStringLiteral("draft-save"));
    m_save->setMinimumWidth(64);
    connect(m_cancel, &QAbstractButton::clicked, this, &DraftSheet::cancel);
    connect(m_save, &QAbstractButton::clicked, this, &DraftSheet::save);
    // Save comes last in the row but first in the column, above Cancel.
    m_footer = new FirstThatFits(FirstThatFits::Row{{{nullptr, 0, false}, {m_cancel, 0, false}, {m_save, 64, false}}, 10,
                                                    Qt::AlignVCenter},
                                 FirstThatFits::Column{{m_save, m_cancel}, 8, true});
    m_footer->setObjectName(QStringLiteral("draft-footer"));
    barLayout->addWidget(m_footer);
    column->addWidget(bar);
}

void DraftSheet::retranslate() {
    const QString title = m_words(m_adding ? "Add Login" : "Edit Login");
    m_header->titleLabel()->setText(title);
    setWindowTitle(title);
    for (const auto& [label, key] : m_labels) label->setText(m_words(key));
    // These three came from the field helper in build(), which left the key on each editor.
    for (QLineEdit* edit : {m_username, m_email, m_name}) edit->setAccessibleName(m_words(edit->property("kvLabelKey").toString()));
    m_website->setAccessibleName(m_words("Website"));
    m_password->setAccessibleName(m_words("Password"));
    m_notes->setAccessibleName(m_words("Notes"));
    m_generate->setText(m_words("Generate password"));
    m_moreButton->setText(m_words("More options"));
    m_choosePicture->setText(m_words("Choose a picture\u2026"));
    m_removePicture->setText(m_words("Remove picture"));
    m_note->setText(m_words("The vault locks after 5 minutes of inactivity. Unsaved edits are lost."));
    m_cancel->setText(m_words("Cancel"));
    m_save->setText(m_words("Save"));
    // The draft holds the problem as a notice, not as finished text, so a message already on
    // screen can be put into the new language.
    if (const std::optional<VaultModel::Draft>& draft = m_model.draft(); draft && draft->id == m_draftID) {
        m_problemText->setText(m_words(draft->problem));
    }
    // The new texts may be wider or narrower, so both arrangements have to choose again between
    // row and column.
    m_footer->updateGeometry();
    m_accountRow->updateGeometry();
}

// A spontaneous show event comes from the window system, for instance when a minimised window is
// restored. The focus then stays where the owner left it.
void DraftSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The owner types at once, starting with the website.
    if (!event->spontaneous()) m_website->setFocus(Qt::OtherFocusReason);
}

// The minimum height is capped by the available height, and availableWidth() never returns less
// than 320, so the minimum cannot exceed the maximum. The sheet opens at its minimum height: it
// can be made taller, up to the available height, but not shorter.
void DraftSheet::size() {
    const double width = availableWidth();
    const double height = availableHeight();
    setMinimumSize(320, int(std::min(height, idealHeight)));
    setMaximumSize(int(width), int(height));
    resize(int(std::min(width, idealWidth)), int(std::min(height, idealHeight)));
}

// The draft is asked first, as it also holds a password that did not come from typing. Once the
// sheet's draft is gone the field answers, and done() has emptied that when the sheet closes.
QString DraftSheet::typedPassword() const {
    if (editsModel()) return m_model.draft()->password;
    return m_password->text();
}

// Works on a copy and hands it over whole, so several fields changed in one call reach the model
// as one change. When setDraft() signals draftChanged, followModel() runs before write() returns,
// so a caller must not count on the widgets being as they were.
void DraftSheet::write(const std::function<void(VaultModel::Draft&)>& change) {
    if (!editsModel()) return;
    VaultModel::Draft draft = *m_model.draft();
    change(draft);
    m_model.setDraft(std::move(draft));
}

void DraftSheet::edited(Field field, const QString& text) {
    if (!editsModel()) return;
    write([&](VaultModel::Draft& draft) {
        switch (field) {
        case Field::notes: draft.notes = text; break;
        case Field::website: draft.website = text; break;
        case Field::name: draft.name = text; break;
        case Field::username: draft.username = text; break;
        case Field::email: draft.email = text; break;
        case Field::password: draft.password = text; break;
        }
    });
    if (field == Field::notes) m_shownNotes = text;
    // A line edit already holds the typed text when followModel() compares it with the draft, so
    // that path finds no change. What follows from an edit therefore has to be done here.
    didEditDraft();
    if (field == Field::password) {
        m_model.forgetSecrets();
        // The strength view gets no text, so without a new number it would have no sign that the
        // password changed. The breach check is ready only while the password is not empty.
        m_strength->setInput(++m_passwordRevision);
        m_breach->setReady(!text.isEmpty());
    }
    updateIcons();
}

// An edit counts as activity for the auto-lock and takes away the last problem, which may no
// longer apply. Clearing it writes the draft a second time; the fields match the draft by then, so
// followModel() finds nothing changed and the chain ends.
void DraftSheet::didEditDraft() {
    if (!editsModel()) return;
    if (m_idleTimer) m_idleTimer->touch();
    write([](VaultModel::Draft& draft) { draft.problem = Notice(); });
}

// A change that reached the model's draft another way (the generator, the eye, a save's
// problem, the picture) shows in the fields; changes of watched fields count as edits.
void DraftSheet::followModel() {
    const std::optional<VaultModel::Draft>& draft = m_model.draft();
    // cancel() closes the sheet before it drops the draft, so m_closing is already set when that
    // change arrives here and the sheet is not closed twice.
    if (!draft) {
        // Cancelled, saved or locked: the sheet goes with its draft.
        if (!m_closing) done(QDialog::Accepted);
        return;
    }
    if (draft->id != m_draftID) return;
    // A copy, so that nothing below depends on the model's draft, which didEditDraft() replaces.
    const VaultModel::Draft now = *draft;
    // Gathered before the fields are filled, because filling them removes the differences. The
    // picture, the shown flag and the problem are left out on purpose: they are displayed but are
    // not edits. If they were, a problem set by a save would reach didEditDraft() and be cleared
    // as soon as it arrived.
    QList<Field> changed;
    if (now.notes != m_shownNotes) changed.append(Field::notes);
    if (now.website != m_website->text()) changed.append(Field::website);
    if (now.name != m_name->text()) changed.append(Field::name);
    if (now.username != m_username->text()) changed.append(Field::username);
    if (now.email != m_email->text()) changed.append(Field::email);
    if (now.password != m_password->text()) changed.append(Field::password);
    // Must come before didEditDraft(), whose write can lead back into this method. The nested call
    // then finds the fields equal to the draft; in the other order it would find the same change
    // again and again.
    showFromDraft(now);
    for (Field field : changed) {
        didEditDraft();
        // A generated password comes this way and not through edited(), so the password's
        // follow-up steps are repeated here. showFromDraft() has already told the breach view
        // whether it is ready.
        if (field == Field::password) {
            m_model.forgetSecrets();
            m_strength->setInput(++m_passwordRevision);
        }
    }
}

void DraftSheet::showFromDraft(const VaultModel::Draft& draft) {
    // setText() moves the cursor to the end and clears the undo history, so a field that already
    // matches is left alone. Without the test, typing in the middle of a text would throw the
    // cursor to the end at each key.
    const auto set = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text) edit->setText(text);
    };
    set(m_website, draft.website);
    set(m_name, draft.name);
    set(m_username, draft.username);
    set(m_email, draft.email);
    set(m_password, draft.password);
    if (m_notes->toPlainText() != draft.notes) {
        // Set before setPlainText(), whose textChanged handler compares against it and would
        // otherwise take the draft's own notes for typing.
        m_shownNotes = draft.notes;
        m_notes->setPlainText(draft.notes);
    }
    // Also needed when the box already held this text, as it does after typing, so that the next
    // comparison starts from the draft's notes.
    m_shownNotes = draft.notes;
    m_prefix->setVisible(!draft.website.contains(QStringLiteral("://")));
    showPassword(draft.shown);
    m_breach->setReady(!draft.password.isEmpty());
    // Kept for updateIcons(), which also runs after typing and takes the picture from here.
    m_shownIcon = draft.icon;
    m_removePicture->setVisible(draft.icon.has_value());
    m_problem->setVisible(!draft.problem.isEmpty());
    m_problemText->setText(draft.problem.isEmpty() ? QString() : m_words(draft.problem));
    updateIcons();
}

void DraftSheet::showPassword(bool shown) {
    m_shownPassword = shown;
    m_eye->setShown(shown);
    m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    QFont font = VaultType::body();
    if (shown) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // Some desktops' "monospace" resolves to a face with a few wide glyphs, which is not
        // fixed pitch; a strictly fixed face comes first where there is one.
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), font.family()});
        font.setStyleHint(QFont::TypeWriter);
        // The system's fixed font comes with a size of its own. Taking the body's pixel size keeps
        // a shown password as large as the text of the other fields.
        font.setPixelSize(VaultType::pixelSize(VaultType::Style::body));
    }
    m_password->setFont(font);
    // setEchoMode() adjusts these hints itself and loosens them for a visible field, so they are
    // set again after it. Otherwise an input method could suggest or learn a password while it is
    // shown.
    m_password->setInputMethodHints(secretHints);
}

void DraftSheet::updateIcons() {
    const QString website = m_website->text();
    const QString name = m_name->text();
    // An empty name is passed on as no name at all, not as a name without letters.
    const std::optional<QString> named = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    m_icon->setLogin(website, named, m_shownIcon, false);
    m_pictureIcon->setLogin(website, named, m_shownIcon, false);
    m_prefix->setVisible(!website.contains(QStringLiteral("://")));
}

void DraftSheet::generatePassword() {
    if (m_needs.play) m_needs.play(VaultCue::generate);
    QString fresh = VaultPasswordGenerator::generate();
    // The new password arrives hidden, even if the old one was shown. Only the draft is written:
    // followModel() sees that the password differs from the field and brings the field, the
    // strength and the breach check up to date.
    write([&](VaultModel::Draft& draft) {
        draft.password = fresh;
        draft.shown = false;
    });
    crypto::wipe(fresh);
}

void DraftSheet::toggleMore() {
    if (m_needs.play) m_needs.play(VaultCue::options);
    setMore(!m_more, true);
}

void DraftSheet::setMore(bool more, bool animated) {
    m_more = more;
    // The cast relies on build(), which creates this button as a MoreOptionsButton.
    static_cast<MoreOptionsButton*>(m_moreButton)->setOpen(more);
    const bool reduced = !animated || m_needs.theme.reduceMotion();
    // Shown before the movement starts, or the fade would run on a hidden widget. For closing,
    // hiding is left to the animation's handler in build().
    if (more) m_options->show();
    // With no animation to wait for, the visibility is set here directly in both directions.
    if (reduced) {
        m_optionsArrival.jumpTo(more ? 1 : 0);
        m_options->setVisible(more);
        return;
    }
    m_optionsArrival.animateTo(more ? 1 : 0, MotionCurve::spring(0.38, 0.86), false);
}

void DraftSheet::choosePicture() {
    // A chooser that has been set replaces the file dialog. In the dialog an empty path counts as
    // no choice. The patterns only narrow what is offered; whether a file can be used is decided
    // by pictureFrom().
    const PictureChooser chooser = m_chooser ? m_chooser : [this](QWidget* parent) -> std::optional<QString> {
        FileChoice choice;
        choice.title = m_words("Choose a picture\u2026");
        choice.patterns = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                           QStringLiteral("*.gif"), QStringLiteral("*.webp"), QStringLiteral("*.ico"),
                           QStringLiteral("*.bmp")};
        std::optional<QString> path = FileChooser().choose(parent, choice);
        if (path && path->isEmpty()) return std::nullopt;
        return path;
    };
    const std::optional<QString> path = chooser(this);
    // Backing out leaves the draft as it is, including a problem already on display.
    if (!path) return;
    std::optional<QByteArray> png = pictureFrom(*path, m_normalize);
    // A failure sets the problem line only, so a picture chosen earlier stays in the draft.
    if (!png) {
        write([](VaultModel::Draft& draft) { draft.problem = Notice("That picture could not be used."); });
        return;
    }
    write([&](VaultModel::Draft& draft) {
        // Cleared here because a new picture is not among the changes followModel() treats as
        // edits, so an earlier complaint would stay beside a picture that works.
        draft.problem = Notice();
        draft.icon = *png;
    });
}

// When the change comes back, showFromDraft() hides the remove button, and both icons are given
// the website and name without a picture.
void DraftSheet::removePicture() {
    write([](VaultModel::Draft& draft) { draft.icon.reset(); });
}

void DraftSheet::cancel() {
    if (m_needs.play) m_needs.play(VaultCue::cancel);
    // Asked while the sheet is still open, before done() sends its signals.
    const bool mine = editsModel();
    // Before the draft is dropped: done() sets m_closing, so followModel() does not answer the
    // missing draft by closing the sheet as accepted.
    done(QDialog::Rejected);
    // Only the sheet's own draft is dropped; a newer one stays.
    if (mine) m_model.setDraft(std::nullopt);
    m_model.forgetSecrets();
}

// Only asks the model and does not close the sheet. If the draft stays, its problem is shown in
// place; once the draft is gone, followModel() closes the sheet.
void DraftSheet::save() { m_model.saveDraft(); }

// QDialog calls this for Escape and for closing the window, so both drop the draft just as the
// Cancel button does.
void DraftSheet::reject() { cancel(); }

// The body runs once, however many ways lead here. The field is emptied before QDialog::done()
// tells others that the sheet has finished. clear() does not send textEdited, so emptying the
// field leaves the password in the draft untouched.
void DraftSheet::done(int result) {
    if (m_closing) return;
    m_closing = true;
    m_password->clear();
    QDialog::done(result);
}

// A line edit passes Return on after handling it, so it saves from the single-line fields, while
// the notes keep it for line breaks. Catching it here also stops QDialog from clicking a default
// button instead.
void DraftSheet::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        save();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DraftSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    VaultFinish::paintBackdrop(painter, rect(), m_needs.theme.isDark());
}

} // namespace kv
