/*
 * Picks the picture that stands for a login and paints it. setLogin turns the login's fields into
 * a Choice and hands its inputs to a loader, made when first needed, whose changed signal asks for
 * a repaint. When painting, the key mark is drawn directly, while the other choices go through
 * picture, which asks the loader or, without icon services, builds the result itself.
 */
#include "window/parts/login_icon.h"

#include "design/icons/website_icon.h"
#include "design/password_mark.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "icons/website_icon_memo.h"
#include "icons/website_icon_policy.h"
#include "icons/website_icon_store.h"
#include "window/parts/view_accessibility.h"

#include <QPainter>

#include <cmath>

namespace kv {

namespace {

// Text made up only of spaces and tabs brings start up to end and gives an empty string.
QString trimSpacesAndTabs(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t')) ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    return text.mid(start, end - start);
}

// Without website icons no website passes: there is no fetch policy to ask.
const WebsiteIconPolicy& noPolicy() {
    // Static because choose takes the policy by reference; one instance serves all icons without
    // icon services.
    static const WebsiteIconPolicy none(std::nullopt);
    return none;
}

} // namespace

QString LoginIcon::label(const QString& website, const std::optional<QString>& name) {
    // A name of blanks counts as no name, so the website is shown instead.
    const QString named = trimSpacesAndTabs(name.value_or(QString()));
    if (!named.isEmpty()) return named;
    return trimSpacesAndTabs(website);
}

bool LoginIcon::hasLetterOrNumber(const QString& text) {
    // Goes by code points rather than UTF-16 units, so a letter stored as a surrogate pair is
    // recognised too.
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetterOrNumber(c)) return true;
    }
    return false;
}

// The order of the tests is the order of preference, and the first match wins. The custom and
// lettered choices pass false where the others pass allowNetwork, whatever the caller allows.
LoginIcon::Choice LoginIcon::choose(const QString& website, const std::optional<QString>& name,
                                    const std::optional<QByteArray>& icon, bool allowNetwork,
                                    const WebsiteIconPolicy& policy) {
    const QString shown = label(website, name);
    if (icon) return {Case::custom, WebsiteIconInputs{shown, false, false, icon, false}};
    if (const std::optional<QString> host = policy.host(website))
        return {Case::website, WebsiteIconInputs{*host, allowNetwork, false, std::nullopt, true}};
    const QString displayName = name.value_or(QString());
    if (WebsiteIconStore::plainName(displayName))
        return {Case::displayName, WebsiteIconInputs{displayName, allowNetwork, true, std::nullopt, true}};
    if (WebsiteIconStore::plainName(website))
        return {Case::websiteName, WebsiteIconInputs{website, allowNetwork, true, std::nullopt, true}};
    if (hasLetterOrNumber(shown))
        return {Case::lettered, WebsiteIconInputs{shown, false, false, std::nullopt, false}};
    // Reached when the label holds no letter or number, so a tile would have nothing to show.
    return {Case::keyMark, std::nullopt};
}

LoginIcon::LoginIcon(const VaultViewNeeds& needs, double size, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_size(size) {
    // A size of 28.5 makes the widget 29 pixels wide, while painting keeps to the exact 28.5.
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    ViewAccessibility::hide(this);
    connect(&m_needs.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize LoginIcon::sizeHint() const { return QSize(int(std::ceil(m_size)), int(std::ceil(m_size))); }

void LoginIcon::setLogin(const QString& website, const std::optional<QString>& name,
                         const std::optional<QByteArray>& icon, bool allowNetwork) {
    const WebsiteIconPolicy& policy = m_needs.icons ? m_needs.icons->policy : noPolicy();
    const Choice next = choose(website, name, icon, allowNetwork, policy);
    // An unchanged choice needs no work, unless it has inputs and icon services but no loader;
    // then it goes on so that one is made.
    if (next == m_choice && (m_loader || !m_needs.icons || !next.inputs)) return;
    m_choice = next;
    if (m_choice.inputs && m_needs.icons) {
        if (!m_loader) {
            m_loader = new WebsiteIconLoader(m_needs.icons->memo, m_needs.icons->source, this);
            connect(m_loader, &WebsiteIconLoader::changed, this, qOverload<>(&QWidget::update));
        }
        m_loader->setInputs(*m_choice.inputs);
    }
    update();
}

WebsiteIconPicture LoginIcon::picture() const {
    // The inputs are tested as well because a loader from an earlier login stays when the choice
    // turns to the key mark.
    if (m_loader && m_choice.inputs) return m_loader->picture();
    WebsiteIconPicture picture;
    if (!m_choice.inputs) return picture;
    if (m_choice.inputs->custom) {
        // A picture that fails to decode leaves the image unset; the fallback below is filled in
        // either way.
        if (std::optional<QImage> image = WebsiteIconMemo::decodePng(*m_choice.inputs->custom)) picture.image = *image;
    }
    picture.fallback = WebsiteIconFallback::forHost(m_choice.inputs->host);
    return picture;
}

void LoginIcon::paintKeyMark(QPainter& painter, const QRectF& rect, const DesignEnv& env) {
    const double side = std::min(rect.width(), rect.height());
    // The largest centred square is used. With a side of 100 the corners have radius 22 and the
    // mark, inset by 22 on each side, gets 56.
    const QRectF square(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    VaultFinish::paintRaised(painter, square, VaultShape::roundedRectangle(0.22 * side), VaultMetal::key, false, false,
                             VaultRaisedFace::artwork, env);
    QPainterPath mark = KeyMark().path(square.adjusted(0.22 * side, 0.22 * side, -0.22 * side, -0.22 * side));
    // With the odd-even rule an outline nested inside another becomes a hole.
    mark.setFillRule(Qt::OddEvenFill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(mark, VaultPalette::accent().resolve(env.dark));
    painter.restore();
}

void LoginIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square(0, 0, m_size, m_size);
    if (m_choice.kind == Case::keyMark) {
        paintKeyMark(painter, square, m_needs.theme.env(VaultFinish::deviceScale(painter)));
        return;
    }
    WebsiteIcon::paint(painter, square, picture());
}

} // namespace kv
