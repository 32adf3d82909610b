/*
 * Runs icon discovery for an owner host against a scripted web, then checks which image came back
 * and which addresses were asked for, often in exact order. The fixture supplies the policy, the
 * fetch function, the normaliser and the clock; a test scripts its pages, images and redirects
 * first and then runs the discovery to its end. Most images are short texts that carry their pixel
 * count and a tag, so the returned bytes tell which image won. Where a second run must not see the
 * replies or the log of the first, it gets a web of its own.
 */
#include "icons/icon_discovery.h"

#include "fake_icon_web_fixture.h"
#include "icon_image_fixture.h"
#include "icons/website_icon_policy.h"
#include "support/run_task.h"
#include "support/virtual_time.h"

#include <QThreadPool>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kv {
namespace {

using test::FakeIconWeb;
using test::imageBody;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

QString head(const QString& inside) { return QStringLiteral("<html><head>") + inside + QStringLiteral("</head>"); }

QString iconLink(const QString& href, int size) {
    // iconLink("/a.png", 90) declares sizes=90x90. This is only what the page claims and decides
    // when the image is asked for; the real size comes from the scripted body. The address is
    // filled in last, so a percent sign in it is left alone.
    return QStringLiteral("<link rel=icon sizes=%1x%1 href=\"%2\">").arg(size).arg(href);
}

class Discovery : public ::testing::Test {
protected:
    std::optional<QByteArray> run(const QString& owner, std::optional<QString> mention = std::nullopt, CancelToken cancel = {}) {
        // The discovery lives on this stack frame, so its task must finish before the method
        // returns; runTask sees to that. Copies of a token share their state, so the caller can
        // still cancel through its own.
        IconDiscovery discovery(owner, {&policy, web.fetch(), test::pixelsFromBody(), &clock}, std::move(mention), std::move(cancel));
        return test::runTask(discovery.run());
    }

    void page(const QString& url, const QString& inside) { web.page(url, head(inside).toUtf8()); }
    void image(const QString& url, int pixels, const QString& tag) { web.file(url, imageBody(pixels, tag)); }

    // Holds for each test of the fixture through TearDown: no address may be asked for twice on
    // the shared web. A test that ran twice against it would fail here if the second run repeated
    // an address, which is one reason for the extra webs below.
    void expectNoRepeats() {
        const QStringList urls = web.urls();
        EXPECT_EQ(QSet<QString>(urls.begin(), urls.end()).size(), urls.size()) << urls.join(u'\n').toStdString();
    }
    void TearDown() override { expectNoRepeats(); }

