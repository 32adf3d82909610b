#pragma once

class QScrollArea;
class QScrollBar;
class QWidget;

namespace kv {

class Theme;

// A vertical scroll area whose viewport shows what is behind it.
// Its scroll bar is a thin themed handle.
QScrollArea* clearScrollArea(const Theme& theme, QWidget* content, QWidget* parent = nullptr);

// Gives a scroll area a thin themed scroll bar that lies over the trailing edge of its content
// instead of taking width from it: the content keeps its width whether or not it scrolls. The
// bar shows while there is something to scroll.
QScrollBar* overlayScrollBar(const Theme& theme, QScrollArea* area);

} // namespace kv
