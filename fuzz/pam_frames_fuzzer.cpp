// The PAM helper's byte stream, arriving in pieces of any size: the frames are the same however
// the stream is cut, and none is larger than the protocol allows.
#include "fuzz_support.h"

#include "platform/pam_frame_reader.h"

#include <utility>
#include <vector>

using namespace kv;

namespace {

// Every frame until the reader needs more or breaks; the final state last.
std::pair<std::vector<std::pair<char, QByteArray>>, pam::FrameReader::State> drain(pam::FrameReader& reader) {
    std::vector<std::pair<char, QByteArray>> frames;
    for (;;) {
        const auto state = reader.next();
        if (state != pam::FrameReader::State::frame) return {frames, state};
        if (reader.payload().size() > qsizetype(pam::maxPayload)) fuzz::broken("payload above the limit");
        frames.emplace_back(reader.type(), reader.payload());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t piece = input.byte() % 17 + 1;
    const QByteArray stream = input.rest();

    pam::FrameReader whole;
    whole.feed(stream);
    const auto [expected, endState] = drain(whole);

    pam::FrameReader pieces;
    std::vector<std::pair<char, QByteArray>> got;
    pam::FrameReader::State state = pam::FrameReader::State::needMore;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        pieces.feed(QByteArrayView(stream).sliced(at, std::min<qsizetype>(piece, stream.size() - at)));
        auto [frames, s] = drain(pieces);
        got.insert(got.end(), frames.begin(), frames.end());
        state = s;
        if (state == pam::FrameReader::State::broken) break;
    }
    if (stream.isEmpty()) state = pieces.next();
    if (got != expected || state != endState) fuzz::broken("frames depend on how the stream is cut");
    return 0;
}
