#include "icons/website_icon_loader.h"
#include "icons/website_icon_memo.h"
#include "icons/website_icon_source.h"

#include <QBuffer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <coroutine>
#include <memory>

using namespace kv;

namespace {

QByteArray png(const QColor& colour) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Tiles without painting: the icon's first pixel fills the tile; "brand.test" is magenta.
class FakeTiles : public WebsiteIconTiles {
public:
    std::optional<QImage> compose(const QImage& icon) const override {
        QImage tile(256, 256, QImage::Format_ARGB32_Premultiplied);
        tile.fill(icon.pixelColor(0, 0));
        return tile;
    }
    std::optional<QImage> brandTile(const QString& key) const override {
        if (key != "brand.test") return std::nullopt;
        QImage tile(256, 256, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::magenta);
        return tile;
    }
};

// Resumes its one waiter when the test opens it. (Awaited through a small awaiter that points
// at it: the task's promise may copy what it awaits.)
struct Gate {
    bool open = false;
    std::coroutine_handle<> waiter;

    struct Awaiter {
        Gate* gate;
        bool await_ready() const noexcept { return gate->open; }
        void await_suspend(std::coroutine_handle<> h) noexcept { gate->waiter = h; }
        void await_resume() const noexcept {}
    };
    Awaiter wait() { return Awaiter{this}; }

    void release() {
        open = true;
        if (auto h = std::exchange(waiter, {})) h.resume();
    }
};

// A store stand-in that records every question and answers when the test says (or at once).
class FakeSource : public WebsiteIconSource {
public:
    struct Call {
        QString text;
        bool byName;
        bool allowNetwork;
        CancelToken cancel;
        Gate gate;
        std::optional<QByteArray> reply;
    };

    std::optional<QString> cacheKey(const QString& text, bool byName) const override {
        if (text.isEmpty()) return std::nullopt;
        return byName ? "name:" + text.toLower() : text.toLower();
    }
    QCoro::Task<std::optional<QByteArray>> icon(QString website, bool allowNetwork, CancelToken cancel) override {
        return answer(website, false, allowNetwork, cancel);
    }
    QCoro::Task<std::optional<QByteArray>> iconForName(QString name, bool allowNetwork, CancelToken cancel) override {
        return answer(name, true, allowNetwork, cancel);
    }

    // Replies given here are answered at once; others wait for release().
    QHash<QString, std::optional<QByteArray>> immediate;
    std::vector<std::shared_ptr<Call>> calls;

    void release(std::size_t index, std::optional<QByteArray> reply) {
        calls.at(index)->reply = std::move(reply);
        calls.at(index)->gate.release();
    }

private:
    QCoro::Task<std::optional<QByteArray>> answer(QString text, bool byName, bool allowNetwork, CancelToken cancel) {
        auto call = std::make_shared<Call>(Call{text, byName, allowNetwork, cancel, {}, {}});
        calls.push_back(call);
        if (immediate.contains(text)) {
            call->reply = immediate.value(text);
            call->gate.open = true;
        }
        co_await call->gate.wait();
        co_return call->reply;
    }
};

QColor shown(const WebsiteIconPicture& picture) {
    return picture.hasImage() ? picture.image.pixelColor(128, 128) : QColor();
}

class WebsiteIconLoaderTest : public ::testing::Test {
protected:
    FakeTiles tiles;
    WebsiteIconMemo memo{tiles};
    FakeSource source;
    WebsiteIconLoader loader{memo, source};
    QSignalSpy changed{&loader, &WebsiteIconLoader::changed};

    // Questions the test left unanswered are answered with nothing, so that no run stays suspended.
    void TearDown() override {
        for (std::size_t i = 0; i < source.calls.size(); ++i) {
            if (!source.calls[i]->gate.open) source.release(i, std::nullopt);
        }
    }

    static WebsiteIconInputs site(const QString& host, bool allowNetwork = true) {
        WebsiteIconInputs inputs;
        inputs.host = host;
        inputs.allowNetwork = allowNetwork;
        return inputs;
    }
};

} // namespace

