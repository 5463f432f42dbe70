/*
 * Runs the content pack download from end to end against a fake HTTP client, with time moved frame
 * by frame. A test describes its packs, Serve turns them into a list answer and bundle routes, and
 * RunUntil steps frames until the manager reaches the wanted state. The tests then look at the
 * order of requests, the progress figures, the sprites that can be found and the list kept in the
 * preferences. Failures are made by routing an address to an error, or by giving a bundle no route
 * so that its request stays waiting.
 */
#include "backend/packs/DlcManager.h"
#include "gameend/chat/DlcTablePacks.h"
#include "platform/data/Crc32.h"
#include "platform/data/Ustar.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/time/Clock.h"
#include "support/ClientHarness.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;

// Tests fill this by position, as in {"4", "smiles", {"gone"}, "Android", true}, so the order of
// the fields is part of its use.
struct PackSpec {
    std::string Id;
    std::string Type;
    std::vector<std::string> Sprites;
    std::string Platform = "Android";
    bool Deleted = false;
    std::string Codename = {}; // The id's when empty.
    bool Answered = true;      // Else its bundle never comes.
};

std::string BundleUrl(const std::string& id) {
    return "https://cdn.example/bundle-" + id;
}

Bytes BundleOf(const PackSpec& pack) {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const std::string& sprite : pack.Sprites)
        files.emplace_back("atlas/" + sprite + ".png", SolidPng(4, 4));
    return WriteUstar(files).value();
}

class DlcManagerTest : public ClientHarness {
protected:
    DlcManagerTest() : http(Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>())) {}

    // Serves the packs' bundles and answers the list with them.
    std::string Serve(const std::vector<PackSpec>& packs) {
        Json data = Json::array();
        for (const PackSpec& pack : packs) {
            const Bytes bundle = BundleOf(pack);
            if (pack.Answered) {
                // The handler notes the id when the request is handled, so fetched holds the order
                // of the downloads. A pack that is not answered gets no route, and its request
                // stays in Waiting().
                http.Route(BundleUrl(pack.Id), [this, bundle, id = pack.Id](const HttpRequest&) {
                    fetched.push_back(id);
                    return HttpResponse::Finished(200, bundle);
                });
            }
            // The crc is worked out from the very bytes the route returns, so the two agree. The
            // size is a fixed 4, whatever the bundle's length.
            data.push_back({{"id", pack.Id},
                            {"codename", pack.Codename.empty() ? "pack" + pack.Id : pack.Codename},
                            {"type", pack.Type},
                            {"deleted", pack.Deleted},
                            {"platforms", Json::array({{{"name", pack.Platform},
                                                        {"version", "1"},
                                                        {"uri", BundleUrl(pack.Id)},
                                                        {"crc", std::to_string(Crc32(bundle))},
                                                        {"size", "4"}}})}});
        }
        const std::string list = WriteJson(Json{{"data", data}});
        // Routing an address a second time replaces its answer. Tests rely on this to break a list
        // or a bundle after Serve, or to mend the list with a later Serve.
        http.Route("/api/dlc", HttpResponse::Finished(200, list));
        return list;
    }

    DlcManager& Packs() { return *Registry().DLC(); }

    // Runs frames, with the decoding on other threads finished in each, until `condition` holds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 30) {
        // The limit is counted in simulated seconds, one Frame a turn, not in real time. The
        // condition is checked before each frame and once more after the last, so a state reached
        // by the final Step still counts.
        for (double passed = 0; passed < limit; passed += Frame) {
            if (condition())
                return true;
            // Simulated seconds pass much faster than real ones. Without this wait, the number of
            // frames a bundle takes would hang on how quickly the other threads run.
            FinishBackgroundWork();
            Step();
        }
        return condition();
    }
    [[nodiscard]] bool RunUntilDone(double limit = 30) {
        return RunUntil([this] { return Packs().IsDone(); }, limit);
    }

    std::size_t ListRequests() const {
        return std::ranges::count_if(http.Requests(), [](const HttpRequest& r) { return r.Url.ends_with("/api/dlc"); });
    }

    FakeHttpClient& http;
    std::vector<std::string> fetched;
};

