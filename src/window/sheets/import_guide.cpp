/*
 * Shows a window-modal sheet that helps bring logins over from another application, either by
 * reading an installed browser directly or by explaining how to export a file and then choosing
 * it. The handlers change a small shared state (selected source, readable browser, way, working
 * flag, trouble text) and then call render(), which builds the source rows and the detail anew
 * from it. Work outside the sheet goes through the Actions callbacks. A direct import runs as a
 * coroutine that remembers the presentation number it began under; showing the sheet afresh or
 * cancelling raises that number, so a late answer changes nothing.
 */
#include "window/sheets/import_guide.h"

#include "design/header_band.h"
#include "design/lit_panel.h"
#include "design/rule.h"
#include "design/vault_button.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"
#include "window/sheets/desktop_icon.h"
#include "window/model/import_commands.h"
#include "window/sheets/import_logos.h"
#include "window/parts/scroll_areas.h"
#include "window/sheets/sheet_parts.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kv {

namespace {

// The green of an installed source's check, on a row that is not the selected one.
const QColor installedGreen = QColor::fromRgbF(0.56f, 0.9f, 0.64f, 1.0f);

// Works on its own copy of the font, so the caller's font keeps its weight.
QFont weighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

// The icon of a source row: the installed application's own icon, else our logo, else a
// generic symbol.
class SourceIcon : public QWidget {
public:
    // Keeps a reference to the theme and the bare logo pointer, so both must outlive the widget.
    // The icon itself is held by value.
    SourceIcon(const Theme& theme, QIcon application, const QImage* logo, AdaptiveColor ink, QWidget* parent = nullptr)
        : QWidget(parent), m_theme(theme), m_application(std::move(application)), m_logo(logo), m_ink(ink) {
        setFixedSize(22, 22);
        // The ink is resolved against dark or light while painting, so a repaint is enough to
        // follow the theme.
        onThemeChange(theme, this, [this] { update(); });
    }

