/*
 * Feeds raw HTTP bytes to the icon response reader and compares its verdict with the reply or
 * refusal expected. One reader handles one response: it collects the bytes passed to successive
 * feed calls and stays undecided until the header, the body or the close of the connection settles
 * the matter. The tests therefore check when a decision falls as well as what it is, since
 * deciding late would mean waiting on a server for nothing. Most go through a helper that splits a
 * response into reads, while those that watch individual steps call feed themselves. The kind of
 * resource asked for sets the body limit and whether an HTML page may be cut short.
 */
#include "icons/icon_http_response.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kv;

namespace {

using Headers = QHash<QString, QString>;

// Feeds the pieces in order (complete only with the last one when closed is set) and returns
// the verdict of the call that decided, or an undecided verdict.
IconHTTPResponse::Verdict run(IconResource resource, const QList<QByteArray>& pieces, bool closed) {
    IconHTTPResponse response(resource);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // The close is reported together with the last piece, never after it. A test that needs
        // the close as a separate event appends an empty piece, which also proves that the data
        // before it left the verdict open.
        const bool last = i + 1 == pieces.size();
        const IconHTTPResponse::Verdict verdict = response.feed(pieces[i], closed && last);
        if (verdict.decided) {
            // A decision before the last piece fails the test but still returns the verdict, so
            // each list of pieces also states the exact read at which the answer must come.
            EXPECT_TRUE(last) << "decided at piece " << i << " of " << pieces.size();
            return verdict;
        }
    }
    // The reader still wants more bytes. Callers that expect this look at decided, not at the
    // reply.
    return {};
}

// A refusal is a decided verdict with an empty reply and carries no reason. A case that is refused
// by a different rule than its name says would still pass, so each input should break one rule at
// a time.
std::optional<IconHTTPReply> refused() { return std::nullopt; }

// The status is fixed at 200; the redirect test builds its expected reply by hand because it needs
// other statuses and an empty body.
IconHTTPReply ok(Headers headers, QByteArray body) { return IconHTTPReply{200, std::move(headers), std::move(body)}; }

// A chunked encoding of body in pieces of at most size bytes.
QByteArray chunked(const QByteArray& body, qsizetype size) {
    // The size must be above zero, or the loop never advances on a body that is not empty. An
    // empty body gives just the last chunk.
    QByteArray out;
    for (qsizetype at = 0; at < body.size(); at += size) {
        const QByteArray part = body.mid(at, size);
        // Chunk sizes are written in hexadecimal, so a part of 1000 bytes is framed as 3e8, CRLF,
        // the data and CRLF: 1007 raw bytes.
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    // The last chunk is exactly five bytes with no trailer fields. Tests cut five bytes off the
    // end to get a body that has all its data but no terminator.
    return out + "0\r\n\r\n";
}

} // namespace