TEST_F(DlcManagerTest, TheSmilesThenTheGiftsAreFetchedOneByOne) {
    Serve({{"1", "smiles", {"happy", "sad"}},
           {"2", "virtual_gifts", {"rose"}},
           {"3", "smiles", {"wink"}},
           {"4", "smiles", {"gone"}, "Android", true},
           {"5", "smiles", {"ios"}, "IPhonePlayer"},
           {"6", "phrases", {"hello"}},
           {"7", "virtual_gifts", {"cake"}},
           {"8", "virtual_gifts", {"ring"}}});
    EXPECT_EQ(Packs().Progress(), 0);
    EXPECT_EQ(Packs().PacksCount(), 1);
    EXPECT_EQ(Packs().CurrentPack(), 0);
    EXPECT_FALSE(Packs().Smiles());

    // The list is asked for about 0.2 seconds after the start: not yet at 0.19, and once by 0.21.
    Advance(0.19);
    EXPECT_EQ(ListRequests(), 0u);
    Advance(0.02);
    EXPECT_EQ(ListRequests(), 1u);
    ASSERT_TRUE(RunUntilDone());

    EXPECT_EQ(Packs().PacksCount(), 5);
    EXPECT_EQ(Packs().CurrentPack(), 5);
    EXPECT_EQ(Packs().Progress(), 1);
    // Smiles come first and gifts after, each kind in list order, although gift 2 stands before
    // smile 3 in the list. Pack 4 is deleted, 5 is for another platform and 6 is of another type,
    // so 5 of the 8 are fetched and counted.
    EXPECT_EQ(fetched, (std::vector<std::string>{"1", "3", "2", "7", "8"}));
    ASSERT_TRUE(Packs().Smiles());
    ASSERT_TRUE(Packs().Gifts());
    EXPECT_EQ(Packs().Smiles()->GetPacks().size(), 2u);
    EXPECT_EQ(Packs().Gifts()->GetPacks().size(), 3u);
    EXPECT_TRUE(Packs().Smiles()->GetSprite("3", "wink"));
    EXPECT_TRUE(Packs().Smiles()->GetSprite("", "sad"));
    EXPECT_FALSE(Packs().Smiles()->GetSprite("rose"));
    EXPECT_TRUE(Packs().Gifts()->GetSprite("8", "ring"));
    EXPECT_TRUE(Logs.Contains("DownloadSmilesFinished!  (Smiles != null): True"));
    EXPECT_TRUE(Logs.Contains("DownloadVirtualGiftsFinished!  (Gifts != null): True"));
    // The phrases pack was never downloaded, yet its record can be looked up by id.
    ASSERT_TRUE(Packs().GetDlcPack("6"));
    EXPECT_EQ(Packs().GetDlcPack("6")->Type, "phrases");
    EXPECT_FALSE(Packs().GetDlcPack("60"));
    // The good list is kept.
    ASSERT_TRUE(Preferences().DlcList());
    EXPECT_EQ(Preferences().DlcList()->List.size(), 8u);
}

TEST_F(DlcManagerTest, TheSmilesAreThereBeforeTheGifts) {
    Serve({{"1", "smiles", {"happy"}}, {"2", "virtual_gifts", {"rose"}, "Android", false, "", false}});
    // The gift bundle never comes, so this runs the full three seconds and is expected to give up.
    EXPECT_FALSE(RunUntil([&] { return Packs().Gifts() != nullptr; }, 3));
    std::vector<std::string> waiting = http.Waiting();
    std::erase_if(waiting,
                  [](const std::string& url) { return url.ends_with("/api/purchase/products"); }); // The catalogue's.
    EXPECT_EQ(waiting, (std::vector<std::string>{BundleUrl("2")}));
    ASSERT_TRUE(Packs().Smiles());
    EXPECT_TRUE(Packs().Smiles()->GetSprite("happy"));
    EXPECT_FALSE(Packs().IsDone());
    EXPECT_EQ(Packs().CurrentPack(), 2);
    // One of two packs is finished and the second has received nothing, which makes one half.
    // CurrentPack already gives the number of the pack being fetched, so it reads 2 here.
    EXPECT_EQ(Packs().Progress(), 0.5f);
}

