/*
 * Checks where a sprite comes from when it is asked for by name: a picture file, a drawing added
 * to an atlas, a family of drawings that share a prefix, or a placeholder. The fixture points the
 * resources at an empty temporary folder, so the files in play are those a test writes. An atlas
 * and `Find` answer null for an unknown name, while `GetSprite` falls back on the placeholder.
 */
#include "platform/sprites/SpriteLibrary.h"

#include "platform/data/Files.h"
#include "platform/data/Resources.h"
#include "platform/data/TempFolder.h"
#include "platform/sprites/WidgetSprites.h"
#include "support/Harness.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;

class SpriteLibraryTest : public Harness {
protected:
    // The assets are a subfolder, which leaves room for files that lie outside them. The folder
    // member already exists when this body runs.
    SpriteLibraryTest() { Engine::Current().Install<Resources>(std::make_unique<Resources>(_folder / "assets")); }

    void Write(const std::string& file, const std::string& bytes) { ASSERT_TRUE(WriteFile(_folder / file, bytes)); }
    static SpriteLibrary& Library() { return Service<SpriteLibrary>(); }

private:
    TempFolder _folder;
};

TEST_F(SpriteLibraryTest, AnUnknownNameIsNoneInAnAtlasAndAPlaceholderInTheLibrary) {
    EXPECT_EQ(Library().GetAtlas("nothing"), nullptr);
    EXPECT_EQ(Library().GetAtlas(WidgetSprites::Atlas)->GetSprite("logo"), nullptr);

    const SpritePtr placeholder = GetSprite("logo");
    EXPECT_EQ(placeholder->Name, "logo");
    EXPECT_NE(placeholder->Source->Painted(), GetSprite("menu")->Source->Painted());
    EXPECT_EQ(Library().Find("logo"), nullptr);

    // The placeholder handed out earlier must not stick to the name: once a drawing is added, it
    // is found.
    Library().EditAtlas("late").Add("logo", {{7, 5}, [](Painter&) {}});
    EXPECT_EQ(GetSprite("logo")->Region.width, 7);
}

TEST_F(SpriteLibraryTest, DrawsASpriteOnceAndOnlyWhenItsPixelsAreAskedFor) {
    int drawn = 0;
    SpriteAtlas& atlas = Library().EditAtlas("skins");
    atlas.AddFamily("skin_", [&](std::string_view) { return Drawing{{4, 4}, [&](Painter&) { ++drawn; }}; });
    atlas.Add("skin_plain", {{9, 9}, [&](Painter&) { ++drawn; }});
    // Registering draws nothing, and neither does asking for a sprite or its size. Painting waits
    // for the first `Painted`, and the second call reuses the result.
    EXPECT_EQ(drawn, 0);

    const SpritePtr skin = GetSprite("skin_new");
    EXPECT_EQ(atlas.GetSprite("skin_new"), skin);
    EXPECT_EQ(std::tuple(skin->Source->Width, skin->Source->Height, drawn), std::tuple(4, 4, 0));
    // Four bytes for each of the 4 by 4 pixels.
    EXPECT_EQ(skin->Source->Painted().size(), 4 * 4 * 4);
    skin->Source->Painted();
    EXPECT_EQ(drawn, 1);
    // The name also fits the family, which would give 4. The drawing added under the exact name
    // wins.
    EXPECT_EQ(atlas.GetSprite("skin_plain")->Region.width, 9);
    EXPECT_EQ(drawn, 1);
    // The prefix must stand at the start of the name.
    EXPECT_EQ(atlas.GetSprite("a skin_"), nullptr);
}

TEST_F(SpriteLibraryTest, AFamilyForAnyNameAnswersOnlyItsOwnAtlas) {
    SpriteAtlas& icons = Library().EditAtlas("any icons");
    icons.AddFamily("", [](std::string_view) { return Drawing{{5, 5}, [](Painter&) {}}; });
    Library().EditAtlas("skins").Add("skin_plain", {{9, 9}, [](Painter&) {}});

    // Asked directly, the atlas answers with its family. The library's search passes over that
    // family, or the next sprite would be 5 wide instead of 9.
    EXPECT_EQ(icons.GetSprite("first_win")->Region.width, 5);
    EXPECT_EQ(GetSprite("skin_plain")->Region.width, 9);
    EXPECT_EQ(GetSprite(WidgetSprites::Panel), Library().GetAtlas(WidgetSprites::Atlas)->GetSprite(WidgetSprites::Panel));
    // Not found in any atlas, so the placeholder, which is 96 wide.
    EXPECT_EQ(GetSprite("table_unknown")->Region.width, 96);
}

TEST_F(SpriteLibraryTest, FilesStandBeforeDrawingsUnlessDamagedOrOutsideTheAssets) {
    const std::string png = ToText(SolidPng(77, 60));
    Write("assets/Sprites/widgets/panel.png", png);
    // Cut short, so the file exists but can't be decoded. The drawn knob is used and the fault
    // logged.
    Write("assets/Sprites/widgets/knob.png", png.substr(0, 40));
    Write("assets/Bots/one.png", png);
    Write("private.png", png);

    EXPECT_EQ(GetSprite(WidgetSprites::Panel)->Region.width, 77);
    // The file replaces the picture, but the panel still has a border.
    EXPECT_GT(GetSprite(WidgetSprites::Panel)->Border.Left, 0);
    EXPECT_EQ(GetSprite("Bots/one")->Region.width, 77);
    EXPECT_EQ(GetSprite("Bots/one")->Name, "Bots/one");
    EXPECT_NE(Library().Find(WidgetSprites::Knob), nullptr);
    EXPECT_TRUE(Logs.Contains("'Sprites/widgets/knob' is not a picture"));
    // This path leads to the picture written beside the assets, so null means it was refused, not
    // that it was absent.
    EXPECT_EQ(Library().Find("../private"), nullptr);
}

} // namespace
} // namespace qv::test
