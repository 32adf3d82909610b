/*
 * Draws a button that shows the interface language with its flag and native name, and a modal
 * sheet that searches and lists the languages. The stored preference links the two: a click on a
 * row writes it and closes the sheet, and the button relabels itself when the preference store
 * reports that key as changed. Both take their words from the language the choice resolves to,
 * worked out afresh at each rebuild. The sheet is a child of the window yet refers to the button,
 * so the button deletes it if it is destroyed first.
 */
#include "window/settings/password_language_picker.h"

#include "design/accessible_roles.h"
#include "design/language_environment.h"
#include "design/symbols.h"
#include "design/text_line.h"
#include "design/theme.h"
#include "design/vault_field.h"
#include "design/vault_finish.h"
#include "design/vault_pointer.h"
#include "design/vault_press_button.h"
#include "design/vault_type.h"
#include "platform/user_defaults.h"
#include "text/password_language.h"
#include "window/parts/view_accessibility.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

namespace {

const QString emojiFamily = QStringLiteral("Noto Color Emoji");

// QFont needs a pixel size above zero, so a tiny size is raised to one pixel: 14.4 becomes 14 and
// 0.3 becomes 1.
QFont emojiFont(double pixelSize) {
    QFont font(emojiFamily);
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    return font;
}

bool emojiFontInstalled() {
    // The families are listed once, on the first call, and the answer is kept for the life of the
    // process, so a font installed later is not noticed until a restart.
    static const bool installed = QFontDatabase::families().contains(emojiFamily);
    return installed;
}

constexpr double labelSpacing = 6;

} // namespace

// Flags -----------------------------------------------------------------------------------

bool LanguageFlag::canDraw(const QString& flag) {
    if (!emojiFontInstalled()) return false;
    // Counted in code points because each flag letter takes two UTF-16 units: a two-letter flag
    // has a QString length of 4 but gives 2 points. An empty string or a longer emoji sequence
    // fails the count and gets the globe.
    const QList<uint> points = flag.toUcs4();
    if (points.size() != 2) return false;
    const QFontMetrics metrics(emojiFont(16));
    for (uint point : points) {
        // U+1F1E6 to U+1F1FF are the 26 regional indicator letters A to Z; U+1F1EB and U+1F1F7, F
        // and R, make the flag of France. The font must cover both letters.
        if (point < 0x1F1E6 || point > 0x1F1FF || !metrics.inFontUcs4(point)) return false;
    }
    return true;
}

void LanguageFlag::paint(QPainter& painter, const QRectF& box, const QString& flag, const QColor& globeInk) {
    // The largest centred square that fits: a box 30 wide and 20 high gives a side of 20, with 5
    // left free on the left and right.
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    if (!canDraw(flag)) {
        Symbols::paint(painter, QStringLiteral("globe"), square, globeInk);
        return;
    }
    // The emoji font and the pen are undone afterwards, so a caller that draws text next keeps its
    // own.
    painter.save();
    painter.setFont(emojiFont(side * 0.9));
    painter.setPen(globeInk);
    painter.drawText(square, Qt::AlignCenter, flag);
    painter.restore();
}

// The picker -------------------------------------------------------------------------------

PasswordLanguagePicker::PasswordLanguagePicker(const VaultViewNeeds& needs, Kind kind, QWidget* parent)
    : VaultButton(needs.theme, QString(), kind, parent), m_needs(needs) {
    setObjectName(QStringLiteral("language-picker"));
    connect(this, &QAbstractButton::clicked, this, &PasswordLanguagePicker::open);
    // The store announces changes of other keys too, so those are filtered out. This connection is
    // how the label follows a choice, whether it came from the sheet or from elsewhere.
    connect(&m_needs.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key != PasswordLanguage::preferenceKey) return;
        refreshLabel();
    });
    refreshLabel();
}

// The sheet's parent is the window, so destroying the button would not remove it, and it would be
// left with a dangling reference to its picker. The QPointer is already null if the window deleted
// the sheet first.
PasswordLanguagePicker::~PasswordLanguagePicker() {
    if (m_sheet) delete m_sheet.data();
}

QString PasswordLanguagePicker::selection() const {
    return m_needs.defaults.stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
}