    WebsiteIconPolicy policy{QStringLiteral("com\nnet\norg\nsocial")};
    test::VirtualClock clock;
    FakeIconWeb web;
};

// ---- redirects ------------------------------------------------------------------------------

TEST_F(Discovery, FollowsThreeRedirectsButNotAFourth) {
    web.redirect("https://mymail.com/apple-touch-icon.png", "https://mymail.com/r1", 301);
    web.redirect("https://mymail.com/r1", "r2", 302); // relative to the current address
    web.redirect("https://mymail.com/r2", "/r3", 307);
    image("https://mymail.com/r3", 192, "r3");
    EXPECT_EQ(run("mymail.com"), imageBody(192, "r3"));
    // Nothing follows /r3 because a touch icon of 192 pixels is large enough to end the run.
    EXPECT_THAT(web.urls(), ElementsAre("https://mymail.com/apple-touch-icon.png", "https://mymail.com/r1",
                                        "https://mymail.com/r2", "https://mymail.com/r3"));
}

TEST_F(Discovery, AFourthRedirectEndsTheRequest) {
    web.redirect("https://mymail.com/apple-touch-icon.png", "https://mymail.com/r1", 303);
    web.redirect("https://mymail.com/r1", "https://mymail.com/r2", 308);
    web.redirect("https://mymail.com/r2", "https://mymail.com/r3", 301);
    // Three redirects have led to /r3, so this one is the fourth. /r4 has an image that would win
    // if it were reached.
    web.redirect("https://mymail.com/r3", "https://mymail.com/r4", 301);
    image("https://mymail.com/r4", 192, "r4");
    EXPECT_EQ(run("mymail.com"), std::nullopt);
    EXPECT_THAT(web.urls(), Not(Contains("https://mymail.com/r4")));
    EXPECT_THAT(web.urls(), Contains("https://mymail.com/")); // went on with the home page
}

TEST_F(Discovery, RedirectWithoutLocationOrToAnotherSiteGivesNothing) {
    web.reply("https://mymail.com/apple-touch-icon.png", {301, {}, {}});
    // The target is on another domain, so it must not even be asked for. Its 64 pixels would beat
    // the 32 of the site's own icon, so following it would change the result as well.
    web.redirect("https://mymail.com/favicon.ico", "https://tracker.othermail.net/f.ico");
    image("https://tracker.othermail.net/f.ico", 64, "elsewhere");
    image("https://mymail.com/apple-touch-icon-precomposed.png", 32, "own");
    EXPECT_EQ(run("mymail.com"), imageBody(32, "own"));
    EXPECT_THAT(web.urls(), Not(Contains("https://tracker.othermail.net/f.ico")));
}

// ---- budget, deadline, cancellation ---------------------------------------------------------

TEST_F(Discovery, TwelveRequestsAtMostAndOnlyTheEightBestCandidates) {
    // Roots: www.mymail.com (the owner), then mymail.com.
    QString links;
    // The sizes are out of order on purpose: the requests below must follow the declared size and
    // not the place in the page. None of these images has a reply, so the run keeps going until
    // its budget is spent.
    for (int size : {20, 150, 90, 300, 64, 128, 40, 200, 110, 500}) links += iconLink(QStringLiteral("/i%1.png").arg(size), size);
    page("https://www.mymail.com/", links);
    page("https://mymail.com/", iconLink("/late.png", 64));
    image("https://mymail.com/late.png", 64, "late");
    image("https://mymail.com/favicon.ico", 32, "favicon");
    EXPECT_EQ(run("www.mymail.com"), std::nullopt);
    // The precomposed touch icon ranks between the declared 110 and 90, so the eight candidates
    // are 500, 300, 200, 150, 128, 110, that icon and 90; 64, 40 and 20 fall out. Touch icon and
    // home page, eight candidates, then touch icon and home page of the second root make twelve.
    // /late.png and /favicon.ico of mymail.com would have answered, but no request is left for
    // them.
    EXPECT_THAT(web.urls(), ElementsAre("https://www.mymail.com/apple-touch-icon.png", "https://www.mymail.com/",
                                        "https://www.mymail.com/i500.png", "https://www.mymail.com/i300.png",
                                        "https://www.mymail.com/i200.png", "https://www.mymail.com/i150.png",
                                        "https://www.mymail.com/i128.png", "https://www.mymail.com/i110.png",
                                        "https://www.mymail.com/apple-touch-icon-precomposed.png",
                                        "https://www.mymail.com/i90.png", "https://mymail.com/apple-touch-icon.png",
                                        "https://mymail.com/"));
}

TEST_F(Discovery, NoRequestStartsAtOrAfterTwentySeconds) {
    QString links;
    for (int i = 0; i < 8; ++i) links += iconLink(QStringLiteral("/i%1.png").arg(i), 16 + i);
    page("https://mymail.com/", links);
    web.takeTime(&clock, std::chrono::seconds(5)); // requests start at 0, 5, 10 and 15 s
    EXPECT_EQ(run("mymail.com"), std::nullopt);
    // The fourth request ends at 20 s. A fifth would start at exactly that moment, which is
    // already too late.
    EXPECT_EQ(web.count(), 4);

    FakeIconWeb slower;
    slower.page("https://mymail.com/", head(links).toUtf8());
    slower.takeTime(&clock, std::chrono::milliseconds(4999)); // starts at 0, 5.0 - 1 ms, ... 19.996 s
    // The clock already stands at 20 s here, so the limit has to be counted from this run and not
    // from the clock's zero. The fifth request starts at 4 x 4.999 = 19.996 s and is allowed; a
    // sixth would start at 24.995 s.
    IconDiscovery discovery("mymail.com", {&policy, slower.fetch(), test::pixelsFromBody(), &clock});
    EXPECT_EQ(test::runTask(discovery.run()), std::nullopt);
    EXPECT_EQ(slower.count(), 5);
}

TEST_F(Discovery, ACancelledRunFetchesNothingMore) {
    CancelToken before;
    before.cancel();
    // A large touch icon is scripted so that a run which ignored its token would return something.
    image("https://mymail.com/apple-touch-icon.png", 192, "touch");
    EXPECT_EQ(run("mymail.com", std::nullopt, before), std::nullopt);
    EXPECT_EQ(web.count(), 0);

    CancelToken during;
    web.hold(true);
    IconDiscovery discovery("mymail.com", {&policy, web.fetch(), test::pixelsFromBody(), &clock}, std::nullopt, during);
    QCoro::Task<std::optional<QByteArray>> running = discovery.run();
    // The request has to be held before the token is cancelled, or this would test the same case
    // as the first half.
    ASSERT_TRUE(test::waitUntil([&] { return web.waiting() == 1; }));
    during.cancel();
    EXPECT_EQ(test::runTask(std::move(running)), std::nullopt);
    // The one request is the one that was held. Its cancellation must end the run and not count as
    // a missing icon, after which the home page would be tried.
    EXPECT_EQ(web.count(), 1);
}

// ---- choosing the image ---------------------------------------------------------------------

struct TouchCase {
    int pixels;
    bool endsAtOnce;
};

class DiscoveryTouchIcon : public Discovery, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(DiscoveryTouchIcon, EndsWithoutAHomePageFrom180Pixels) {
    image("https://mymail.com/apple-touch-icon.png", GetParam().pixels, "touch");
    // /small.png has no reply, so the touch icon stays the best image in each case and the result
    // is the same. Only the requests show the limit: at 179 pixels the home page is still asked
    // for, at 180 the run ends after one request.
    page("https://mymail.com/", iconLink("/small.png", 16));
    EXPECT_EQ(run("mymail.com"), imageBody(GetParam().pixels, "touch"));
    if (GetParam().endsAtOnce) {
        EXPECT_EQ(web.count(), 1);
    } else {
        EXPECT_THAT(web.urls(), Contains("https://mymail.com/"));
    }
}

INSTANTIATE_TEST_SUITE_P(Boundary, DiscoveryTouchIcon,
                         ::testing::Values(TouchCase{179, false}, TouchCase{180, true}, TouchCase{512, true}));

TEST_F(Discovery, MorePixelsWinEqualPixelsKeepTheFirstZeroPixelsAreNotKept) {
    page("https://mymail.com/",
         iconLink("/zero.png", 100) + iconLink("/a.png", 90) + iconLink("/b.png", 80) + iconLink("/c.png", 70));
    // The declared sizes 100, 90, 80 and 70 fix the order of the requests, while the bodies give
    // 0, 64, 64 and 48 pixels. /zero.png comes first but is not kept, /a.png becomes the best,
    // /b.png only equals it and /c.png is smaller.
    image("https://mymail.com/zero.png", 0, "zero");
    image("https://mymail.com/a.png", 64, "a");
    image("https://mymail.com/b.png", 64, "b");
    image("https://mymail.com/c.png", 48, "c");
    EXPECT_EQ(run("mymail.com"), imageBody(64, "a"));

    // With nothing else on offer, an image of zero pixels must still not be returned.
    FakeIconWeb zeroOnly;
    zeroOnly.page("https://mymail.com/", head(iconLink("/zero.png", 100)).toUtf8());
    zeroOnly.file("https://mymail.com/zero.png", imageBody(0, "zero"));
    IconDiscovery discovery("mymail.com", {&policy, zeroOnly.fetch(), test::pixelsFromBody(), &clock});
    EXPECT_EQ(test::runTask(discovery.run()), std::nullopt);
}

TEST_F(Discovery, AURLIsFetchedOnceInARun) {
    // The page names the touch icon already tried, and the fallback favicon.
    page("https://mymail.com/", iconLink("/apple-touch-icon.png", 200) + iconLink("https://mymail.com/favicon.ico", 64));
    image("https://mymail.com/favicon.ico", 32, "favicon");
    EXPECT_EQ(run("mymail.com"), imageBody(32, "favicon"));
    // The touch icon had no reply when it was tried before the home page, and the page declares it
    // as its largest icon. It must be remembered as asked for even though it failed.
    EXPECT_EQ(web.urls().count("https://mymail.com/apple-touch-icon.png"), 1);
    EXPECT_EQ(web.urls().count("https://mymail.com/favicon.ico"), 1);
}

TEST_F(Discovery, LargerBuiltInImage) {
    // larger() maps a host to the address of a built-in image, which is asked for before the site
    // itself. At 128 pixels it ends the run with one request; the next test shows that 100 pixels
    // do not.
    web.file(IconDiscovery::larger().value("google.com"), imageBody(128, "larger"));
    EXPECT_EQ(run("google.com"), imageBody(128, "larger"));
    EXPECT_EQ(web.count(), 1);
}

TEST_F(Discovery, SmallLargerImageStaysTheBestUntilSomethingBetterComes) {
    web.file(IconDiscovery::larger().value("www.google.com"), imageBody(100, "larger"));
    EXPECT_EQ(run("www.google.com"), imageBody(100, "larger"));
    // At 100 pixels the search goes on to the home page. Nothing is scripted there, so the
    // built-in image is returned in the end.
    EXPECT_THAT(web.urls(), Contains("https://www.google.com/"));

    FakeIconWeb better;
    better.file(IconDiscovery::larger().value("www.google.com"), imageBody(100, "larger"));
    better.page("https://www.google.com/", head(iconLink("/big.png", 150)).toUtf8());
    // 150 is more than the 100 already held, so the page's icon replaces the built-in one.
    better.file("https://www.google.com/big.png", imageBody(150, "big"));
    IconDiscovery discovery("www.google.com", {&policy, better.fetch(), test::pixelsFromBody(), &clock});
    EXPECT_EQ(test::runTask(discovery.run()), imageBody(150, "big"));
}

TEST_F(Discovery, ManifestIconsCountUpTo32) {
    QString entries;
    for (int i = 0; i < 40; ++i) {
        // Entry 35 lies beyond the first 32 and claims the largest size. If it counted, it would
        // be asked for first and win with 200 pixels.
        const int size = i == 35 ? 512 : 16;
        entries += QStringLiteral(R"({"src": "icons/%1.png", "sizes": "%2x%2"},)").arg(i).arg(size);
    }
    // Entry 40 is beyond the limit as well. It also ends the list without a comma, as JSON
    // requires.
    entries += QStringLiteral(R"({"src": "icons/best.png", "sizes": "192x192"})");
    page("https://mymail.com/", QStringLiteral("<link rel=manifest href=/app/site.webmanifest>"));
    // The src values are relative to the manifest and not to the page: icons/0.png under
    // /app/site.webmanifest is /app/icons/0.png.
    web.file("https://mymail.com/app/site.webmanifest", (QStringLiteral(R"({"icons": [)") + entries + QStringLiteral("]}")).toUtf8());
    image("https://mymail.com/app/icons/35.png", 200, "beyond");
    image("https://mymail.com/app/icons/0.png", 20, "first");
    EXPECT_EQ(run("mymail.com"), imageBody(20, "first"));
    EXPECT_THAT(web.log(), Contains("manifest https://mymail.com/app/site.webmanifest"));
    EXPECT_THAT(web.urls(), Not(Contains("https://mymail.com/app/icons/35.png")));
}

TEST_F(Discovery, ManifestWhoseIconsAreNotAllObjectsGivesNothing) {
    page("https://mymail.com/", QStringLiteral("<link rel=manifest href=/m.json>"));
    // One plain string among the entries spoils the whole manifest. /a.png is well formed and has
    // an image, but must not be asked for.
    web.file("https://mymail.com/m.json", R"({"icons": [{"src": "/a.png", "sizes": "96x96"}, "b.png"]})");
    image("https://mymail.com/a.png", 96, "a");
    EXPECT_EQ(run("mymail.com"), std::nullopt);
    EXPECT_THAT(web.urls(), Not(Contains("https://mymail.com/a.png")));
}

// ---- home pages on other sites --------------------------------------------------------------

struct VouchCase {
    const char* name;
    // Has to match the address under which the landing page is scripted, query included.
    QString redirectTo;          // where https://mymail.com/ finally redirects
    bool throughSameDomainHop;   // first through sso.othermail.net, a host of the landing domain
    QString body;                // inside the landing page's head, besides the links
    bool accepted;
};

class DiscoveryVouching : public Discovery, public ::testing::WithParamInterface<VouchCase> {};

TEST_P(DiscoveryVouching, AcceptsALandingPageOnlyWhenSomethingVouchesForIt) {
    const VouchCase& c = GetParam();
    if (c.throughSameDomainHop) {
        // The hop is itself on another domain than mymail.com but on the same one as the landing
        // page. The last two rows of the table share title and landing address, so this hop alone
        // decides between them.
        web.redirect("https://mymail.com/", "https://sso.othermail.net/start");
        web.redirect("https://sso.othermail.net/start", c.redirectTo, 302);
    } else {
        web.redirect("https://mymail.com/", c.redirectTo);
    }
    // The landing icon has 64 pixels and the site's own favicon 32, so a landing page that was
    // used although nothing vouches for it would show in the result.
    page(c.redirectTo, c.body + iconLink("https://cdn.othermail.net/i.png", 64));
    image("https://cdn.othermail.net/i.png", 64, "landing");
    image("https://mymail.com/favicon.ico", 32, "own");

    const auto result = run("mymail.com");
    if (c.accepted) {
        EXPECT_EQ(result, imageBody(64, "landing"));
    } else {
        // The owner is the requested site again: the page's icons are not used.
        EXPECT_EQ(result, imageBody(32, "own"));
        EXPECT_THAT(web.urls(), Not(Contains("https://cdn.othermail.net/i.png")));
        EXPECT_THAT(web.urls(), Contains("https://mymail.com/favicon.ico"));
    }
}

// The owner is mymail.com while the title says MyMail, so upper and lower case must not matter. In
// the second row the name stands only in the query of the address. The names become part of the
// test names, where GoogleTest allows letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, DiscoveryVouching,
    ::testing::Values(VouchCase{"head_names_it", "https://login.othermail.net/", false, "<title>Sign in to MyMail</title>", true},
                      VouchCase{"address_names_it", "https://login.othermail.net/?service=mymail", false, "<title>Sign in</title>", true},
                      VouchCase{"hop_on_landing_domain", "https://login.othermail.net/", true, "<title>Sign in</title>", true},
                      VouchCase{"nothing_vouches", "https://login.othermail.net/", false, "<title>Sign in</title>", false}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(Discovery, AnAcceptedLandingPageKeepsTheOwnerMoved) {
    web.redirect("https://mymail.com/", "https://login.othermail.net/");
    page("https://login.othermail.net/",
         "<title>MyMail</title>" + iconLink("https://cdn.othermail.net/i.png", 64) + iconLink("https://mymail.com/old.png", 100));
    image("https://cdn.othermail.net/i.png", 64, "landing");
    // This image has 100 pixels and the precomposed one below 120. Either would beat the landing
    // icon's 64, so a request judged against the old owner would change the result.
    image("https://mymail.com/old.png", 100, "old");
    image("https://mymail.com/apple-touch-icon-precomposed.png", 120, "precomposed");
    // Later image requests are judged against the landing host: the requested site's own
    // addresses are now on another domain.
    EXPECT_EQ(run("mymail.com"), imageBody(64, "landing"));
    EXPECT_THAT(web.urls(), Not(Contains("https://mymail.com/old.png")));
    EXPECT_THAT(web.urls(), Not(Contains("https://mymail.com/apple-touch-icon-precomposed.png")));
}

TEST_F(Discovery, TheOwnerMovesOnlyOncePerRun) {
    // The second root redirects to a third site whose page names the requested one.
    web.redirect("https://www.mymail.com/", "https://www.thirdmail.org/");
    page("https://www.thirdmail.org/", "<title>MyMail</title>" + iconLink("/t.png", 64));
    image("https://www.thirdmail.org/t.png", 64, "third");
    EXPECT_EQ(run("mymail.com"), imageBody(64, "third"));

    // After a refused move on the first root, the same redirect is no longer followed.
    FakeIconWeb refused;
    refused.redirect("https://mymail.com/", "https://login.othermail.net/");
    refused.page("https://login.othermail.net/", head("<title>Sign in</title>").toUtf8());
    refused.redirect("https://www.mymail.com/", "https://www.thirdmail.org/");
    refused.page("https://www.thirdmail.org/", head("<title>MyMail</title>" + iconLink("/t.png", 64)).toUtf8());
    refused.file("https://www.thirdmail.org/t.png", imageBody(64, "third"));
    IconDiscovery discovery("mymail.com", {&policy, refused.fetch(), test::pixelsFromBody(), &clock});
    EXPECT_EQ(test::runTask(discovery.run()), std::nullopt);
    EXPECT_THAT(refused.urls(), Contains("https://www.mymail.com/"));
    EXPECT_THAT(refused.urls(), Not(Contains("https://www.thirdmail.org/")));
}

TEST_F(Discovery, HostsPassedOnTheWayAreAskedForTheirIcon) {
    web.redirect("https://mymail.com/", "https://auth.mymail.com/go");
    web.redirect("https://auth.mymail.com/go", "https://www.mymail.com/home", 302);
    page("https://www.mymail.com/home", iconLink("/big.png", 150));
    image("https://www.mymail.com/big.png", 150, "big");
    image("https://auth.mymail.com/favicon.ico", 40, "auth");
    // auth.mymail.com was only passed on the way, but it is asked before the links of the landing
    // page. Its touch icon has no reply, its favicon does, and that ends the run: /big.png is
    // never asked for, although it has more pixels.
    EXPECT_EQ(run("mymail.com"), imageBody(40, "auth"));
    EXPECT_THAT(web.urls(), ElementsAre("https://mymail.com/apple-touch-icon.png", "https://mymail.com/",
                                        "https://auth.mymail.com/go", "https://www.mymail.com/home",
                                        "https://auth.mymail.com/apple-touch-icon.png", "https://auth.mymail.com/favicon.ico"));
}

TEST_F(Discovery, LandingHostFallbacks) {
    web.redirect("https://mymail.com/", "https://www.mymail.com/");
    page("https://www.mymail.com/", "");
    // The landing page has no links, so the touch icon of its host is tried next. That host is
    // also the second root, and TearDown makes sure its home page is not fetched again.
    image("https://www.mymail.com/apple-touch-icon.png", 152, "landing-touch");
    EXPECT_EQ(run("mymail.com"), imageBody(152, "landing-touch"));
}

// ---- the name check -------------------------------------------------------------------------

TEST_F(Discovery, NameMustBeInTheFirstReadableTitle) {
    page("https://mymail.com/", "<title>Welcome</title>");
    page("https://www.mymail.com/", "<title>MyMail</title>");
    image("https://mymail.com/apple-touch-icon.png", 192, "touch");
    // The first page could be read and its title lacks the name, which settles the matter. The
    // matching title on www is not looked at, and no image is asked for.
    EXPECT_EQ(run("mymail.com", QStringLiteral("mymail")), std::nullopt);
    EXPECT_THAT(web.log(), ElementsAre("homepage https://mymail.com/"));
}

TEST_F(Discovery, NameFoundOnTheWwwPageWhenTheBareOneFails) {
    // "My Mail" has to match mymail, so case and spaces do not count. The bare host has no reply
    // and therefore decides nothing; the www page is the first that can be read.
    page("https://www.mymail.com/", "<title>My Mail - Inbox</title>");
    image("https://mymail.com/apple-touch-icon.png", 192, "touch");
    EXPECT_EQ(run("mymail.com", QStringLiteral("mymail")), imageBody(192, "touch"));
    // With a name to check, the home pages come before the touch icon, the reverse of the usual
    // order.
    EXPECT_THAT(web.urls(), ElementsAre("https://mymail.com/", "https://www.mymail.com/", "https://mymail.com/apple-touch-icon.png"));
}

TEST_F(Discovery, NoReadableHomePageMeansNothing) {
    image("https://mymail.com/apple-touch-icon.png", 192, "touch");
    EXPECT_EQ(run("mymail.com", QStringLiteral("mymail")), std::nullopt);
    // The home pages of the bare and the www host. Without a title to check, the touch icon is not
    // asked for.
    EXPECT_EQ(web.count(), 2);
}

// ---- with the real normaliser ---------------------------------------------------------------

TEST_F(Discovery, RealImagesAreNormalisedOffTheCallingThread) {
    // The normaliser refers to this pool, so the pool has to outlive the run.
    QThreadPool pool;
    const IconNormalize normalize = [&pool](QByteArray bytes) {
        return WebsiteIconImage::normalizeOffThread(std::move(bytes), 256, pool);
    };
    // The SVG link claims the largest size but is not even asked for, as the last check shows.
    page("https://mymail.com/", iconLink("/a.ico", 48) + iconLink("/b.png", 32) + iconLink("/c.svg", 64));
    web.file("https://mymail.com/a.ico", test::icoOfSides({16, 48}));
    // The page claims 32 pixels for this image and it has 512. Scaled down to the limit of 256 it
    // still beats the 48 of the ICO, so the real size decides and not the declared one.
    web.file("https://mymail.com/b.png", test::pngOf({512, 512}));
    IconDiscovery discovery("mymail.com", {&policy, web.fetch(), normalize, &clock});
    const auto result = test::runTask(discovery.run());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(test::pngSize(*result), QSize(256, 256)); // the 512-pixel PNG, scaled
    EXPECT_THAT(web.urls(), Not(Contains("https://mymail.com/c.svg")));
}

} // namespace
} // namespace kv
