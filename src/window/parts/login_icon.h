#pragma once

#include "icons/website_icon_loader.h"
#include "window/model/vault_view_needs.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace kv {

struct DesignEnv;

// A login's picture in a size × size square: the owner's picture, the website's icon, the icon
// of a known service name, a lettered tile, or the key mark, in that order of preference. Left
// out for assistive technologies (the row or field beside it names the login).
class LoginIcon : public QWidget {
    Q_OBJECT
public:
    enum class Case { custom = 1, website, displayName, websiteName, lettered, keyMark };
    struct Choice {
        Case kind = Case::keyMark;
        // What the icon tile is asked for; none for the key mark.
        std::optional<WebsiteIconInputs> inputs;
        bool operator==(const Choice&) const = default;
    };

    // The first non-empty of the display name and the website, each with spaces and tabs
    // trimmed from both ends (line breaks stay); else empty.
    static QString label(const QString& website, const std::optional<QString>& name);
    // Whether text holds a letter or a number anywhere.
    static bool hasLetterOrNumber(const QString& text);
    // Which of the six pictures a login gets.
    static Choice choose(const QString& website, const std::optional<QString>& name,
                         const std::optional<QByteArray>& icon, bool allowNetwork, const WebsiteIconPolicy& policy);

    LoginIcon(const VaultViewNeeds& needs, double size, QWidget* parent = nullptr);

    void setLogin(const QString& website, const std::optional<QString>& name, const std::optional<QByteArray>& icon,
                  bool allowNetwork);
    const Choice& choice() const { return m_choice; }
    double side() const { return m_size; }
    // The tile loader (none without website icons, or for the key mark).
    WebsiteIconLoader* loader() const { return m_loader; }

    // The key mark tile: the mark in the accent colour on a raised key-metal artwork face.
    static void paintKeyMark(QPainter& painter, const QRectF& rect, const DesignEnv& env);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WebsiteIconPicture picture() const;

    VaultViewNeeds m_needs;
    double m_size;
    Choice m_choice;
    QPointer<WebsiteIconLoader> m_loader;
};

} // namespace kv
