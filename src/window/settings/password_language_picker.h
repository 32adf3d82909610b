#pragma once

#include "design/vault_button.h"
#include "window/model/vault_view_needs.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace kv {

class LanguageRow;
class LanguageSheet;
class VaultField;

// The control that chooses the interface language ("vaultLanguage"): a button with the flag
// and native name of the language in use, opening a sheet with a search field and the list of
// languages ("Use device language" first). Its texts come from the welcome tour's table of the
// language in use. Choosing a row stores the choice at once and closes the sheet.
class PasswordLanguagePicker : public VaultButton {
    Q_OBJECT
public:
    explicit PasswordLanguagePicker(const VaultViewNeeds& needs, Kind kind = Kind::secondary,
                                    QWidget* parent = nullptr);
    ~PasswordLanguagePicker() override;

    // The stored choice: "system" or a language code.
    QString selection() const;
    void setSelection(const QString& choice);
    // The language in use now: the choice resolved against the device's languages.
    QString resolved() const;

    // The sheet while it is open; none otherwise.
    LanguageSheet* sheet() const { return m_sheet; }
    bool showing() const { return m_sheet != nullptr; }

    // The name of language `code` in language `resolved`, or the code when there is none.
    static QString localName(const QString& code, const QString& resolved);
    // Whether text contains query, ignoring case.
    static bool contains(const QString& text, const QString& query);
    // The codes the list shows for a query, in the fixed order of the languages.
    static QStringList filter(const QString& query, const QString& resolved);
    // Whether the device-language row is shown.
    static bool showsSystemRow(const QString& query) { return query.isEmpty(); }

    // The symbol's side in the label.
    static constexpr double chevronSide = 10;

    const VaultViewNeeds& needs() const { return m_needs; }

protected:
    QSizeF labelSize() const override;
    void paintLabel(QPainter& painter, const QRectF& area, const QColor& ink) override;
    QList<TextRun> labelRuns(const QRectF& area) const override;

private:
    void open();
    void refreshLabel();
    QString words(const char* key) const;

    VaultViewNeeds m_needs;
    QPointer<LanguageSheet> m_sheet;
};

// A flag emoji, or the globe when the emoji font cannot draw it.
namespace LanguageFlag {
bool canDraw(const QString& flag);
void paint(QPainter& painter, const QRectF& box, const QString& flag, const QColor& globeInk);
} // namespace LanguageFlag

// One choice of the list: leading mark, title, a subtitle when it differs, the check mark of the
// current choice.
class LanguageRow : public QAbstractButton {
    Q_OBJECT
public:
    LanguageRow(Theme& theme, const DeviceLocale& device, QString choice, QString title, QString subtitle, bool selected,
                QWidget* parent = nullptr);

    const QString& choice() const { return m_choice; }
    const QString& title() const { return m_title; }
    // Empty when it reads the same as the title.
    const QString& subtitle() const { return m_subtitle; }
    bool selected() const { return m_selected; }

    QSize sizeHint() const override;

    static constexpr int markWidth = 29;
    static constexpr int horizontalPadding = 8;
    static constexpr int verticalPadding = 5;
    static constexpr double cornerRadius = 9;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme& m_theme;
    const DeviceLocale& m_device;
    QString m_choice;
    QString m_title;
    QString m_subtitle;
    bool m_selected;
};

// The picker's sheet, window-modal on the picker's window.
class LanguageSheet : public QDialog {
    Q_OBJECT
public:
    explicit LanguageSheet(PasswordLanguagePicker& picker, QWidget* parent);

    QString query() const;
    void setQuery(const QString& query);
    VaultField* searchField() const { return m_search; }
    QList<LanguageRow*> rows() const;
    LanguageRow* row(const QString& choice) const;
    // "No matching languages" (hidden while any language matches).
    QLabel* emptyNote() const { return m_empty; }
    QAbstractButton* closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void choose(const QString& choice);

    PasswordLanguagePicker& m_picker;
    VaultField* m_search;
    QAbstractButton* m_close;
    QLabel* m_heading;
    QScrollArea* m_scroll;
    QWidget* m_list;
    QVBoxLayout* m_rows;
    QLabel* m_empty;
};

} // namespace kv
