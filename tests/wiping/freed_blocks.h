#pragma once

#include <QByteArrayView>

namespace kv::test::freed {

// Counts heap blocks that are released while still holding the marker, in UTF-8 or in UTF-16
// (QString) form, from start() until stop(). Every thread's frees count, reallocations too.
// Installed only in the executable that links freed_blocks.cpp.
void start(QByteArrayView asciiMarker);
int stop();

} // namespace kv::test::freed
