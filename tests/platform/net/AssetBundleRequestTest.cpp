/*
 * Follows an asset bundle from its address to a usable archive: a kept file is served if it still
 * matches, otherwise the bundle is fetched, checked for size and CRC, opened and kept. The fixture
 * puts a fake HTTP client and a data folder in a temporary directory into the engine, and builds a
 * small archive whose CRC the tests pass along. Requests end some frames after Send(), so most
 * tests go through Finish() before they look at the result.
 */
#include "platform/net/AssetBundleRequest.h"
#include "platform/data/Crc32.h"
#include "platform/data/DataFolder.h"
#include "platform/data/TempFolder.h"
#include "platform/data/Ustar.h"
#include "platform/net/FakeHttpClient.h"
#include "support/Harness.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;

constexpr const char* Uri = "https://cdn.example/packs/smiles.bundle";

class AssetBundleRequestTest : public Harness {
protected:
    // Members are initialised in the order they are declared, not the order written here. temp
    // must stay before folder, which needs its path, and archive before crc, which is computed
    // from it.
    AssetBundleRequestTest()
        : http(Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>())),
          folder(Engine::Current().Install<DataFolder>(std::make_unique<DataFolder>(temp.Path()))),
          archive(WriteUstar({{"atlas/smile.png", SolidPng(6, 6)}}).value()), crc(Crc32(archive)) {}

    // Runs frames until the request has ended.
    std::shared_ptr<AssetBundleRequest> Finish(std::shared_ptr<AssetBundleRequest> request) {
        // The limit of 20 frames makes a request that never ends fail the test instead of hanging
        // it. Background work is finished before each step, so that the step can pick up its
        // result.
        for (int i = 0; i < 20 && !request->IsDone(); ++i) {
            FinishBackgroundWork();
            Step();
        }
        EXPECT_TRUE(request->IsDone());
        // The pointer is handed back so that a request made inside the call stays alive while the
        // caller reads it.
        return request;
    }

    std::size_t Fetches() const {
        return std::ranges::count_if(http.Requests(), [](const HttpRequest& r) { return r.Url == Uri; });
    }

    TempFolder temp;
    FakeHttpClient& http;
    DataFolder& folder;
    Bytes archive;
    std::uint32_t crc;
};

TEST_F(AssetBundleRequestTest, AFetchedBundleIsKeptAndServedAgainWithoutAFetch) {
    http.Route(Uri, HttpResponse::Finished(200, archive));
    const auto first = AssetBundleRequest::Send(Uri, 3, crc, 1 << 20);
    // The route could answer at once, yet nothing has happened before the first frame.
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(first->Progress(), 0);
    // The reference stays valid after the pointer returned by Finish() is gone because first still
    // owns the request.
    const AssetBundleRequest& fetched = *Finish(first);
    EXPECT_EQ(fetched.Error(), "");
    ASSERT_TRUE(fetched.Bundle());
    EXPECT_FALSE(fetched.FromCache());
    EXPECT_EQ(fetched.Progress(), 1);
    ASSERT_TRUE(fetched.Bundle()->LoadSpriteAtlas("atlas"));
    EXPECT_TRUE(fetched.Bundle()->LoadSpriteAtlas("atlas")->GetSprite("smile"));
    // What is kept is the archive exactly as it came, under a name made from the address and the
    // version.
    EXPECT_EQ(folder.Read(AssetBundleRequest::CacheName(Uri, 3)), ToText(archive));
    // The limit given to Send() also reaches the HTTP client.
    EXPECT_EQ(http.Requests().at(0).MaxResponseBytes, std::size_t{1} << 20);

    const auto again = AssetBundleRequest::Send(Uri, 3, crc, 1 << 20);
    EXPECT_FALSE(again->IsDone()); // Still on a later frame.
    const AssetBundleRequest& cached = *Finish(again);
    EXPECT_TRUE(cached.FromCache());
    ASSERT_TRUE(cached.Bundle());
    EXPECT_TRUE(cached.Bundle()->LoadSpriteAtlas("atlas")->GetSprite("smile"));
    EXPECT_EQ(Fetches(), 1u);

    // Another version is another file.
    EXPECT_FALSE(Finish(AssetBundleRequest::Send(Uri, 4, crc, 1 << 20))->FromCache());
    // The version is part of the kept name, so version 4 misses the file of version 3 although
    // address and CRC are the same.
    EXPECT_EQ(Fetches(), 2u);
}

TEST_F(AssetBundleRequestTest, AKeptFileThatNoLongerMatchesIsFetchedAgain) {
    const std::string name = AssetBundleRequest::CacheName(Uri, 1);
    // The first file has the wrong bytes. The second begins with the right archive but has 2 MiB
    // of zeros behind it, over the limit of 1 MiB.
    const std::pair<const char*, std::string> cases[] = {
        {"another CRC", "not the bundle"},
        {"too large", ToText(archive) + std::string(2 << 20, '\0')},
    };
    http.Route(Uri, HttpResponse::Finished(200, archive));
    for (const auto& [why, stored] : cases) {
        // Overwrites the good bundle that the round before has stored, so each case starts from a
        // bad file.
        ASSERT_TRUE(folder.Write(name, stored));
        const auto kept = Finish(AssetBundleRequest::Send(Uri, 1, crc, 1 << 20));
        const AssetBundleRequest& request = *kept;
        EXPECT_FALSE(request.FromCache()) << why;
        EXPECT_TRUE(request.Bundle()) << why;
        EXPECT_EQ(folder.Read(name), ToText(archive)) << why;
    }
    // One fetch for each bad file.
    EXPECT_EQ(Fetches(), 2u);
}

