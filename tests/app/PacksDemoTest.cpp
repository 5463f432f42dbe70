/*
 * Serves a list of content packs and their bundles from a fake HTTP client, loads the demo scene,
 * and steps frames until the status line stops showing progress. Each bundle is routed under the
 * same address that its list entry names, so the scene can go from the list to the archive and on
 * to the sprites. The routes stand before the scene loads, because the scene starts asking as soon
 * as it runs.
 */
#include "app/demo/PacksDemo.h"

#include "platform/data/Crc32.h"
#include "platform/data/Ustar.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ClientHarness.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;

using PacksDemoTest = ClientHarness;

TEST_F(PacksDemoTest, ShowsTheProgressThenARowOfPicturesPerPack) {
    auto& http = Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
    Json data = Json::array();
    const std::tuple<const char*, const char*, std::vector<const char*>> packs[] = {
        {"1", "smiles", {"smile_a", "smile_b"}}, {"2", "virtual_gifts", {"gift_a"}}};
    for (const auto& [id, type, sprites] : packs) {
        std::vector<std::pair<std::string, Bytes>> files;
        for (const char* sprite : sprites)
            files.emplace_back("atlas/" + std::string(sprite) + ".png", SolidPng(8, 8));
        const Bytes bundle = WriteUstar(files).value();
        const std::string uri = "https://cdn.example/" + std::string(id);
        http.Route(uri, HttpResponse::Finished(200, bundle));
        // The checksum is taken over the very bytes that the route serves, so the bundle has to be
        // written before its entry.
        data.push_back(
            {{"id", id},
             {"codename", std::string(type) + "_pack"},
             {"type", type},
             {"platforms",
              Json::array(
                  {{{"name", "Android"}, {"uri", uri}, {"crc", std::to_string(Crc32(bundle))}, {"size", "4"}}})}});
    }
    http.Route("/api/dlc", HttpResponse::Finished(200, WriteJson(Json{{"data", data}})));

    Service<SceneManager>().LoadImmediate(PacksDemo::SceneName);
    Step();
    EXPECT_EQ(Find("Canvas/Status").GetComponent<Text>()->GetText(), "Pack 0/1   0 / 0 KB   0%");
    // The final text starts with "Content packs", which the prefix "Pack " does not match, so the
    // loop ends there. The 600 rounds bound a load that never finishes: it then fails at the next
    // check instead of hanging.
    for (int i = 0; i < 600 && Find("Canvas/Status").GetComponent<Text>()->GetText().starts_with("Pack "); ++i) {
        FinishBackgroundWork();
        Step();
    }
    EXPECT_EQ(Find("Canvas/Status").GetComponent<Text>()->GetText(), "Content packs: smiles and gifts");
    for (const char* sprite : {"smile_a", "smile_b", "gift_a"}) {
        const Image* image = Find(std::string("Canvas/Packs/") + sprite).GetComponent<Image>();
        ASSERT_TRUE(image) << sprite;
        ASSERT_TRUE(image->GetSprite()) << sprite;
        EXPECT_EQ(image->GetSprite()->Name, sprite);
    }
    EXPECT_EQ(Find("Canvas/Packs/Pack smiles_pack").GetComponent<Text>()->GetText(), "smiles: smiles_pack");
}

} // namespace
} // namespace qv::test
