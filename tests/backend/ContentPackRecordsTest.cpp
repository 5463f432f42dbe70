/*
 * Checks how content pack records are read from JSON and how the smiles and gifts managers find
 * sprites in their packs. The first tests feed JSON text to the records and compare the parsed
 * members. The later ones build packs by hand around small in-memory bundles, hand them to Init,
 * and then ask by pack id, codename or sprite name. Pictures differ in side length, so the width
 * of a returned sprite tells which pack it came from.
 */
#include "backend/packs/DlcAtlases.h"
#include "core/records/DlcPacksList.h"
#include "platform/data/Ustar.h"
#include "support/Harness.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;

using ContentPackRecordsTest = Harness;

DlcPack PackOf(std::string_view json) {
    return DlcPack(JsonNode::Parse(json));
}

TEST_F(ContentPackRecordsTest, APackTakesItsLastAndroidPlatform) {
    // Two entries are named exactly Android and the later one wins, so u2 is taken and not u1. The
    // lower-case android entry stands after both and is still passed over: the name match is
    // case-sensitive. The crc is the largest value that 32 bits hold.
    const DlcPack pack = PackOf(R"({"id":"4","codename":"c","icon":"i","priority":3,"type":"smiles","hidden":true,
        "platforms":[{"name":"Android","version":"1","uri":"u1","crc":"10","size":"5"},
                     {"name":"IPhonePlayer","version":"9","uri":"ios"},
                     {"name":"Android","version":"2","uri":"u2","crc":"4294967295","size":"250"},
                     {"name":"android","version":"3","uri":"lower"}]})");
    EXPECT_EQ(pack.Id, "4");
    EXPECT_EQ(pack.Codename, "c");
    EXPECT_EQ(pack.Icon, "i");
    EXPECT_EQ(pack.Priority, 3);
    EXPECT_EQ(pack.Type, "smiles");
    EXPECT_TRUE(pack.Hidden);
    EXPECT_FALSE(pack.Deleted);
    ASSERT_EQ(pack.Platforms.size(), 4u);
    ASSERT_TRUE(pack.CurrentPlatform);
    EXPECT_EQ(pack.CurrentPlatform->Uri, "u2");
    EXPECT_EQ(pack.CurrentPlatform->Version, 2u);
    EXPECT_EQ(pack.CurrentPlatform->Crc, 4294967295u);
    EXPECT_EQ(pack.CurrentPlatform->Size, 250u);

    EXPECT_FALSE(PackOf(R"({"platforms":[{"name":"IPhonePlayer"}]})").CurrentPlatform);
    EXPECT_FALSE(PackOf("{}").CurrentPlatform);
}

TEST_F(ContentPackRecordsTest, NumbersThatAreNotUnsignedDecimalsReadAsZero) {
    // A number counts whether quoted or bare, but one stray character makes the whole of it zero:
    // x1, 1x, a minus sign or a leading blank. 4294967296 is one more than 32 bits hold and reads
    // as zero too, not as the largest value.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {R"("12")", 12}, {"12", 12},   {R"("x1")", 0},         {R"("1x")", 0},  {R"("-1")", 0},
        {R"("")", 0},    {"null", 0},  {R"("4294967296")", 0}, {R"(" 7")", 0},
    };
    for (const auto& [value, expected] : cases) {
        // The value is pasted in as raw JSON, so its own quotes decide whether the reader meets a
        // string or a number.
        const std::string json = std::string(R"({"name":"Android","version":)") + value + R"(,"crc":)" + value +
                                 R"(,"size":)" + value + "}";
        const DlcPackPlatform platform(JsonNode::Parse(json));
        EXPECT_EQ(platform.Version, expected) << value;
        EXPECT_EQ(platform.Crc, expected) << value;
        EXPECT_EQ(platform.Size, expected) << value;
    }
}

TEST_F(ContentPackRecordsTest, TheListKeepsItsVeryText) {
    const std::string text = R"({"data":[{"id":"1","unknown":[1,2]},{"id":"2"}], "extra" : true })";
    const DlcPacksList list(text);
    ASSERT_EQ(list.List.size(), 2u);
    EXPECT_EQ(list.List[1].Id, "2");
    // The blanks around the colon and the unknown members come back untouched, so the text is kept
    // and not written anew from the records.
    EXPECT_EQ(list.ToString(), text);
    EXPECT_TRUE(DlcPacksList("{}").List.empty());
}