TEST(IconHTTPResponse, StatusesAndKeptHeaders) {
    struct Case {
        const char* name;
        QByteArray head;
        std::optional<IconHTTPReply> reply;
    };
    // The expected headers hold just the fields the reader keeps, so a repeated Set-Cookie or
    // X-Frame does no harm, while a repeated kept field is refused even when both values agree. A
    // name followed by a space is a different name: "Content-Length : 7" is neither kept nor
    // counted as a duplicate, and the length stays 3. Encoding values are compared without regard
    // to case but returned as sent, hence "Identity" and "Chunked" in the replies.
    const Case cases[] = {
        {"plain 200", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", ok({{"content-length", "3"}}, "abc")},
        {"HTTP/1.0 and no reason", "HTTP/1.0 200\r\nContent-Length: 3\r\n\r\nabc", ok({{"content-length", "3"}}, "abc")},
        {"names lower-cased, values trimmed, others dropped",
         "HTTP/1.1 200 OK\r\nCONTENT-TYPE: \t image/png \t\r\nX-Frame: a\r\nX-Frame: b\r\nSet-Cookie: c=1\r\n"
         "Set-Cookie: d=2\r\nno colon line\r\ncontent-length:3\r\n\r\nabc",
         ok({{"content-type", "image/png"}, {"content-length", "3"}}, "abc")},
        {"name with a space before the colon is not kept",
         "HTTP/1.1 200 OK\r\nContent-Length : 7\r\nContent-Length: 3\r\n\r\nabc", ok({{"content-length", "3"}}, "abc")},
        {"identity encodings", "HTTP/1.1 200 OK\r\nContent-Encoding: Identity\r\nContent-Length: 3\r\n\r\nabc",
         ok({{"content-encoding", "Identity"}, {"content-length", "3"}}, "abc")},
        {"gzip refused", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"listed encodings refused", "HTTP/1.1 200 OK\r\nContent-Encoding: identity, gzip\r\nContent-Length: 3\r\n\r\nabc",
         refused()},
        {"br refused", "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"gzip and chunked refused", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         refused()},
        {"unknown transfer coding refused", "HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\nContent-Length: 3\r\n\r\nabc",
         refused()},
        {"Chunked in any case", "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         ok({{"transfer-encoding", "Chunked"}}, "abc")},
        {"two content lengths", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\ncontent-length: 3\r\n\r\nabc", refused()},
        {"two content types", "HTTP/1.1 200 OK\r\nContent-Type: a/b\r\nContent-Type: a/b\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"two locations on a redirect", "HTTP/1.1 302 Found\r\nLocation: /a\r\nLocation: /b\r\n\r\n", refused()},
        {"content length with transfer encoding",
         "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", refused()},
        {"negative content length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc", refused()},
        {"unreadable content length", "HTTP/1.1 200 OK\r\nContent-Length: 3 bytes\r\n\r\nabc", refused()},
        {"empty content length", "HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\nabc", refused()},
        {"content length beyond 64 bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nabc", refused()},
        {"HTTP/2 status line", "HTTP/2 200\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"lower-case protocol", "http/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"no status", "HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"status not a number", "HTTP/1.1 2OO OK\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"204", "HTTP/1.1 204 No Content\r\n\r\n", refused()},
        {"206", "HTTP/1.1 206 Partial Content\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"304", "HTTP/1.1 304 Not Modified\r\n\r\n", refused()},
        {"300", "HTTP/1.1 300 Multiple Choices\r\nLocation: /a\r\n\r\n", refused()},
        {"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nabc", refused()},
        {"500", "HTTP/1.1 500 Oops\r\n\r\n", refused()},
    };
    for (const Case& c : cases) {
        // The whole response arrives in one read that also closes the connection, so no case can
        // stay undecided for want of bytes.
        const IconHTTPResponse::Verdict verdict = run(IconResource::image, {c.head}, true);
        EXPECT_TRUE(verdict.decided) << c.name;
        EXPECT_EQ(verdict.reply, c.reply) << c.name;
    }
}

TEST(IconHTTPResponse, RedirectAnsweredAtTheEndOfItsHeader) {
    for (int status : {301, 302, 303, 307, 308}) {
        IconHTTPResponse response(IconResource::homepage);
        // The head stops after the CRLF of its last field. The blank line is still missing, so the
        // first feed must not decide although the status and the location are already there.
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(status) +
                                " Moved\r\nLocation:  https://www.example-shop.test/next \r\nContent-Type: text/html\r\n"
                                "Content-Length: 100000\r\n";
        EXPECT_FALSE(response.feed(head, false).decided);
        // The two bytes of the blank line complete the header. The verdict must come now, without
        // waiting for the 100000 bytes announced, and the start of the body in the same read must
        // not show up in the reply.
        const IconHTTPResponse::Verdict verdict = response.feed("\r\n<html>more is on its way", false);
        ASSERT_TRUE(verdict.decided) << status;
        const IconHTTPReply expected{status,
                                     {{"location", "https://www.example-shop.test/next"},
                                      {"content-type", "text/html"},
                                      {"content-length", "100000"}},
                                     {}};
        EXPECT_EQ(verdict.reply, expected) << status;
    }
}

TEST(IconHTTPResponse, HeaderLimit) {
    // A header whose blank line ends exactly at byte 32,768 is read; one byte more is refused,
    // as soon as more than 32,768 bytes are held, without waiting for the server to close.
    auto headerOfLength = [](qsizetype total) {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Filler: ";
        // The text before the filler is 46 bytes and the closing CRLF pair takes 4, so a total of
        // 32,768 needs 32,718 filler bytes. The blank line then ends exactly at the requested
        // length.
        head += QByteArray(total - head.size() - 4, 'f') + "\r\n\r\n";
        return head;
    };
    const QByteArray fits = headerOfLength(IconHTTPResponse::headerLimit);
    ASSERT_EQ(fits.size(), 32'768);
    // With the two body bytes the read holds 32,770 bytes and is still accepted: the limit applies
    // to the header, not to what happens to arrive with it.
    EXPECT_EQ(run(IconResource::image, {fits + "ok"}, false).reply, ok({{"content-length", "2"}}, "ok"));

    const QByteArray over = headerOfLength(IconHTTPResponse::headerLimit + 1);
    EXPECT_EQ(run(IconResource::image, {over + "ok"}, false).decided, true);
    EXPECT_EQ(run(IconResource::image, {over + "ok"}, false).reply, refused());

    IconHTTPResponse waiting(IconResource::image);
    // These 32,768 bytes end in CR LF CR, one byte short of the blank line. The next byte
    // completes it, yet the header is refused because it ends at byte 32,769.
    EXPECT_FALSE(waiting.feed(over.first(IconHTTPResponse::headerLimit), false).decided);
    const IconHTTPResponse::Verdict verdict = waiting.feed(over.mid(IconHTTPResponse::headerLimit, 1), false);
    EXPECT_TRUE(verdict.decided);
    EXPECT_EQ(verdict.reply, refused());

    // An incomplete header when the server closes.
    EXPECT_EQ(run(IconResource::image, {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"}, true).reply, refused());
    EXPECT_TRUE(run(IconResource::image, {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"}, true).decided);
}

TEST(IconHTTPResponse, HomePageIsCutAtTheEndOfItsHead) {
    // The announced 5,000,000 bytes are far above the home page limit, which is allowed because an
    // HTML page is cut. The type must be recognised despite its capitals and the charset
    // parameter.
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/HTML; charset=utf-8\r\nContent-Length: 5000000\r\n\r\n";
    const Headers fields = {{"content-type", "text/HTML; charset=utf-8"}, {"content-length", "5000000"}};
    const QByteArray page = "<html><head><title>Shop</title></head><body>" + QByteArray(1000, 'b');
    // Seven is the length of the closing tag, so tagEnd is the offset just past it: the tag starts
    // at 31 here and tagEnd is 38.
    const qsizetype tagEnd = page.indexOf("</head>") + 7;

    // The closing tag split across two reads at every position.
    for (qsizetype cut = page.indexOf("</head>") + 1; cut < tagEnd; ++cut) {
        // The cuts run from 32 to 37, leaving one to six bytes of the tag in the first read. A cut
        // at 38 would put the whole tag there and decide one piece too early for the helper.
        const IconHTTPResponse::Verdict verdict = run(IconResource::homepage, {head + page.first(cut), page.mid(cut)}, false);
        EXPECT_EQ(verdict.reply, ok(fields, page.first(tagEnd))) << cut;
    }
    // The split tag found when the second read is long, too (the search starts 7 bytes back).
    const QByteArray filler(20'000, 'x');
    const QByteArray longPage = "<html><head>" + filler + "</head><body>";
    const qsizetype cut = longPage.indexOf("</head>") + 3;
    EXPECT_EQ(run(IconResource::homepage, {head + longPage.first(cut), longPage.mid(cut) + QByteArray(20'000, 'y')}, false).reply,
              ok(fields, "<html><head>" + filler + "</head>"));

    // Upper-case tag; a mixed-case tag is not looked for.
    EXPECT_EQ(run(IconResource::homepage, {head + "<HTML><HEAD></HEAD><BODY>"}, false).reply, ok(fields, "<HTML><HEAD></HEAD>"));
    // With the connection open and the size limit not reached, a page without a recognised tag
    // simply waits for more.
    EXPECT_FALSE(run(IconResource::homepage, {head + "<html><head></Head><body>"}, false).decided);

    // No closing tag: the first 640,000 bytes.
    const QByteArray endless(700'000, 'z');
    // The first read stays below the limit and the second takes the total to 700,000. An HTML home
    // page is cut at the limit and accepted, where other content of that size is refused.
    EXPECT_EQ(run(IconResource::homepage, {head + endless.first(300'000), endless.mid(300'000)}, false).reply,
              ok(fields, endless.first(limit(IconResource::homepage))));
}

TEST(IconHTTPResponse, ChunkedHomePageIsScannedEvery32000Bytes) {
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n";
    const Headers fields = {{"content-type", "text/html"}, {"transfer-encoding", "chunked"}};
    const QByteArray page = "<html><head><title>Shop</title></head><body>" + QByteArray(60'000, 'b') + "</body></html>";
    const QByteArray body = chunked(page, 1000);
    const QByteArray expected = page.first(page.indexOf("</head>") + 7);

    IconHTTPResponse response(IconResource::homepage);
    // The closing head tag lies in the very first chunk, so nothing but the scan interval holds
    // the answer back here.
    EXPECT_FALSE(response.feed(head + body.first(31'000), false).decided);
    EXPECT_FALSE(response.feed(body.mid(31'000, 900), false).decided); // 31,900 raw bytes: not looked at yet
    // At 32,000 raw bytes there are 31 complete chunks of 1007 bytes and part of another. The scan
    // has to decode what is there despite the unfinished chunk, and the reply holds page text
    // without chunk framing.
    const IconHTTPResponse::Verdict verdict = response.feed(body.mid(31'900, 100), false); // 32,000
    ASSERT_TRUE(verdict.decided);
    EXPECT_EQ(verdict.reply, ok(fields, expected));

    // A short chunked page ending in its last chunk is answered whole; at the close, it is cut.
    const QByteArray small = chunked("<html><head></head><body>hi</body></html>", 8);
    EXPECT_EQ(run(IconResource::homepage, {head + small}, false).reply, ok(fields, "<html><head></head><body>hi</body></html>"));
    // Without its last five bytes the body has no terminating chunk. The close would make that a
    // truncated body, but a home page whose head is complete is still useful and is accepted up to
    // the tag.
    EXPECT_EQ(run(IconResource::homepage, {head + small.first(small.size() - 5)}, true).reply, ok(fields, "<html><head></head>"));
}

TEST(IconHTTPResponse, BodyLimitOfEachResource) {
    for (IconResource resource : {IconResource::homepage, IconResource::manifest, IconResource::image}) {
        const qint64 n = limit(resource);
        // This type is not HTML, so the home page gets no cut at its head or limit and follows the
        // same rules as the other two resources.
        const QByteArray type = "application/octet-stream";
        auto withLength = [&](qint64 length) {
            return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
        };
        const Headers atLimit = {{"content-type", QString::fromLatin1(type)}, {"content-length", QString::number(n)}};
        const QByteArray full(n, 'q');
        // Exactly the limit, in reads of 16,384 bytes.
        QList<QByteArray> pieces = {withLength(n)};
        // The header is a piece of its own and the helper demands a decision on the last one, so
        // the reader must neither stop early nor wait for the close. For 640,000 bytes that means
        // 40 reads, the last of 1,024 bytes.
        for (qsizetype at = 0; at < full.size(); at += 16'384) pieces.append(full.mid(at, 16'384));
        EXPECT_EQ(run(resource, pieces, false).reply, ok(atLimit, full)) << n;

        // One more announced: refused as soon as the header is read.
        IconHTTPResponse announced(resource);
        const IconHTTPResponse::Verdict early = announced.feed(withLength(n + 1) + "qqq", false);
        EXPECT_TRUE(early.decided) << n;
        EXPECT_EQ(early.reply, refused()) << n;

        // One more without a length, ended by the close.
        const QByteArray noLength = "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n\r\n";
        // The extra byte arrives while the connection is open and must leave the verdict
        // undecided; the refusal belongs to the empty closing piece. The next check shows that
        // exactly the limit passes the same way.
        EXPECT_EQ(run(resource, {noLength + full + "q", ""}, true).reply, refused()) << n;
        EXPECT_EQ(run(resource, {noLength + full, ""}, true).reply,
                  ok({{"content-type", QString::fromLatin1(type)}}, full)) << n;

        // Chunked over the limit: refused once the server closes.
        EXPECT_EQ(run(resource, {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(full + "q", 50'000).chopped(5), ""},
                      true).reply, refused()) << n;
    }
    // An HTML home page may announce more than its limit; other home pages may not.
    EXPECT_FALSE(run(IconResource::homepage, {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 640001\r\n\r\n<html>"},
                     false).decided);
    // The exemption depends on the resource as well as the type: an image request answered with
    // HTML gets no leave to announce too much.
    EXPECT_EQ(run(IconResource::image, {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 2000000\r\n\r\n"}, false).reply,
              refused());
}

TEST(IconHTTPResponse, RawAllowance) {
    // Chunk framing counts against the raw allowance: an image of many one-byte chunks whose
    // decoded body would fit is refused once more than 1,596,000 bytes are buffered.
    IconHTTPResponse response(IconResource::image);
    EXPECT_FALSE(response.feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", false).decided);
    // Each chunk spends six raw bytes on one decoded byte. The allowance is crossed in the 17th
    // feed, at 1,632,000 raw bytes, when just 272,000 bytes have been decoded.
    const QByteArray oneByteChunks = QByteArray("1\r\nq\r\n").repeated(16'000); // 96,000 raw bytes
    qint64 buffered = 0;
    IconHTTPResponse::Verdict verdict;
    // The second condition ends the loop even if the reader never decides; the checks below then
    // fail instead of the test hanging.
    while (!verdict.decided && buffered <= rawAllowance(IconResource::image) + oneByteChunks.size()) {
        verdict = response.feed(oneByteChunks, false);
        buffered += oneByteChunks.size();
    }
    EXPECT_TRUE(verdict.decided);
    EXPECT_EQ(verdict.reply, refused());
    // Together these two bounds pin the refusal to the feed that crosses the allowance, neither an
    // earlier nor a later one. The count leaves out the few header bytes, which are too few to
    // change which feed that is.
    EXPECT_GT(buffered, rawAllowance(IconResource::image));
    EXPECT_LE(buffered, rawAllowance(IconResource::image) + oneByteChunks.size());
}

TEST(IconHTTPResponse, BodyEnds) {
    const Headers png = {{"content-type", "image/png"}};
    // Without a length, the body is everything until the close.
    EXPECT_FALSE(run(IconResource::image, {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n\r\nab", "cd"}, false).decided);
    EXPECT_EQ(run(IconResource::image, {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n\r\nab", "cd"}, true).reply, ok(png, "abcd"));
    // With a length: answered as soon as it is reached; more bytes than announced are refused,
    // and so are fewer at the close.
    const QByteArray withLength = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 4\r\n\r\n";
    const Headers pngLength = {{"content-type", "image/png"}, {"content-length", "4"}};
    EXPECT_EQ(run(IconResource::image, {withLength + "ab", "cd"}, false).reply, ok(pngLength, "abcd"));
    // The second read brings the body to five bytes where four were announced. The surplus is not
    // trimmed off, because the length and the data contradict each other.
    EXPECT_EQ(run(IconResource::image, {withLength + "ab", "cde"}, false).reply, refused());
    EXPECT_TRUE(run(IconResource::image, {withLength + "ab", "cde"}, false).decided);
    EXPECT_EQ(run(IconResource::image, {withLength + "ab", "c"}, true).reply, refused());
    // A length of zero is already reached when the header ends, so the reply comes at once with an
    // empty body and is not a refusal.
    EXPECT_EQ(run(IconResource::image, {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}, false).reply,
              ok({{"content-length", "0"}}, ""));
    // Chunked: answered on the last chunk; with trailer fields only at the close.
    const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const Headers te = {{"transfer-encoding", "chunked"}};
    EXPECT_EQ(run(IconResource::image, {chunkedHead + "2\r\nab\r\n", "2\r\ncd\r\n0\r\n\r\n"}, false).reply, ok(te, "abcd"));
    EXPECT_FALSE(run(IconResource::image, {chunkedHead + "2\r\nab\r\n0\r\nExpires: never\r\n\r\n"}, false).decided);
    // The trailer field delays the answer but does not spoil the body, and it is not added to the
    // headers of the reply.
    EXPECT_EQ(run(IconResource::image, {chunkedHead + "2\r\nab\r\n0\r\nExpires: never\r\n\r\n", ""}, true).reply, ok(te, "ab"));
    // Malformed chunking waits for more while open and is refused at the close.
    EXPECT_FALSE(run(IconResource::image, {chunkedHead + "2\r\nabXX0\r\n\r\n"}, false).decided);
    EXPECT_EQ(run(IconResource::image, {chunkedHead + "2\r\nabXX0\r\n\r\n", ""}, true).reply, refused());
    // A truncated chunked body at the close.
    EXPECT_EQ(run(IconResource::image, {chunkedHead + "4\r\nab", ""}, true).reply, refused());
}