TEST_F(AssetBundleRequestTest, AFailedFetchGivesItsErrorAndKeepsNothing) {
    struct Case {
        const char* Name;
        // Hides the constant of the same name inside the struct only; the table below still means
        // the constant where it says Uri.
        std::string Uri;
        std::optional<HttpResponse> Answer; // None: nothing is asked.
        std::uint32_t Crc;
        std::size_t MaxBytes;
        const char* Error;
    };
    // Each case fails at one step and passes those before it. The garbage comes with its own
    // matching CRC, so it gets as far as being opened, and the size case is short by a single
    // byte.
    const Case cases[] = {
        {"plain http elsewhere", "http://cdn.example/a.bundle", {}, crc, 1 << 20, "unencrypted"},
        {"not a web address", "wss://cdn.example/a.bundle", {}, crc, 1 << 20, "not a web address"},
        {"not an address", "::", {}, crc, 1 << 20, "not valid"},
        {"an error status", Uri, HttpResponse::Finished(404, "{}"), crc, 1 << 20, "HTTP/1.1 404"},
        {"another CRC", Uri, HttpResponse::Finished(200, archive), crc + 1, 1 << 20, "CRC"},
        {"over the declared size", Uri, HttpResponse::Finished(200, archive), crc, archive.size() - 1, "too large"},
        {"not an archive", Uri, HttpResponse::Finished(200, "garbage"), Crc32(ToBytes("garbage")), 1 << 20,
         "the archive"},
        {"no connection", Uri, HttpResponse::Failed("could not connect"), crc, 1 << 20, "could not connect"},
    };
    for (const Case& c : cases) {
        // The client's list grows over all cases, so only the difference tells whether this one
        // asked for anything.
        const std::size_t before = http.Requests().size();
        if (c.Answer)
            http.Route(c.Uri, *c.Answer);
        const auto kept = Finish(AssetBundleRequest::Send(c.Uri, 1, c.Crc, c.MaxBytes));
        const AssetBundleRequest& request = *kept;
        EXPECT_FALSE(request.Bundle()) << c.Name;
        EXPECT_THAT(request.Error(), testing::HasSubstr(c.Error)) << c.Name;
        EXPECT_EQ(http.Requests().size() - before, c.Answer ? 1u : 0u) << c.Name;
        EXPECT_FALSE(folder.Exists(AssetBundleRequest::CacheName(c.Uri, 1))) << c.Name;
    }
}

TEST_F(AssetBundleRequestTest, NoBundleIsLargerThanTheCeiling) {
    // The shift needs std::size_t, since 1 << 40 does not fit an int. The request is dropped at
    // once, but the client has already noted it with its limit cut down.
    AssetBundleRequest::Send(Uri, 1, crc, std::size_t{1} << 40);
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(http.Requests()[0].MaxResponseBytes, AssetBundleRequest::MostBytes);
}

TEST_F(AssetBundleRequestTest, PlainHttpMayGoToThisMachine) {
    // Plain http to cdn.example is refused as unencrypted in the failure cases; a loopback address
    // is let through.
    const std::string local = "http://127.0.0.1:9/dlc/a.bundle";
    http.Route(local, HttpResponse::Finished(200, archive));
    EXPECT_TRUE(Finish(AssetBundleRequest::Send(local, 1, crc, 1 << 20))->Bundle());
}

TEST_F(AssetBundleRequestTest, TheKeptFileIsNamedByADigestOnly) {
    // Addresses with "..", a query or no text at all must not shape the path. Every name has 79
    // characters: 8 for "bundles/", 64 hex digits and 7 for ".bundle".
    for (const std::string uri : {"https://a.example/../../x", "https://a.example/x?y=/etc/passwd", ""}) {
        const std::string name = AssetBundleRequest::CacheName(uri, 7);
        ASSERT_EQ(name.size(), 8 + 64 + 7) << name;
        EXPECT_TRUE(name.starts_with("bundles/")) << name;
        EXPECT_TRUE(name.ends_with(".bundle")) << name;
        EXPECT_EQ(name.substr(8, 64).find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    }
    // Prefix and suffix are fixed, so a change of version or of address has to show in the digest.
    EXPECT_NE(AssetBundleRequest::CacheName(Uri, 1), AssetBundleRequest::CacheName(Uri, 2));
    EXPECT_NE(AssetBundleRequest::CacheName(Uri, 1), AssetBundleRequest::CacheName("https://b.example/", 1));
}

TEST_F(AssetBundleRequestTest, ARequestDroppedUnderWayIsAborted) {
    // No route is set, so the request stays with the client as waiting.
    auto request = AssetBundleRequest::Send(Uri, 1, crc, 1 << 20);
    ASSERT_EQ(http.Waiting().size(), 1u);
    // This is the last owner; letting go of it is what aborts the request, with no call to do so.
    request.reset();
    Step();
    EXPECT_TRUE(http.Waiting().empty());
}

} // namespace
} // namespace qv::test