    enum class Shows { application, logo, symbol };
    // Decides at each call from what is set: a null QIcon, as sourceRow() passes for a source that
    // is not installed, falls through to the logo, and a null logo to the symbol.
    Shows shows() const {
        if (!m_application.isNull()) return Shows::application;
        return m_logo ? Shows::logo : Shows::symbol;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        switch (shows()) {
        case Shows::application: m_application.paint(&painter, rect()); break;
        // The logo and the symbol leave a margin of 2 on each side (2 + 18 + 2 = 22), while the
        // application's icon gets the whole square.
        case Shows::logo: painter.drawImage(QRectF(2, 2, 18, 18), *m_logo); break;
        case Shows::symbol:
            Symbols::paint(painter, QStringLiteral("ellipsis.circle"), QRectF(2, 2, 18, 18), m_ink.resolve(m_theme.isDark()));
            break;
        }
    }

private:
    const Theme& m_theme;
    QIcon m_application;
    // Not owned; null when there is no logo for the source.
    const QImage* m_logo;
    AdaptiveColor m_ink;
};

// Where keyboard focus was inside a part that is about to be rebuilt.
struct FocusSpot {
    // The object name rather than a pointer, because the widget goes away in the rebuild and its
    // successor carries the same name. Empty means there is nothing to restore.
    QString name;
    // Picks the focus reason on restoring, so that focus gained by keyboard comes back as keyboard
    // focus.
    bool keyboard = false;
};

// Must run before retire(), which hides the part and clears the names this reads. A null part, as
// on the first render, or focus elsewhere gives an empty spot.
FocusSpot focusIn(QWidget* part) {
    QWidget* focused = part ? QApplication::focusWidget() : nullptr;
    if (!focused || !part->isAncestorOf(focused)) return {};
    return {focused->objectName(), hasKeyboardFocus(focused)};
}

// Looks the remembered name up in the new part. If it is gone or its widget is disabled, as the
// way buttons are during an import, focus is left where it is.
void restoreFocus(QWidget* part, const FocusSpot& spot) {
    if (spot.name.isEmpty() || !part) return;
    if (auto* widget = part->findChild<QWidget*>(spot.name)) {
        if (widget->isEnabled()) widget->setFocus(spot.keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
}

} // namespace

// Binds the sheet to the import commands. The pointer is captured bare, so the commands must
// outlive the actions; a null one is allowed and yields no file chosen, no readable browser and an
// unreadable outcome.
ImportGuide::Actions ImportGuide::Actions::forCommands(ImportCommands* commands, std::function<void()> close) {
    Actions actions;
    actions.close = std::move(close);
    actions.chooseFile = [commands] { return commands ? commands->chooseImportFile() : false; };
    actions.readable = [commands](const ImportSource& source) -> std::optional<BrowserImport::Browser> {
        return commands ? commands->readableBrowser(source.id) : std::nullopt;
    };
    // A coroutine lambda's captures live in the function object and not in the coroutine's frame,
    // so the callable has to exist until the task ends. runImport() holds a copy for that. The
    // browser is a by-value parameter and so lives in the frame.
    actions.importDirectly = [commands](BrowserImport::Browser browser) -> QCoro::Task<BrowserImportOutcome> {
        if (!commands) co_return BrowserImportOutcome::unreadable;
        co_return co_await commands->importDirectly(std::move(browser));
    };
    return actions;
}

// Builds the fixed frame once and leaves the texts, rows and detail to render(). The words are
// built from m_needs, since the parameter has already been moved from.
ImportGuide::ImportGuide(Actions actions, Needs needs, QWidget* parent)
    : QDialog(parent), m_actions(std::move(actions)), m_needs(std::move(needs)), m_words(m_needs.defaults, m_needs.device, this) {
    setObjectName(QStringLiteral("import-guide"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(sheetWidth, sheetHeight);
    const Theme& theme = m_needs.theme;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* backdrop = new BackdropSurface(theme, this);
    outer->addWidget(backdrop);
    auto* root = new QVBoxLayout(backdrop);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new HeaderBand(theme, QString(), nullptr, backdrop);
    m_header->setObjectName(QStringLiteral("header"));
    root->addWidget(m_header);

    auto* content = new QHBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    root->addLayout(content, 1);

    m_list = new QWidget;
    m_listColumn = new QVBoxLayout(m_list);
    m_listColumn->setSpacing(0);
    setDirectionalMargins(m_list, m_listColumn, 20, 14, 12, 14);
    // This stretch stays below the rows, which renderSources() inserts at index 0, and keeps a
    // short list at the top.
    m_listColumn->addStretch(1);
    m_listScroll = clearScrollArea(theme, m_list, backdrop);
    m_listScroll->setObjectName(QStringLiteral("source-list"));
    m_listScroll->setFixedWidth(listWidth);
    content->addWidget(m_listScroll);

    auto* detail = new QWidget;
    m_detailColumn = new QVBoxLayout(detail);
    m_detailColumn->setSpacing(12);
    setDirectionalMargins(detail, m_detailColumn, 4, 14, 20, 14);
    auto* heading = new ThemedLabel(theme, VaultPalette::ink(), weighted(VaultType::body(), QFont::DemiBold));
    heading->setObjectName(QStringLiteral("heading"));
    heading->setWordWrap(true);
    m_heading = heading;
    m_detailColumn->addWidget(heading);
    // The column now holds the heading at 0 and the stretch at 1; renderDetail() relies on this
    // when it inserts the detail at index 1.
    m_detailColumn->addStretch(1);
    auto* detailScroll = clearScrollArea(theme, detail, backdrop);
    detailScroll->setObjectName(QStringLiteral("detail"));
    content->addWidget(detailScroll, 1);

    root->addWidget(new Rule(theme, backdrop));

    auto* bar = new BarSurface(theme, backdrop);
    bar->setObjectName(QStringLiteral("bottom-bar"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(20, 12, 20, 12);
    barRow->setSpacing(10);
    m_busy = new BusyIndicator(theme, bar);
    m_busy->setObjectName(QStringLiteral("progress"));
    m_busy->hide();
    barRow->addWidget(m_busy);
    barRow->addStretch(1);
    m_cancel = new VaultButton(theme, QString(), VaultButton::Kind::secondary, bar);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    barRow->addWidget(m_cancel);
    m_main = new VaultButton(theme, QString(), VaultButton::Kind::primary, bar);
    m_main->setObjectName(QStringLiteral("main"));
    barRow->addWidget(m_main);
    root->addWidget(bar);

    connect(m_cancel, &QAbstractButton::clicked, this, &ImportGuide::cancel);
    connect(m_main, &QAbstractButton::clicked, this, &ImportGuide::activateMain);
    // Return is the main button's, wherever the focus is in the sheet (Escape is the dialog's
    // own reject, which cancels).
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // Limits the shortcut to focus within this sheet, children included, so Return elsewhere
        // in the application is not taken.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (m_main->isEnabled()) m_main->click();
        });
    }
    // Fills in the texts before the first showing. No source is known yet; startAfresh() finds
    // them when the sheet is shown.
    render();
}

ImportGuide::~ImportGuide() = default;

bool ImportGuide::installed(const ImportSource& source) const {
    return source.application(m_needs.applications).has_value();
}

// No source, or a source without a name, both read as the general "Other app" in the owner's
// language.
QString ImportGuide::displayName(const std::optional<ImportSource>& source) const {
    if (source && source->name) return *source->name;
    return m_words("Other app");
}

// Uses the same three-part test as activateMain(), so the title names what a click will do. Change
// the two together, along with the enabling in render().
QString ImportGuide::mainTitle() const {
    if (m_direct && m_browser && m_selected) return m_words("Import from %@", {displayName(m_selected)});
    return m_words("Choose File…");
}

// --- Opening and the operations ----------------------------------------------------------------

void ImportGuide::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing starts afresh; a window manager's restore is no new showing.
    if (!event->spontaneous()) startAfresh();
}

// Raising the number first cuts off a run begun in an earlier showing. The working flag must be
// cleared before choose(), which returns at once while it is set and would leave nothing selected.
void ImportGuide::startAfresh() {
    ++m_presentation;
    m_selected.reset();
    m_browser.reset();
    m_direct = false;
    m_working = false;
    m_trouble.clear();
    // Installation is looked up again at each showing, so an application added or removed in the
    // meantime changes the list.
    m_sources = ImportSource::ordered([this](const ImportSource& s) { return installed(s); });
    if (!m_sources.isEmpty()) {
        choose(m_sources.first());
    } else {
        render();
    }
}

// Ignored during an import, so the selection still matches the run when its answer arrives.
// Choosing a source also clears the last failure, and choosing the same one again asks anew
// whether it can be read.
void ImportGuide::choose(const ImportSource& source) {
    if (m_working) return;
    m_selected = source;
    // The browser is asked for only when the source is installed. Without one, the direct way is
    // off, and the sheet shows the export steps and "Choose File…".
    m_browser = installed(source) && m_actions.readable ? m_actions.readable(source) : std::nullopt;
    m_direct = m_browser.has_value();
    m_trouble.clear();
    render();
}

// Refuses the direct way without a readable browser, and any switch during an import. The trouble
// text is kept, so going to the file way and back shows it again.
void ImportGuide::pickWay(bool direct) {
    if (m_working || (direct && !m_browser)) return;
    m_direct = direct;
    render();
}

// Starts the direct import when that way is chosen and possible, and otherwise opens the file
// chooser.
void ImportGuide::activateMain() {
    if (m_direct && m_browser && m_selected) {
        if (!m_working) run(*m_browser, displayName(m_selected));
        return;
    }
    // The file chooser is modal: the sheet may be gone when it returns.
    const QPointer<ImportGuide> self(this);
    // Copies of both callbacks, because m_actions goes away with the sheet if that is destroyed
    // while the chooser is open.
    const auto chooseFile = m_actions.chooseFile;
    const auto close = m_actions.close;
    const bool chosen = chooseFile ? chooseFile() : false;
    // A cancelled chooser leaves the sheet open, and a sheet already gone is not closed a second
    // time.
    if (self && chosen && close) close();
}

void ImportGuide::cancel() {
    if (m_needs.play) m_needs.play(VaultCue::cancel);
    // The run goes on without the sheet: whatever it answers later finds nothing to change here.
    ++m_presentation;
    // The run will now return before it resets this flag, so it is cleared here; otherwise the
    // buttons would stay disabled.
    m_working = false;
    render();
    // Copied out first because closing may destroy the sheet, and with it the function being
    // called.
    const auto close = m_actions.close;
    if (close) close();
}

// Does not go on to QDialog::reject(), so hiding the sheet is left to the close action.
void ImportGuide::reject() { cancel(); }

// The working state is set and drawn before the coroutine starts, because it begins at once and
// may finish without suspending. Setting it afterwards would overwrite the result. Nothing of the
// sheet is touched after the start, as a quick success may already have closed it.
void ImportGuide::run(BrowserImport::Browser browser, QString name) {
    m_working = true;
    m_trouble.clear();
    render();
    auto task = runImport(std::move(browser), std::move(name), m_presentation);
    Q_UNUSED(task); // runs on by itself; it holds the sheet only weakly
}

// Browser, name and presentation come by value, so they stay in the coroutine's frame across the
// wait.
QCoro::Task<void> ImportGuide::runImport(BrowserImport::Browser browser, QString name, quint64 presentation) {
    const QPointer<ImportGuide> self(this);
    // Our own copies: the sheet, and the actions it holds, may go while the import runs.
    const auto importDirectly = m_actions.importDirectly;
    const auto close = m_actions.close;
    // Also the answer when no direct import action is set.
    BrowserImportOutcome outcome = BrowserImportOutcome::unreadable;
    if (importDirectly) {
        try {
            outcome = co_await importDirectly(std::move(browser));
        } catch (...) {
            outcome = BrowserImportOutcome::unreadable;
        }
    }
    // Ends quietly if the sheet is gone or this run is outdated. For example, a run begun under
    // number 3 finds 4 after a cancel and returns without drawing, sound or closing. No member may
    // be read between the wait and this check.
    if (!self || m_presentation != presentation) co_return;
    m_working = false;
    switch (outcome) {
    case BrowserImportOutcome::imported:
        // Drawn before closing, so the sheet is not left in its busy state; the return follows
        // because closing may destroy it.
        render();
        if (close) close();
        co_return;
    case BrowserImportOutcome::empty:
        m_trouble = m_words("No saved logins were found in %@.", {name});
        break;
    case BrowserImportOutcome::refused:
        m_trouble = m_words("Permission was not given, so nothing was imported.");
        break;
    case BrowserImportOutcome::unreadable:
        m_trouble = m_words("The logins saved in %@ could not be read. Import with a file instead.", {name});
        break;
    }
    // Success has returned above, so this sounds for the failures, whose text render() then shows
    // under the direct way.
    if (m_needs.play) m_needs.play(VaultCue::error);
    render();
}

// --- Drawing -----------------------------------------------------------------------------------

void ImportGuide::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Titles, rows and detail fetch their words while rendering, so drawing again translates them.
    if (event->type() == QEvent::LanguageChange) render();
}

// Takes a part out of use now and deletes it later. Rendering often starts from a click on a
// button inside that very part, and deleting it at once would destroy the button while it is still
// sending its signal.
void ImportGuide::retire(QWidget* part) {
    if (!part) return;
    part->hide();
    // Out of the way of lookups by name until it is gone.
    part->setObjectName(QString());
    for (QObject* child : part->findChildren<QObject*>()) child->setObjectName(QString());
    part->deleteLater();
}

// Draws the whole sheet from the current state; call it after each change to that state. Rows and
// detail are replaced and not updated, so pointers to widgets inside them do not survive it.
void ImportGuide::render() {
    // Shares its words with an entry that ends in an ellipsis (U+2026) and drops that character:
    // "Import Logins…" becomes "Import Logins".
    const QString title = m_words("Import Logins…").remove(QChar(0x2026));
    m_header->titleLabel()->setText(title);
    setWindowTitle(title);
    // The cast is unchecked and relies on the constructor having put a label here.
    static_cast<QLabel*>(m_heading)->setText(m_words("Where are your passwords now?"));
    m_listScroll->setAccessibleName(m_words("Where are your passwords now?"));
    renderSources();
    renderDetail();
    m_busy->setVisible(m_working);
    m_cancel->setText(m_words("Cancel"));
    m_main->setText(mainTitle());
    // Disabled just while a direct import runs. choose() and pickWay() refuse changes during that
    // time, so the other three conditions hold until it ends.
    m_main->setEnabled(!(m_direct && m_browser && m_selected && m_working));
    emit changed();
}

// The order matters: note the focus, retire the old rows, build and show the new ones, then give
// the focus back.
void ImportGuide::renderSources() {
    const FocusSpot focus = focusIn(m_rows);
    retire(m_rows);
    m_rows = new QWidget(m_list);
    auto* column = new QVBoxLayout(m_rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const ImportSource& source : m_sources) {
        // Compared by id, since m_selected is a copy and not an element of the list.
        column->addWidget(sourceRow(source, m_selected && m_selected->id == source.id));
    }
    m_listColumn->insertWidget(0, m_rows);
    m_rows->show(); // a layout would show it only from the event loop
    // Comes after show(), because a widget takes the focus at once only when it is visible.
    restoreFocus(m_rows, focus);
}

// Builds one row as a button around an icon and one or two lines of text. The application is
// looked up once, so icon, presence line and accessible name agree.
QWidget* ImportGuide::sourceRow(const ImportSource& source, bool selected) {
    const Theme& theme = m_needs.theme;
    const auto kind = selected ? VaultButton::Kind::primary : VaultButton::Kind::secondary;
    // Icon and texts take the text colour of the button kind, so they stand out on both the
    // selected and the plain face.
    const AdaptiveColor ink = VaultButton::styleFor(kind).text;
    const std::optional<InstalledApplication> application = source.application(m_needs.applications);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* icon = new SourceIcon(theme, application ? DesktopIcon::named(application->icon) : QIcon(),
                                m_needs.logos.image(source.id), ink, content);
    icon->setObjectName(QStringLiteral("icon"));
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addStretch(1);
    // The short name is used just for the row; the main button and the messages use the full one.
    const QString titleText = source.shortName ? *source.shortName : displayName(source);
    auto* title = new FittingLabel(theme, titleText, VaultType::action(), ink, content);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    title->setEngraved(selected);
    // A source without a name has no presence line under its title: room for a second line.
    if (!source.name) title->setMaximumLines(2);
    texts->addWidget(title);
    if (source.name) {
        auto* presence = new FittingLabel(theme, m_words(application ? "Installed" : "Not installed"),
                                          VaultType::caption(QFont::Medium), ink, content);
        presence->setObjectName(QStringLiteral("presence"));
        presence->setSymbol(application ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle"));
        presence->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        presence->setTextOpacity(application ? 0.9 : 0.62);
        // The selected row keeps the button's own ink for the check instead of the green.
        if (application && !selected) presence->setFixedGlyphColor(installedGreen);
        texts->addWidget(presence);
    }
    texts->addStretch(1);
    row->addLayout(texts, 1);

    auto* button = new VaultContentButton(theme, content, kind);
    // Built from the id, so the name is the same after a rebuild and restoreFocus() finds the row
    // again.
    button->setObjectName(QStringLiteral("source-") + source.id);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(44);
    button->setSelected(selected);
    // Speaks the full name with its presence, such as "Name, Installed", even where the row shows
    // a short name.
    button->setAccessibleName(source.name ? *source.name + QStringLiteral(", ") +
                                                m_words(application ? "Installed" : "Not installed")
                                          : m_words("Other app"));
    // Captures a copy of the source, so the row does not depend on m_sources staying unchanged.
    connect(button, &QAbstractButton::clicked, this, [this, source] { choose(source); });
    return button;
}

// Follows the same order as renderSources(). The picker appears just when a browser can be read;
// the card then holds either the direct text or the export steps.
void ImportGuide::renderDetail() {
    const Theme& theme = m_needs.theme;
    const FocusSpot focus = focusIn(m_detail);
    retire(m_detail);
    m_detail = new QWidget;
    auto* column = new QVBoxLayout(m_detail);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    if (m_browser) {
        auto* picker = new QHBoxLayout;
        picker->setSpacing(8);
        // Captures by reference because it is called only within this function; the click handler
        // it connects outlives the call and therefore copies its flag.
        const auto way = [&](const char* key, const char* name, bool chosen, bool direct) {
            const auto kind = chosen ? VaultButton::Kind::primary : VaultButton::Kind::secondary;
            auto* face = new FittingLabel(theme, m_words(key), VaultType::action(), VaultButton::styleFor(kind).text);
            face->setObjectName(QStringLiteral("face"));
            face->setEngraved(chosen);
            auto* button = new VaultContentButton(theme, face, kind);
            button->setObjectName(QString::fromLatin1(name));
            button->setAccessibleName(m_words(key));
            button->setSelected(chosen);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // Shows the refusal that pickWay() makes during an import.
            button->setEnabled(!m_working);
            connect(button, &QAbstractButton::clicked, this, [this, direct] { pickWay(direct); });
            picker->addWidget(button, 1);
        };
        way("Import directly", "way-direct", m_direct, true);
        way("With a file", "way-file", !m_direct, false);
        column->addLayout(picker);
    }

    if (m_selected) {
        auto* card = new LitPanel(theme);
        card->setObjectName(QStringLiteral("card"));
        auto* inside = new QVBoxLayout(card);
        inside->setContentsMargins(14, 14, 14, 14);
        inside->setSpacing(0);
        inside->addWidget(m_direct && m_browser ? directText(displayName(m_selected)) : exportSteps(*m_selected));
        column->addWidget(card);
    }
    // Between the heading at 0 and the stretch, which keeps the card at the top.
    m_detailColumn->insertWidget(1, m_detail);
    m_detail->show(); // a layout would show it only from the event loop
    restoreFocus(m_detail, focus);
}

QWidget* ImportGuide::directText(const QString& name) {
    const Theme& theme = m_needs.theme;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("direct"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* reads = new ThemedLabel(theme, VaultPalette::ink(), VaultType::body(), box);
    reads->setObjectName(QStringLiteral("direct-text"));
    reads->setWordWrap(true);
    // The name is inserted as it stands, so markup characters in it must not be read as rich text.
    reads->setTextFormat(Qt::PlainText);
    reads->setText(m_words("Kestravond® Password reads the logins saved in %@ on this Mac.", {name}));
    column->addWidget(reads);
    auto* permission = new GlyphLabel(theme, QStringLiteral("lock.shield"), VaultPalette::muted(),
                                      VaultType::callout(QFont::Normal), box);
    permission->setObjectName(QStringLiteral("permission"));
    permission->setText(m_words("macOS asks for your permission first."));
    column->addWidget(permission);
    // A failure is shown here alone, and a new run, another choice of source or a fresh showing
    // clears it.
    if (!m_trouble.isEmpty()) {
        column->addWidget(new Rule(theme, box));
        auto* trouble = new GlyphLabel(theme, QStringLiteral("exclamationmark.triangle.fill"), VaultPalette::ink(),
                                       VaultType::callout(QFont::Normal), box);
        trouble->setObjectName(QStringLiteral("trouble"));
        trouble->setText(m_trouble);
        column->addWidget(trouble);
    }
    return box;
}

// Lists the numbered steps for the file way. A named source gets four (open, choose, save, come
// back); one without a name gets three, the first two being replaced by a general one.
QWidget* ImportGuide::exportSteps(const ImportSource& source) {
    const Theme& theme = m_needs.theme;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("steps"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);

    QStringList steps;
    if (source.name) {
        steps << m_words("Open %@.", {*source.name}) << m_words("Choose %@.", {source.path});
    } else {
        steps << m_words("Export your passwords as a CSV file from the other app.");
    }
    steps << m_words("Save the file to your Desktop.") << m_words("Come back here and choose that file.");

    const std::optional<InstalledApplication> application = source.application(m_needs.applications);
    QFont number = VaultType::body();
    number.setWeight(QFont::Bold);
    for (int i = 0; i < steps.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* count = new ThemedLabel(theme, VaultPalette::accent(), number, box);
        count->setObjectName(QStringLiteral("step-number-%1").arg(i + 1));
        // Written with the digits of the owner's locale, while the object names above and below
        // keep plain numbers from 1.
        count->setText(m_words.locale().toString(i + 1));
        // Gives the numbers a common least width, so the step texts line up.
        count->setMinimumWidth(16);
        count->setLogicalAlignment(Qt::AlignTrailing | Qt::AlignTop);
        row->addWidget(count, 0, Qt::AlignTop);
        auto* text = new ThemedLabel(theme, VaultPalette::ink(), VaultType::body(), box);
        text->setObjectName(QStringLiteral("step-%1").arg(i + 1));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        // Lets the owner select and copy a step's text with the mouse.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setText(steps[i]);
        row->addWidget(text, 1, Qt::AlignTop);
        // Just the first step gets a button, and just when the application is installed. The
        // handler keeps its own copy of the entry, as the local one ends with this function.
        if (i == 0 && application) {
            row->addSpacing(8);
            auto* open = new VaultButton(theme, m_words("Open"), VaultButton::Kind::secondary, box);
            open->setObjectName(QStringLiteral("open-application"));
            open->setAccessibleName(m_words("Open %@.", {source.name.value_or(QString())}));
            // The entry found when the row was drawn.
            connect(open, &QAbstractButton::clicked, this,
                    [this, found = *application] { m_needs.applications.open(found); });
            row->addWidget(open, 0, Qt::AlignTop);
        }
        column->addLayout(row);
    }
    column->addWidget(new Rule(theme, box));
    auto* warning = new GlyphLabel(theme, QStringLiteral("exclamationmark.triangle.fill"), VaultPalette::muted(),
                                   VaultType::callout(QFont::Normal), box);
    warning->setObjectName(QStringLiteral("delete-warning"));
    // Shown for named and unnamed sources alike, because both ways end with a file of passwords on
    // the Desktop.
    warning->setText(m_words("Delete the file afterwards. Anyone who opens it can read your passwords."));
    column->addWidget(warning);
    return box;
}

} // namespace kv
