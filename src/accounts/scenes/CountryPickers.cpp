/*
 * Builds two country choosers out of the same flag atlas: a scrolling list beside the sign-in
 * panel and a grid that opens over the screen. Both builders read the flags through FlagSprites
 * into a SpriteDictionary of their own, build the widgets, and hand pointers to them to the
 * component that runs the chooser. In both, that component sits outside the part that is switched
 * off at the end, so it stays on while its list or grid is closed.
 */
#include "accounts/scenes/CountryPickers.h"

#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/welcome/ChooseCountry.h"
#include "accounts/welcome/ChooseCountyItem.h"
#include "accounts/welcome/PickFlag.h"
#include "accounts/welcome/PickFlagItem.h"
#include "core/art/GameArt.h"
#include "core/images/SpriteDictionary.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv::CountryPickers {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 ListSize{300, 430};
constexpr Vector2 ItemSize{250, 56};
constexpr Vector2 FlagCell{72, 52};
constexpr int GridColumns = 6;

SpriteDictionary& AddFlags(Parent parent) {
    return parent.Object.AddComponent<SpriteDictionary>(FlagSprites());
}

} // namespace

std::vector<SpritePtr> FlagSprites() {
    std::vector<SpritePtr> flags;
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Flags);
    // Without the atlas the result is an empty list, and both choosers are still built.
    if (!atlas)
        return flags;
    // A name with no sprite behind it is skipped, so the list holds no null entries and can be
    // shorter than the list of names.
    for (const std::string& name : atlas->Names())
        if (SpritePtr flag = atlas->GetSprite(name))
            flags.push_back(std::move(flag));
    return flags;
}

ChooseCountry& AddChooseCountry(AuthScreenAnimator& animator, Image* countryImage) {
    Image& panel = AddPanel(animator, "Choose Country", At({100, 0}, ListSize), Theme::Raised);
    AddLabel(panel, "Title", At({0, 180}, {260, 50}), Term("Scenes/Authorization/Country"), TitleStyle());
    ScrollView& scroll = AddScrollView(panel, "List", At({0, -25}, {280, 360}), 6);
    // On an object that is on from the start, so that the chosen flag shows before the list first opens.
    auto& choose = animator.GetGameObject().AddComponent<ChooseCountry>();
    choose.ListRoot = scroll.Content;
    choose.FlagsDictionary = AddFlags(animator);
    choose.LoginScreenAnimator = animator;
    choose.CountryImage = countryImage;

    // One row serves as the pattern for the list. It is switched off below so that it does not
    // show as a row itself.
    Button& item = AddButton(panel, "Item Template", Sized(ItemSize.x, ItemSize.y), "", Theme::Secondary);
    AddImage(item, "Image", At(Align::Left, {44, 0}, {60, 40}));
    // The code to the right of the flag.
    item.GetGameObject().Find("Label")->GetRectTransform()->AnchoredPosition.x += 40;
    auto& country = item.GetGameObject().AddComponent<ChooseCountyItem>();
    item.Clicked.Wire(&country, &ChooseCountyItem::SetCountry);
    item.GetGameObject().SetActive(false);
    choose.ItemTemplate = item.GetGameObject();

    // Runs only after the list root, the flags and the template are set, and while the panel is
    // still on.
    choose.SetButtons();
    panel.GetGameObject().SetActive(false);
    animator.ChooseCountry = panel.GetGameObject().GetRectTransform();
    return choose;
}

PickFlag& AddPickFlag(Parent parent, std::string name, int items) {
    GameObject& root = AddBox(parent, std::move(name));
    auto& pick = root.AddComponent<PickFlag>();
    pick.FlagsDictionary = AddFlags(root);
    GameObject& content = AddBackdrop(root, "Content").GetGameObject();
    // Rounds up, so a part-filled last row still gets its height: 20 items give (20 + 5) / 6 = 4
    // rows, 18 give 3, and 0 give 0.
    const int rows = (items + GridColumns - 1) / GridColumns;
    // The 12 is the gap between cells. For 4 rows the panel is 6 * 84 + 40 = 544 wide and 4 * 64 +
    // 140 = 396 high, the extra height making room for the title.
    Image& panel =
        AddPanel(content, "Panel", At({}, {GridColumns * (FlagCell.x + 12) + 40, rows * (FlagCell.y + 12) + 140}));
    AddLabel(panel, "Title", At(Align::Top, {0, -36}, {500, 50}), Term("Scenes/Authorization/Country"), TitleStyle());
    auto& grid = AddGrid(panel, "Grid", At({0, -36}, {GridColumns * (FlagCell.x + 12), rows * (FlagCell.y + 12)}),
                         FlagCell, {12, 12});
    for (int i = 0; i < items; ++i) {
        Button& cell = AddIconButton(grid, "Flag " + std::to_string(i), Sized(FlagCell.x, FlagCell.y),
                                     WidgetSprites::Button, Theme::Sunken);
        auto& item = cell.GetGameObject().AddComponent<PickFlagItem>();
        item.Flag = AddImage(cell, "Flag", Fill(Insets::All(6)));
        item.PickFlag = pick;
        cell.Clicked.Wire(&item, &PickFlagItem::PickCountryCode);
    }
    pick.Content = content;
    pick.ListRoot = grid.GetGameObject().GetRectTransform();
    // Only the content closes; the root with PickFlag on it stays on.
    content.SetActive(false);
    return pick;
}

} // namespace qv::CountryPickers