TEST_F(WebsiteIconLoaderTest, NeverAsksTheStoreForCustomPicturesOrWithoutLookup) {
    WebsiteIconInputs custom = site("bank.test");
    custom.custom = png(Qt::red);
    loader.setInputs(custom);
    EXPECT_TRUE(source.calls.empty());
    EXPECT_EQ(shown(loader.picture()), QColor(Qt::red));

    // A custom picture that does not decode falls through to the same chain as none: here a
    // brand tile from memory, still without asking the store.
    WebsiteIconInputs brokenCustom = site("brand.test");
    brokenCustom.custom = QByteArray("not a picture");
    loader.setInputs(brokenCustom);
    EXPECT_TRUE(source.calls.empty());
    EXPECT_EQ(shown(loader.picture()), QColor(Qt::magenta));

    WebsiteIconInputs noLookup = site("bank.test");
    noLookup.lookup = false;
    memo.keep("bank.test", png(Qt::green)); // even a tile in memory is not looked at
    loader.setInputs(noLookup);
    EXPECT_TRUE(source.calls.empty());
    const WebsiteIconPicture picture = loader.picture();
    EXPECT_FALSE(picture.hasImage());
    EXPECT_EQ(picture.fallback.glyph, "B");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(WebsiteIconLoaderTest, WithTheNetworkOffTheStoreIsAskedForCachesOnly) {
    loader.setInputs(site("bank.test", false));
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_FALSE(source.calls[0]->allowNetwork);
    EXPECT_EQ(source.calls[0]->text, "bank.test");
    // Turning the network on starts the task again, now allowed to fetch.
    loader.setInputs(site("bank.test", true));
    ASSERT_EQ(source.calls.size(), 2u);
    EXPECT_TRUE(source.calls[0]->cancel.isCancelled());
    EXPECT_TRUE(source.calls[1]->allowNetwork);
    // Unchanged inputs start nothing.
    loader.setInputs(site("bank.test", true));
    EXPECT_EQ(source.calls.size(), 2u);
}

TEST_F(WebsiteIconLoaderTest, LoadedBitmapIsShownAndKeptInMemory) {
    source.immediate.insert("Bank.test", png(Qt::green));
    loader.setInputs(site("Bank.test"));
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_EQ(source.calls[0]->text, "Bank.test"); // the text itself, not the key
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(loader.displayedHost(), "Bank.test");
    EXPECT_EQ(shown(loader.picture()), QColor(Qt::green));
    EXPECT_TRUE(memo.image("bank.test")); // under the key
}

TEST_F(WebsiteIconLoaderTest, ServiceNamesAskTheStoreByName) {
    source.immediate.insert("Acme Mail", png(Qt::blue));
    WebsiteIconInputs inputs = site("Acme Mail");
    inputs.byName = true;
    loader.setInputs(inputs);
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_TRUE(source.calls[0]->byName);
    EXPECT_EQ(shown(loader.picture()), QColor(Qt::blue));
    EXPECT_TRUE(memo.image("name:acme mail"));
}

TEST_F(WebsiteIconLoaderTest, MemoryHitsNeedNoStore) {
    memo.keep("bank.test", png(Qt::yellow));
    loader.setInputs(site("bank.test"));
    EXPECT_TRUE(source.calls.empty());
    EXPECT_EQ(loader.displayedHost(), "bank.test");
    EXPECT_EQ(shown(loader.picture()), QColor(Qt::yellow));

    loader.setInputs(site("brand.test"));
    EXPECT_TRUE(source.calls.empty());
    EXPECT_EQ(shown(loader.picture()), QColor(Qt::magenta));
}

TEST_F(WebsiteIconLoaderTest, NothingFoundShowsTheFallback) {
    source.immediate.insert("-42", std::nullopt);
    loader.setInputs(site("-42"));
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_EQ(loader.displayedHost(), "-42");
    EXPECT_FALSE(loader.bitmap());
    const WebsiteIconPicture picture = loader.picture();
    EXPECT_FALSE(picture.hasImage());
    EXPECT_EQ(picture.fallback.glyph, "4");

    // Without a key (an empty host) nothing is looked up: the globe.
    loader.setInputs(site(""));
    EXPECT_EQ(source.calls.size(), 1u);
    EXPECT_TRUE(loader.picture().fallback.showsGlobe());
}

TEST_F(WebsiteIconLoaderTest, LateAnswerAfterTheHostChangedIsDropped) {
    loader.setInputs(site("first.test"));
    loader.setInputs(site("second.test"));
    ASSERT_EQ(source.calls.size(), 2u);
    EXPECT_TRUE(source.calls[0]->cancel.isCancelled());
    EXPECT_FALSE(source.calls[1]->cancel.isCancelled());

    source.release(0, png(Qt::red));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(loader.displayedHost());
    EXPECT_FALSE(memo.image("first.test")); // not even kept
    EXPECT_FALSE(loader.picture().hasImage());

    source.release(1, png(Qt::blue));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(loader.displayedHost(), "second.test");
    EXPECT_EQ(shown(loader.picture()), QColor(Qt::blue));

    // The old bitmap stops showing as soon as the host changes.
    source.immediate.insert("third.test", std::nullopt);
    loader.setInputs(site("third.test"));
    EXPECT_FALSE(loader.picture().hasImage());
}

TEST_F(WebsiteIconLoaderTest, AnswerAfterTheLoaderWentAwayIsDropped) {
    auto gone = std::make_unique<WebsiteIconLoader>(memo, source);
    gone->setInputs(site("first.test"));
    ASSERT_EQ(source.calls.size(), 1u);
    gone.reset();
    EXPECT_TRUE(source.calls[0]->cancel.isCancelled());
    source.release(0, png(Qt::red));
    EXPECT_FALSE(memo.image("first.test"));
}
