#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "text/copy.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view_needs.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace kv {

class AutoLock;
class BreachView;
class DraftIdleReminder;
class EyeButton;
class FirstThatFits;
class LoginIcon;
class HeaderBand;
class VaultButton;
class StrengthEstimator;
class StrengthView;
class InkLabel;

// The add/edit sheet: edits the model's draft in place (website with the login's icon, username
// and email address, password with a generator, a reveal button, the strength meter and the
// breach check, and behind "More options" the display name, a picture and notes), then saves it
// through the model or drops it. It edits only the draft it was opened for: once the model's
// draft is another one (or none), edits reach nothing. Every edit counts as activity for the
// auto-lock, whose warning it shows at its foot. A window-modal dialog on the vault window.
class DraftSheet : public QDialog {
    Q_OBJECT
public:
    // Asks the owner for a picture file; none when cancelled.
    using PictureChooser = std::function<std::optional<QString>(QWidget* parent)>;
    // Turns picture bytes into the stored PNG; none when they cannot be used.
    using PictureNormalizer = std::function<std::optional<QByteArray>(const QByteArray& bytes)>;

    // The draft's fields the sheet watches, in the order their changes are handled.
    enum class Field { notes, website, name, username, email, password };

    // idleTimer may be null (no auto-lock: no reminder, no activity). The model's draft must be
    // set; the sheet edits that draft.
    DraftSheet(VaultModel& model, AutoLock* idleTimer, StrengthEstimator& estimator,
               const VaultViewNeeds& needs, QWidget* parent = nullptr);
    ~DraftSheet() override;

    // Sizes, in points: the vault window's content width held to 320...620 (620 without a
    // window); and the smaller of (window height - 80) and (the screen's visible height - 100,
    // or 620 without a screen), at least 300, where a missing window counts as screen-high.
    static double availableWidth(std::optional<double> windowContentWidth);
    static double availableHeight(std::optional<double> windowHeight, std::optional<double> screenVisibleHeight);
    // The same for the vault window on screen now (the top-level widget named "passwordVault").
    static double availableWidth();
    static double availableHeight();
    static constexpr double idealWidth = 540;
    static constexpr double idealHeight = 664;

    // The picture rules: files up to 20,000,000 bytes, normalised PNG up to 400,000 bytes.
    static constexpr qsizetype maxPictureBytes = 400'000;
    static constexpr int pictureSide = 192;
    // The stored PNG of the file at path, or none when any step fails.
    static std::optional<QByteArray> pictureFrom(const QString& path, const PictureNormalizer& normalize);
    static std::optional<QByteArray> normalizePicture(const QByteArray& bytes);

    // Replaces the open-file dialog (tests, and a desktop's own chooser).
    void setPictureChooser(PictureChooser chooser) { m_chooser = std::move(chooser); }
    void setPictureNormalizer(PictureNormalizer normalizer) { m_normalize = std::move(normalizer); }

    // The draft this sheet was opened for.
    QUuid draftID() const { return m_draftID; }
    // Whether the model's draft is still this sheet's.
    bool editsModel() const;
    bool moreOpen() const { return m_more; }

    // The actions of its buttons.
    void generatePassword();
    void toggleMore();
    void choosePicture();
    void removePicture();
    void cancel();
    void save();

    // Parts, for the window's own tests.
    QLineEdit* websiteEdit() const { return m_website; }
    QLabel* schemePrefix() const { return m_prefix; }
    QLineEdit* usernameEdit() const { return m_username; }
    QLineEdit* emailEdit() const { return m_email; }
    QLineEdit* passwordEdit() const { return m_password; }
    QLineEdit* nameEdit() const { return m_name; }
    QPlainTextEdit* notesEdit() const { return m_notes; }
    EyeButton* eyeButton() const { return m_eye; }
    StrengthView* strengthView() const { return m_strength; }
    BreachView* breachView() const { return m_breach; }
    DraftIdleReminder* idleReminder() const { return m_reminder; }
    FirstThatFits* accountRow() const { return m_accountRow; }
    FirstThatFits* footer() const { return m_footer; }
    QWidget* optionsSection() const { return m_options; }
    InkLabel* problemLine() const { return m_problemText; }
    HeaderBand* header() const { return m_header; }
    LoginIcon* websiteIcon() const { return m_icon; }
    LoginIcon* pictureIcon() const { return m_pictureIcon; }
    VaultButton* removePictureButton() const { return m_removePicture; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;
    void done(int result) override;

private:
    void build();
    void retranslate();
    void size();
    // Writes into the model's draft when it is still ours.
    void write(const std::function<void(VaultModel::Draft&)>& change);
    void edited(Field field, const QString& text);
    void followModel();
    void didEditDraft();
    void showFromDraft(const VaultModel::Draft& draft);
    void showPassword(bool shown);
    void updateIcons();
    void setMore(bool more, bool animated);
    QString typedPassword() const;

    VaultModel& m_model;
    QPointer<AutoLock> m_idleTimer;
    StrengthEstimator& m_estimator;
    VaultViewNeeds m_needs;
    Copy m_words;
    QUuid m_draftID;
    bool m_adding = true;
    bool m_more = false;
    bool m_closing = false;
    int m_passwordRevision = 0;
    PictureChooser m_chooser;
    PictureNormalizer m_normalize;
    // What the fields showed last, so that a change made through the model is seen as an edit.
    QString m_shownNotes;
    bool m_shownPassword = false;
    std::optional<QByteArray> m_shownIcon;

    HeaderBand* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_websiteLabel = nullptr;
    LoginIcon* m_icon = nullptr;
    QLabel* m_prefix = nullptr;
    QLineEdit* m_website = nullptr;
    FirstThatFits* m_accountRow = nullptr;
    QLineEdit* m_username = nullptr;
    QLineEdit* m_email = nullptr;
    VaultButton* m_generate = nullptr;
    QLineEdit* m_password = nullptr;
    EyeButton* m_eye = nullptr;
    StrengthView* m_strength = nullptr;
    BreachView* m_breach = nullptr;
    VaultButton* m_moreButton = nullptr;
    QWidget* m_options = nullptr;
    QGraphicsOpacityEffect* m_optionsFade = nullptr;
    Animated m_optionsArrival{m_needs.theme.motion(), 0};
    QLineEdit* m_name = nullptr;
    LoginIcon* m_pictureIcon = nullptr;
    VaultButton* m_choosePicture = nullptr;
    VaultButton* m_removePicture = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QWidget* m_problem = nullptr;
    InkLabel* m_problemText = nullptr;
    InkLabel* m_note = nullptr;
    DraftIdleReminder* m_reminder = nullptr;
    FirstThatFits* m_footer = nullptr;
    VaultButton* m_cancel = nullptr;
    VaultButton* m_save = nullptr;
    QList<std::pair<QLabel*, const char*>> m_labels;
};

} // namespace kv