TEST_F(DlcManagerTest, TheTableFindsItsPicturesInTheDownloadedPacksOnly) {
    Serve({{"1", "smiles", {"happy"}}, {"2", "virtual_gifts", {"rose"}}, {"3", "smiles", {"gone"}, "Android", true}});
    // The table is spawned before anything is downloaded, and the same object answers differently
    // once the manager is done.
    const DlcTablePacks& table = Spawn<DlcTablePacks>();
    EXPECT_FALSE(table.Loaded(ChatPackKind::Smiles));
    EXPECT_FALSE(table.GetSmileSprite("happy"));
    ASSERT_TRUE(RunUntilDone());
    for (const ChatPackKind kind : {ChatPackKind::Smiles, ChatPackKind::Gifts}) {
        EXPECT_TRUE(table.Loaded(kind));
        EXPECT_TRUE(table.HasPacks(kind));
    }
    EXPECT_TRUE(table.CheckDlcPack(ChatPackKind::Smiles, "1"));
    EXPECT_FALSE(table.CheckDlcPack(ChatPackKind::Smiles, "3")) << "deleted";
    EXPECT_FALSE(table.CheckDlcPack(ChatPackKind::Gifts, "1")) << "another kind's pack";
    EXPECT_TRUE(table.GetSprite(ChatPackKind::Smiles, "1", "happy"));
    EXPECT_TRUE(table.GetGiftSprite("rose"));
    EXPECT_FALSE(table.GetSmileSprite("rose")) << "a gift is no smile";
    EXPECT_FALSE(table.GetSmileSprite("gone"));
    EXPECT_FALSE(table.GetProductDescription("rose")) << "no catalogue";
}

TEST_F(DlcManagerTest, AFailingBundleIsAskedAgainWithTheSameNumber) {
    struct Case {
        const char* Type;
        double Delay;
    };
    for (const Case c : {Case{"smiles", 0.1}, Case{"virtual_gifts", 1.0}}) {
        Restart(); // The same device, so each kind has its own bundle address.
        Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
        // The fixture's http refers to the client its constructor installed. Another one is in
        // place after the restart, so routes must be set on this one.
        auto& client = static_cast<FakeHttpClient&>(Service<HttpClient>());
        std::vector<std::pair<double, float>> asked; // When, and the pack number then.
        const PackSpec pack{"9", c.Type, {"x"}};
        const Bytes bundle = BundleOf(pack);
        client.Route(BundleUrl(c.Type), [&](const HttpRequest&) {
            asked.emplace_back(Service<Clock>().UnscaledTime(), Packs().CurrentPack());
            // The current request is already in the list when its size is read, so the first two
            // requests fail and the third gets the bundle.
            return asked.size() < 3 ? HttpResponse::Failed("the line dropped") : HttpResponse::Finished(200, bundle);
        });
        client.Route(
            "/api/dlc",
            HttpResponse::Finished(
                200, WriteJson(
                         Json{{"data", Json::array({{{"id", "9"},
                                                     {"type", c.Type},
                                                     {"codename", "p"},
                                                     {"platforms", Json::array({{{"name", "Android"},
                                                                                 {"uri", BundleUrl(c.Type)},
                                                                                 {"crc", std::to_string(Crc32(bundle))},
                                                                                 {"size", "4"}}})}}})}})));
        ASSERT_TRUE(RunUntilDone()) << c.Type;
        ASSERT_EQ(asked.size(), 3u) << c.Type;
        for (std::size_t i = 1; i < asked.size(); ++i) {
            const double gap = asked[i].first - asked[i - 1].first;
            // The wait after a failure is 0.1 seconds for smiles and 1 second for gifts. The tiny
            // margin below allows for rounding, and the five frames above for the time a request
            // takes to be answered and sent again.
            EXPECT_GE(gap, c.Delay - 1e-6) << c.Type;
            EXPECT_LE(gap, c.Delay + 5 * Frame) << c.Type;
            EXPECT_EQ(asked[i].second, 1) << c.Type;
        }
        // Two failures make two log lines. The log is cleared so that the next kind is counted
        // from nothing.
        EXPECT_EQ(Logs.Count("DLCManager the line dropped"), 2) << c.Type;
        Logs.Clear();
    }
}

TEST_F(DlcManagerTest, APackThatKeepsFailingIsPassedOverAtLast) {
    Serve({{"1", "smiles", {"broken"}}, {"2", "smiles", {"fine"}}});
    int asked = 0;
    // This replaces the good route that Serve set for pack 1, so each request for it now fails. At
    // 0.1 seconds between smiles requests, ten failures fit easily into the 30 seconds
    // RunUntilDone allows.
    http.Route(BundleUrl("1"), [&](const HttpRequest&) {
        ++asked;
        return HttpResponse::Finished(503);
    });
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(asked, DlcManager::MostFailures);
    EXPECT_EQ(Logs.Count("pack 1 failed 10 times in a row and is passed over"), 1);
    EXPECT_FALSE(Packs().Smiles()->GetSprite("broken"));
    EXPECT_TRUE(Packs().Smiles()->GetSprite("fine"));
}