// Writes the preference and nothing else; the label is renewed by the handler of the store's
// changed signal.
void PasswordLanguagePicker::setSelection(const QString& choice) {
    m_needs.defaults.setValue(PasswordLanguage::preferenceKey, choice);
}

QString PasswordLanguagePicker::resolved() const {
    return PasswordLanguage::resolve(selection(), m_needs.device.preferredLanguages());
}

QString PasswordLanguagePicker::words(const char* key) const {
    return PasswordLanguage::welcomeCopy(QString::fromUtf8(key), resolved(), m_needs.strings);
}

QString PasswordLanguagePicker::localName(const QString& code, const QString& resolved) {
    return PasswordLanguage::displayName(code, resolved);
}

// Both sides are case-folded, but accents are kept: "ESPA" is found in "Español", while "espanol"
// is not. An empty query is contained in every text.
bool PasswordLanguagePicker::contains(const QString& text, const QString& query) {
    return text.toCaseFolded().contains(query.toCaseFolded());
}

// A code passes when the query occurs anywhere in the code itself, in its native name or in its
// name in the language in use, so a language can be found by whichever name the user knows. The
// order is that of the full list, not of how well a name matches.
QStringList PasswordLanguagePicker::filter(const QString& query, const QString& resolved) {
    if (query.isEmpty()) return PasswordLanguage::codes();
    QStringList passing;
    for (const QString& code : PasswordLanguage::codes()) {
        if (contains(code, query) || contains(PasswordLanguage::nativeName(code), query) ||
            contains(localName(code, resolved), query))
            passing.append(code);
    }
    return passing;
}

void PasswordLanguagePicker::refreshLabel() {
    const QString code = resolved();
    const QString native = PasswordLanguage::nativeName(code);
    setText(native);
    // The word for "Language" is the accessible name and the language itself the value, so a
    // screen reader can tell what the button is for as well as its state.
    setAccessibleName(words("Language"));
    ViewAccessibility::setValue(this, native);
    // The label's width depends on the name, so the layout has to ask for the size again.
    updateGeometry();
    refresh();
}

// The flag is a square as high as the font. With a font height of 18 and a name 50 wide the label
// is 18 + 6 + 50 + 6 + 10 = 90 wide. The painting below starts from this width, so the two must
// change together.
QSizeF PasswordLanguagePicker::labelSize() const {
    const double flag = fontMetrics().height();
    return QSizeF(flag + labelSpacing + textAdvance(text()) + labelSpacing + chevronSide,
                  fontMetrics().height());
}

QList<TextRun> PasswordLanguagePicker::labelRuns(const QRectF& area) const {
    // The name has what the flag and the chevron leave, centred between them.
    const double room = area.width() - fontMetrics().height() - chevronSide - 2 * labelSpacing;
    // The width stops at zero, so an area too narrow for flag and chevron gives an empty box and
    // not one of negative width.
    const QRectF box(area.center().x() - room / 2, area.top(), std::max(0.0, room), area.height());
    return {TextRun{text(), font(), box, false, false}};
}

void PasswordLanguagePicker::paintLabel(QPainter& painter, const QRectF& area, const QColor& ink) {
    const QSizeF size = labelSize();
    const double flagSide = fontMetrics().height();
    const double nameWidth = textAdvance(text());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The three parts are centred as one group. A label 90 wide in an area 120 wide starts at 15:
    // the flag spans 15 to 33, the name 39 to 89 and the chevron 95 to 105.
    double x = area.center().x() - size.width() / 2;
    // Laid out in reading order: flag, name, chevron.
    QList<std::pair<double, int>> parts{{flagSide, 0}, {nameWidth, 1}, {chevronSide, 2}};
    // Each part carries its number along, so reversing the list puts the chevron leftmost while
    // the switch still draws the right thing in each place.
    if (rtl) std::reverse(parts.begin(), parts.end());
    for (const auto& [width, part] : parts) {
        const QRectF box(x, area.top(), width, area.height());
        switch (part) {
        case 0:
            // The emboss pass of a primary button leaves the colour flag out.
            if (ink.alphaF() >= 0.5f)
                LanguageFlag::paint(painter, QRectF(box.left(), box.center().y() - flagSide / 2, flagSide, flagSide),
                                    PasswordLanguage::flag(resolved(), m_needs.device), ink);
            break;
        case 1:
            painter.setPen(ink);
            painter.drawText(box, Qt::AlignCenter, text());
            break;
        case 2:
            Symbols::paint(painter, QStringLiteral("chevron.up.chevron.down"),
                           QRectF(box.left(), box.center().y() - chevronSide / 2, chevronSide, chevronSide), ink, 1.2);
            break;
        }
        x += width + labelSpacing;
    }
}

