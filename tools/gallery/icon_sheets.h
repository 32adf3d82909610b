#pragma once

#include "design/theme.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace kv::gallery {

// A sheet of website icon tiles: brand tiles, lettered fallback tiles, composed icon art and the
// icon view's states, drawn on the window backdrop of the given scheme.
struct IconSheet {
    QString name;
    std::function<QImage(const DesignEnv& env)> render;
};

QList<IconSheet> iconSheets();

} // namespace kv::gallery