TEST_F(DlcManagerTest, AFailedListIsAskedForAgainUntilItComes) {
    http.Route("/api/dlc", HttpResponse::Finished(500));
    Packs();
    // The counts fit a first request at about 0.2 seconds and a retry every two seconds or so:
    // requests near 0.2, 2.2, 4.2 and 6.2 give 1, 2 and 4 by the times 0.25, 2.25 and 6.25. The
    // fifth, after Serve, gets the good list.
    Advance(0.25);
    EXPECT_EQ(ListRequests(), 1u);
    Advance(2);
    EXPECT_EQ(ListRequests(), 2u);
    Advance(4);
    EXPECT_EQ(ListRequests(), 4u);
    EXPECT_FALSE(Packs().IsDone());
    EXPECT_FALSE(Preferences().DlcList());

    Serve({{"1", "smiles", {"happy"}}});
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(ListRequests(), 5u);
}

TEST_F(DlcManagerTest, AStoredListServesAtOnceWhenTheListFails) {
    const std::string list = Serve({{"1", "smiles", {"happy"}}, {"2", "virtual_gifts", {"rose"}}});
    Preferences().SetDlcList(DlcPacksList(list));
    // The bundle routes from Serve stay in place and the list address alone now fails, so the
    // packs can be known from the stored list alone.
    http.Route("/api/dlc", HttpResponse::Finished(500));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_TRUE(Packs().Gifts()->GetSprite("rose"));
    // Five more seconds would be long enough for another request if the failed list were still
    // being retried.
    Advance(5);
    EXPECT_EQ(ListRequests(), 1u);
    // Only a good answer replaces what is stored.
    EXPECT_EQ(Preferences().DlcList()->ToString(), list);
}

TEST_F(DlcManagerTest, WithNoPackToFetchItIsDoneAtOnce) {
    http.Route("/api/dlc", HttpResponse::Finished(200, R"({"data":[]})"));
    ASSERT_TRUE(RunUntilDone(1));
    // With a count of 0 there is nothing to divide by, and the progress must read as complete.
    // Both managers exist but are empty, so callers need not wait for them.
    EXPECT_EQ(Packs().Progress(), 1);
    EXPECT_EQ(Packs().PacksCount(), 0);
    ASSERT_TRUE(Packs().Smiles());
    ASSERT_TRUE(Packs().Gifts());
    EXPECT_TRUE(Packs().Gifts()->GetPacks().empty());
}

TEST_F(DlcManagerTest, TwoPacksWithOneCodenameDoNotStopTheDownload) {
    Serve({{"1", "smiles", {"a"}, "Android", false, "same"}, {"2", "smiles", {"b"}, "Android", false, "same"}});
    ASSERT_TRUE(RunUntilDone());
    EXPECT_TRUE(Packs().Smiles()->GetSprite("a"));
    EXPECT_FALSE(Packs().Smiles()->GetSprite("b"));
    EXPECT_TRUE(Logs.Contains("two packs are named same"));
}

TEST_F(DlcManagerTest, TheKilobytesFollowThePack) {
    http.Route("/api/dlc", HttpResponse::Finished(200, R"({"data":[{"id":"1","type":"smiles","platforms":[
        {"name":"Android","uri":"https://cdn.example/slow","size":"250"}]}]})"));
    Packs();
    // No route is set for this address, so the download stays open while the figures are read.
    ASSERT_TRUE(StepUntil([&] { return !http.Waiting().empty() && http.Waiting().back().ends_with("/slow"); }, 1));
    EXPECT_EQ(Packs().TotalKBytes(), 250);
    EXPECT_EQ(Packs().CurrentPack(), 1);
    // The size in the list is taken as kilobytes, and the downloaded part is that total times the
    // pack's own progress: half of the pack would be 125 of 250.
    EXPECT_EQ(Packs().DownloadedKBytes(), 250 * Packs().PackProgress());
    EXPECT_EQ(DlcManager::GetNameLocalized(std::string_view("smiles")), "Smiles");
    EXPECT_EQ(DlcManager::GetNameLocalized(DlcPack()), "");
}

} // namespace
} // namespace qv::test
