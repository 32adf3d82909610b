#pragma once

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <optional>

class QThreadPool;

namespace kv {

// Turns untrusted image bytes (a website's icon file, a picture the owner picked) into a small,
// safe PNG. Only PNG, JPEG, GIF, WebP, ICO and BMP are read, recognised by their own bytes before
// any decoder sees them; SVG, PDF, XPM and everything else are refused. Frames that are tiny,
// huge or extremely elongated are refused; of a multi-resolution ICO the largest acceptable frame
// of the first 24 wins; only the winning frame is decoded.
namespace WebsiteIconImage {

struct Normalized {
    int pixels = 0;  // the shorter side of the chosen source frame, before any scaling
    QByteArray data; // PNG of that frame, its longer side at most the limit

    bool operator==(const Normalized&) const = default;
};

// Frame limits.
constexpr int maxSide = 8192;
constexpr int minShortSide = 8;
constexpr int maxAspect = 3;
// A frame may not have more pixels than this: with the side limit alone a file of a few
// kilobytes could still ask for an 8,192-pixel square (256 MB) to be decoded.
constexpr qint64 maxArea = 25'000'000;
// What one decode may allocate, in megabytes: an accepted frame of maxArea at 4 bytes a pixel
// fits; a frame whose stored data disagrees with its header is stopped by the decoder.
constexpr int allocationLimitMB = 100;
constexpr int maxIconFrames = 24;

// The PNG of the best acceptable frame, its longer side at most limit pixels (never enlarged),
// or nothing. Pure and thread-safe; decoding can take a while, so callers on the main thread
// use normalizeOffThread.
std::optional<Normalized> normalize(const QByteArray& bytes, int limit = 256);

// normalize on a thread of pool; resumes the caller on its own thread.
QCoro::Task<std::optional<Normalized>> normalizeOffThread(QByteArray bytes, int limit, QThreadPool& pool);

} // namespace WebsiteIconImage

} // namespace kv