void PasswordLanguagePicker::open() {
    // A second click while the sheet is up must not stack another one on top.
    if (m_sheet) return;
    m_sheet = new LanguageSheet(*this, window());
    if (m_needs.play) m_needs.play(VaultCue::options);
    // Accepting and rejecting both end here. The sheet is still running its own code when it emits
    // the signal, so it is deleted later, but the pointer is cleared at once: showing() turns
    // false and the next click can build a new sheet.
    connect(m_sheet, &QDialog::finished, this, [this] {
        if (m_sheet) m_sheet->deleteLater();
        m_sheet = nullptr;
    });
    // Returns at once rather than waiting for the answer, which is why the cleanup hangs on the
    // signal above.
    m_sheet->open();
}

// A row ----------------------------------------------------------------------------------

LanguageRow::LanguageRow(Theme& theme, const DeviceLocale& device, QString choice, QString title, QString subtitle,
                         bool selected, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_device(device), m_choice(std::move(choice)), m_title(std::move(title)),
      m_subtitle(std::move(subtitle)), m_selected(selected) {
    // LanguageSheet::row finds a row by this name. The constructor's strings have been moved from
    // by now, so the body reads the members.
    setObjectName(QStringLiteral("language-option-") + m_choice);
    setAccessibleName(m_title);
    setText(m_title);
    ViewAccessibility::setSelected(this, m_selected);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    vaultPointer(this);
    trackKeyboardFocus(this);
    QFont titleFont = VaultType::body();
    titleFont.setWeight(QFont::Medium);
    // The height and width measured in sizeHint and the title drawn in paintEvent rely on this
    // font being the widget's own.
    setFont(titleFont);
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize LanguageRow::sizeHint() const {
    const QFontMetrics caption(VaultType::caption(QFont::Normal));
    // A title 20 high over a caption 16 high gives 20 + 1 + 16 = 37, and 47 with the padding; a
    // title alone gives 30 and is raised to 44.
    int height = fontMetrics().height() + (m_subtitle.isEmpty() ? 0 : 1 + caption.height());
    height = std::max(44, height + 2 * verticalPadding);
    // Room for the check mark is counted whether or not the row is selected, so the current choice
    // asks for no more width than the others.
    const int width = markWidth + 12 + std::max(fontMetrics().horizontalAdvance(m_title),
                                                 caption.horizontalAdvance(m_subtitle)) +
                      12 + 16 + 2 * horizontalPadding;
    return QSize(width, height);
}

void LanguageRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = m_theme.isDark();
    const QRectF area = rect();
    const VaultShape shape = VaultShape::roundedRectangle(cornerRadius);
    if (m_selected) painter.fillPath(shape.path(area), VaultPalette::selection().resolve(dark));
    VaultFinish::paintKeyboardOutline(painter, area, shape, VaultPalette::focusRing().resolve(dark),
                                      hasKeyboardFocus(this));
    const QRectF content = area.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const QColor ink = VaultPalette::ink().resolve(dark);
    // Positions are worked out for left to right and mirrored here within the row. In a row 300
    // wide the mark at 8 to 37 lands at 263 to 292 when the layout runs right to left.
    const auto place = [&](double x, double width) {
        return QStyle::visualRect(layoutDirection(), area.toRect(), QRectF(x, content.top(), width, content.height()).toRect());
    };
    // Leading mark.
    const QRectF markBox = place(content.left(), markWidth);
    const double markSide = std::min(22.0, markBox.height());
    const QRectF mark(markBox.center() - QPointF(markSide / 2, markSide / 2), QSizeF(markSide, markSide));
    // The device choice is no language of its own, so it gets the globe, drawn 2 smaller on each
    // side than a flag.
    if (m_choice == PasswordLanguage::system) {
        Symbols::paint(painter, QStringLiteral("globe"), mark.adjusted(2, 2, -2, -2), ink);
    } else {
        LanguageFlag::paint(painter, mark, PasswordLanguage::flag(m_choice, m_device), ink);
    }
    // Check mark at the trailing end.
    const double checkSide = 16;
    const double textLeft = content.left() + markWidth + 12;
    // An unselected row lets its text run into the check mark's place. In a row 300 wide the text
    // starts at 49 and gets 243, or 215 when selected; a very narrow row gives zero.
    const double textWidth = std::max(0.0, content.right() - (m_selected ? checkSide + 12 : 0) - textLeft);
    if (m_selected) {
        const QRectF box = place(content.right() - checkSide, checkSide);
        Symbols::paint(painter, QStringLiteral("checkmark"),
                       QRectF(box.left(), box.center().y() - checkSide / 2, checkSide, checkSide),
                       VaultPalette::accent().resolve(dark), 1.3);
    }
    // Title over subtitle, centred vertically.
    const QFont captionFont = VaultType::caption(QFont::Normal);
    const QFontMetrics caption(captionFont);
    // The same sum as in sizeHint; if one changes without the other, the text no longer fits the
    // height the row asked for.
    const double blockHeight = fontMetrics().height() + (m_subtitle.isEmpty() ? 0 : 1 + caption.height());
    const double top = content.center().y() - blockHeight / 2;
    const QRect textBox = place(textLeft, textWidth);
    // Absolute: the painter would mirror a logical alignment a second time.
    const Qt::Alignment align = (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    painter.setFont(font());
    painter.setPen(ink);
    // Each name in its own direction: an Arabic name in a left-to-right list is cut at its left.
    TextLine::draw(painter, QRectF(textBox.left(), top, textBox.width(), fontMetrics().height()), align | Qt::AlignVCenter,
                   TextLine::elided(m_title, QFontMetricsF(font()), textBox.width()));
    if (!m_subtitle.isEmpty()) {
        painter.setFont(captionFont);
        painter.setPen(VaultPalette::muted().resolve(dark));
        TextLine::draw(painter, QRectF(textBox.left(), top + fontMetrics().height() + 1, textBox.width(), caption.height()),
                       align | Qt::AlignVCenter, TextLine::elided(m_subtitle, QFontMetricsF(captionFont), textBox.width()));
    }
}

// The sheet ------------------------------------------------------------------------------

LanguageSheet::LanguageSheet(PasswordLanguagePicker& picker, QWidget* parent)
    : QDialog(parent), m_picker(picker) {
    setObjectName(QStringLiteral("language-sheet"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(330, 330);
    resize(410, 510);
    const VaultViewNeeds& needs = picker.needs();
    languageEnvironment(this, needs.defaults, needs.device);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    m_heading = new VaultHeading;
    m_heading->setFont(VaultType::heading());
    header->addWidget(m_heading);
    header->addStretch(1);
    auto* close = new VaultPressButton(needs.theme, QString(), false);
    close->setObjectName(QStringLiteral("language-close"));
    m_close = close;
    // Closing this way leaves the stored choice as it was.
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    header->addWidget(m_close);
    column->addLayout(header);

    m_search = new VaultField(needs.theme);
    m_search->setObjectName(QStringLiteral("language-search"));
    m_search->lineEdit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    connect(m_search->lineEdit(), &QLineEdit::textChanged, this, &LanguageSheet::rebuild);
    column->addWidget(m_search);

    m_scroll = new QScrollArea;
    // The list takes the width of the viewport, so long names are elided instead of scrolling
    // sideways. The bar stays on, which keeps that width the same while a query shortens the list.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget;
    m_list->setAutoFillBackground(false);
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(4, 4, 4, 4);
    m_rows->setSpacing(2);
    m_empty = new QLabel(m_list);
    m_empty->hide();
    m_empty->setObjectName(QStringLiteral("language-empty"));
    m_empty->setMargin(8);
    m_empty->setWordWrap(true);
    m_scroll->setWidget(m_list);
    column->addWidget(m_scroll, 1);

    // The note's colour is set in its palette, so it has to be resolved again when the theme
    // changes; the canvas is resolved at each paint and needs just the update.
    const auto recolour = [this] {
        QPalette palette = m_empty->palette();
        palette.setColor(QPalette::WindowText, VaultPalette::muted().resolve(m_picker.needs().theme.isDark()));
        m_empty->setPalette(palette);
        update();
    };
    connect(&needs.theme, &Theme::changed, this, recolour);
    recolour();
    // Comes after all the widgets exist, because it fills in the heading, the close button, the
    // placeholder, the note and the rows.
    rebuild();
    m_search->setFocus();
}

QString LanguageSheet::query() const { return m_search->lineEdit()->text(); }

// The line edit signals a text that differs from the present one, and that signal rebuilds the
// list.
void LanguageSheet::setQuery(const QString& query) { m_search->lineEdit()->setText(query); }

QList<LanguageRow*> LanguageSheet::rows() const { return m_list->findChildren<LanguageRow*>(); }

// Null when the query has filtered the choice out.
LanguageRow* LanguageSheet::row(const QString& choice) const {
    return m_list->findChild<LanguageRow*>(QStringLiteral("language-option-") + choice);
}

// Runs from the constructor and on each change of the search text. It is not reached from a row's
// click, so the rows can be deleted on the spot without destroying a button inside its own signal.
// Row pointers taken before a rebuild are dangling after it.
void LanguageSheet::rebuild() {
    const QString resolved = m_picker.resolved();
    const auto words = [&](const char* key) {
        return PasswordLanguage::welcomeCopy(QString::fromUtf8(key), resolved, m_picker.needs().strings);
    };
    setWindowTitle(words("Language"));
    m_heading->setText(words("Language"));
    static_cast<VaultPressButton*>(m_close)->setText(words("Close"));
    m_search->lineEdit()->setPlaceholderText(words("Search languages"));
    m_empty->setText(words("No matching languages"));

    // Rows are rebuilt, not reused: a query changes which rows exist and their order never does.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        // Items taken from a layout belong to the caller. The stretch at the end has no widget, so
        // just its item goes.
        if (QWidget* widget = item->widget(); widget && widget != m_empty) delete widget;
        delete item;
    }
    // The note stays the list's child, shown only while nothing matches.
    m_empty->hide();
    const QString q = query();
    const QString selection = m_picker.selection();
    Theme& theme = m_picker.needs().theme;
    const auto add = [&](const QString& choice) {
        const bool device = choice == PasswordLanguage::system;
        const QString title = device ? words("Use device language") : PasswordLanguage::nativeName(choice);
        // For the device row this names the language the device's list leads to at present.
        QString subtitle = PasswordLanguagePicker::localName(PasswordLanguage::resolve(choice, m_picker.needs().device.preferredLanguages()), resolved);
        // A language listed in itself would say its name twice, so "Deutsch" over "deutsch"
        // becomes a single line.
        if (subtitle.compare(title, Qt::CaseInsensitive) == 0) subtitle.clear();
        // Compared with the stored choice, not with the resolved language: while the device
        // language is chosen, its row has the check mark and the row of the language it leads to
        // has none.
        auto* row = new LanguageRow(theme, m_picker.needs().device, choice, title, subtitle, selection == choice);
        // The choice is captured by value because the reference ends with this call.
        connect(row, &QAbstractButton::clicked, this, [this, choice] { choose(choice); });
        m_rows->addWidget(row);
    };
    if (PasswordLanguagePicker::showsSystemRow(q)) add(PasswordLanguage::system);
    const QStringList codes = PasswordLanguagePicker::filter(q, resolved);
    for (const QString& code : codes) add(code);
    if (codes.isEmpty()) {
        m_rows->addWidget(m_empty);
        m_empty->show();
    }
    // Takes up the spare height, so a few matches stay at the top instead of spreading over the
    // viewport.
    m_rows->addStretch(1);
}

// The choice is stored before the sheet closes, so whoever hears finished already reads the new
// one.
void LanguageSheet::choose(const QString& choice) {
    m_picker.setSelection(choice);
    if (m_picker.needs().play) m_picker.needs().play(VaultCue::confirm);
    accept();
}

void LanguageSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), VaultPalette::canvas().resolve(m_picker.needs().theme.isDark()));
}

} // namespace kv