// A bundle whose atlas holds square pictures of the given sides, by name.
AssetBundlePtr Bundle(const std::vector<std::pair<std::string, int>>& pictures) {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const auto& [name, side] : pictures)
        files.emplace_back("atlas/" + name + ".png", SolidPng(side, side));
    return AssetBundle::Read(WriteUstar(files).value()).Bundle;
}

DlcPack Pack(std::string id, std::string codename, AssetBundlePtr bundle, bool hidden = false) {
    DlcPack pack;
    pack.Id = std::move(id);
    pack.Codename = std::move(codename);
    pack.Hidden = hidden;
    pack.AssetBundle = std::move(bundle);
    return pack;
}

int SideOf(const SpritePtr& sprite) {
    return sprite ? sprite->Source->Width : 0;
}

TEST_F(ContentPackRecordsTest, ASpriteComesFromItsPackFirstThenFromTheEarliest) {
    DlcSmilesManager smiles;
    smiles.Init({Pack("1", "a", Bundle({{"shared", 10}, {"only_a", 11}})),
                 Pack("2", "b", Bundle({{"shared", 20}, {"only_b", 21}}), true)});
    // An id that names no pack, such as 3 or the empty one, falls to the search through the packs
    // in order, so shared gives 10 from pack 1. Pack 1 lacks only_b, so the search goes on to pack
    // 2 and finds 21 although that pack is hidden.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"2", "shared", 20}, {"1", "shared", 10}, {"3", "shared", 10},  {"", "shared", 10},
        {"1", "only_b", 21}, {"2", "only_a", 11}, {"1", "missing", 0},
    };
    for (const auto& [pack, name, side] : cases)
        EXPECT_EQ(SideOf(smiles.GetSprite(pack, name)), side) << pack << " " << name;
    EXPECT_EQ(SideOf(smiles.GetSprite("only_b")), 21);
    EXPECT_EQ(smiles.GetAtlas("b"), smiles.GetPacks()[1].AssetBundle->LoadSpriteAtlas("atlas"));
    EXPECT_FALSE(smiles.GetAtlas("c"));
}

TEST_F(ContentPackRecordsTest, OnlyAPackThatIsShownAndNotDeletedIsAvailable) {
    DlcGiftsManager gifts;
    DlcPack deleted = Pack("3", "c", Bundle({{"x", 4}}));
    deleted.Deleted = true;
    gifts.Init({Pack("1", "a", Bundle({{"x", 4}})), Pack("2", "b", Bundle({{"hidden_one", 5}}), true), deleted,
                Pack("1", "later", nullptr)});
    EXPECT_TRUE(gifts.CheckDlcPack("1"));
    EXPECT_FALSE(gifts.CheckDlcPack("2"));
    EXPECT_EQ(SideOf(gifts.GetSprite("2", "hidden_one")), 5); // Hidden, but still found.
    EXPECT_FALSE(gifts.CheckDlcPack("3"));
    EXPECT_FALSE(gifts.CheckDlcPack("9"));
    EXPECT_FALSE(gifts.CheckDlcPack(""));
    ASSERT_TRUE(gifts.GetDlcPackById("1"));
    EXPECT_EQ(gifts.GetDlcPackById("1")->Codename, "a"); // The first of that id.
    EXPECT_EQ(gifts.GetPacks().size(), 4u);
}

TEST_F(ContentPackRecordsTest, OfTwoPacksWithOneCodenameTheFirstIsKept) {
    DlcSmilesManager smiles;
    // The second pack's bundle is left out whole: asking pack 2 for s falls back to pack 1's
    // picture of side 6, and t is found nowhere. The third pack is still searched after the clash
    // before it.
    smiles.Init({Pack("1", "same", Bundle({{"s", 6}})), Pack("2", "same", Bundle({{"s", 7}, {"t", 8}})),
                 Pack("3", "other", Bundle({{"u", 9}}))});
    EXPECT_EQ(SideOf(smiles.GetSprite("2", "s")), 6);
    EXPECT_FALSE(smiles.GetSprite("t"));
    EXPECT_EQ(SideOf(smiles.GetSprite("u")), 9);
    EXPECT_EQ(Logs.Count("two packs are named same"), 1);
}

TEST_F(ContentPackRecordsTest, APackWithoutABundleHasNoAtlas) {
    DlcSmilesManager smiles;
    smiles.Init({Pack("1", "none", nullptr), Pack("2", "some", Bundle({{"s", 3}}))});
    EXPECT_FALSE(smiles.GetAtlas("none"));
    // Pack 1 has no atlas to look in, so the request goes on to pack 2.
    EXPECT_EQ(SideOf(smiles.GetSprite("1", "s")), 3);
}

} // namespace
} // namespace qv::test
