#include "platform/ui/layout/Layouts.h"

#include "support/CanvasHarness.h"
#include <functional>

namespace qv::test {
namespace {

using namespace platform;
using LayoutTest = CanvasHarness;

// With y counted down from the parent's top, as layouts count.
Rect Within(const Component& child) {
    const RectTransform& rect = *child.GetRectTransform();
    const Rect parent = child.GetGameObject().Parent()->GetRectTransform()->LocalRect();
    const Rect own = rect.LocalToParent().MapBounds(rect.LocalRect());
    return {own.x - parent.x, parent.Max().y - own.Max().y, own.width, own.height};
}

TEST_F(LayoutTest, ARowAlignsTheChildrenThatTakePart) {
    auto& row = ui::AddRow(Root, "Row", ui::Sized(300, 100), 10);
    row.Padding = {.Left = 20, .Top = 10};
    auto& first = ui::Add<Image>(row, "First", ui::At(Align::TopRight, {}, {50, 30}));
    ui::AddBox(row, "Off", ui::Sized(500, 500)).SetActive(false);
    auto& ignored = ui::Add<LayoutElement>(row, "Ignored");
    ignored.IgnoreLayout = true;
    auto& second = ui::Add<Image>(row, "Second", ui::Sized(100, 50));
    Step();
    EXPECT_THAT(Within(first), IsRect(80, 40, 50, 30));
    EXPECT_THAT(Within(second), IsRect(140, 30, 100, 50));
    EXPECT_THAT(Within(ignored), IsRect(0, 0, 300, 100));

    row.ChildAlignment = Align::BottomRight;
    Step();
    EXPECT_THAT(Within(second), IsRect(200, 50, 100, 50));
}

TEST_F(LayoutTest, RoomGoesToLeastThenPreferredThenFlexibleSizes) {
    auto& row = ui::AddRow(Root, "Row", ui::Sized(0, 100));
    row.ControlWidth = true;
    auto& fixed = ui::Add<LayoutElement>(row, "Fixed");
    fixed.MinSize.x = 20;
    fixed.PreferredSize.x = 100;
    auto& flexible = ui::Add<LayoutElement>(row, "Flexible");
    flexible.MinSize.x = 40;
    flexible.PreferredSize.x = 60;
    flexible.FlexibleSize.x = 1;

    const float cases[][3] = {{30, 20, 40}, {110, 60, 50}, {160, 100, 60}, {500, 100, 400}};
    for (const auto& [room, fixedWidth, flexibleWidth] : cases) {
        row.GetRectTransform()->SetWidth(room);
        Step();
        EXPECT_FLOAT_EQ(Within(fixed).width, fixedWidth) << room;
        EXPECT_FLOAT_EQ(Within(flexible).width, flexibleWidth) << room;
        EXPECT_FLOAT_EQ(Within(flexible).x, Within(fixed).Max().x) << room;
    }
}

TEST_F(LayoutTest, OneRebuildSettlesNestedGroupsEvenWhileSwitchedOff) {
    auto& column = ui::AddColumn(Root, "Column", ui::Sized(110, 0), 4);
    column.Padding = Insets::All(5);
    ui::FitContent(column, Axis::Vertical);
    Text& wrapped = ui::AddLabel(column, "Wrapped", ui::Sized(999, 0), "one two three four five", {.Size = 20});
    ui::FitContent(wrapped, Axis::Vertical);
    auto& inner = ui::AddColumn(column, "Inner", ui::Sized(0, 0));
    inner.ControlHeight = true;
    ui::FitContent(inner, Axis::Vertical);
    ui::Add<LayoutElement>(inner, "Gap").MinSize.y = 7;
    Text& last = ui::AddLabel(inner, "Last", ui::Fill(), "six seven eight", {.Size = 20});

    column.GetGameObject().SetActive(false);
    Layouts::Rebuild(column.GetGameObject());
    EXPECT_THAT(Within(wrapped), IsRect(5, 5, 100, 60));
    EXPECT_THAT(Within(inner), IsRect(5, 69, 100, 47));
    EXPECT_THAT(Within(last), IsRect(0, 7, 100, 40));
    EXPECT_THAT(column.GetRectTransform()->Size(), IsAt(110, 121));
}

TEST_F(LayoutTest, AGridFillsRowsAndAsksForTheirHeight) {
    auto& grid = ui::AddGrid(Root, "Grid", ui::Sized(0, 0), {100, 50}, {10, 5});
    ui::FitContent(grid, Axis::Vertical);
    for (int i = 0; i < 4; ++i)
        ui::AddBox(grid, "Cell");
    const auto& fifth = ui::Add<Image>(grid, "Fifth");

    const struct {
        float Width;
        int Columns;
        Vector2 Fifth;
        float Height;
    } cases[] = {{320, 0, {110, 55}, 105}, {310, 0, {50, 110}, 160}, {60, 0, {-20, 220}, 270}, {430, 4, {0, 55}, 105}};
    for (const auto& [width, columns, corner, height] : cases) {
        grid.GetRectTransform()->SetWidth(width);
        grid.Columns = columns;
        Step();
        EXPECT_THAT(Within(fifth), IsRect(corner.x, corner.y, 100, 50)) << width;
        EXPECT_FLOAT_EQ(grid.GetRectTransform()->Size().y, height) << width;
    }
}

// The rectangles under `root`, as numbers that a comparison can show.
std::vector<float> Pose(const GameObject& root) {
    std::vector<float> numbers;
    for (const RectTransform* rect : root.GetComponentsInChildren<RectTransform>(true))
        for (const Vector2 each : {rect->Size(), rect->AnchoredPosition, rect->AnchorMin, rect->AnchorMax})
            numbers.insert(numbers.end(), {each.x, each.y});
    return numbers;
}

// Whatever a layout reads may change between two frames or during one; the next `Layout` phase shows it, as a full
// rebuild would.
TEST_F(LayoutTest, AnyChangeShowsInTheNextLayoutPhase) {
    struct Scene {
        VerticalLayoutGroup* Column;
        Text* Label;
        HorizontalLayoutGroup* Row;
        LayoutElement* Gap;
        Image* Picture;
        RectTransform* Inner; // Between a group and a fitter that is no member of it.
    };
    const auto picture = Sprite::FromTexture(std::make_shared<Texture>(Texture{"Wide", 64, 32}));
    const struct {
        const char* Name;
        std::function<void(Scene&)> Change;
    } cases[] = {
        {"text",
         [](Scene& scene) { scene.Label->SetText("one two three four five six seven eight nine ten eleven twelve"); }},
        {"font size", [](Scene& scene) { scene.Label->FontSize = 30; }},
        {"wrapping", [](Scene& scene) { scene.Label->Wrap = false; }},
        {"the group's width", [](Scene& scene) { scene.Column->GetRectTransform()->SetWidth(90); }},
        {"spacing", [](Scene& scene) { scene.Column->Spacing = 25; }},
        {"padding", [](Scene& scene) { scene.Row->Padding.Left = 15; }},
        {"a control flag", [](Scene& scene) { scene.Row->ControlHeight = true; }},
        {"an expand flag", [](Scene& scene) { scene.Row->ExpandWidth = true; }},
        {"a least size",
         [](Scene& scene) {
             scene.Gap->MinSize = {70, 45};
         }},
        {"a switched off element", [](Scene& scene) { scene.Gap->SetEnabled(false); }},
        {"an ignored child", [](Scene& scene) { scene.Gap->IgnoreLayout = true; }},
        {"a sprite", [&](Scene& scene) { scene.Picture->SetSprite(picture); }},
        {"a new child",
         [](Scene& scene) { ui::AddLabel(*scene.Column, "New", ui::Sized(0, 0), "more", {.Size = 20}); }},
        {"a child switched off", [](Scene& scene) { scene.Label->GetGameObject().SetActive(false); }},
        {"a child destroyed", [](Scene& scene) { scene.Label->GetGameObject().DestroyImmediate(); }},
        {"a child moved", [](Scene& scene) { scene.Row->GetGameObject().SetAsFirstSibling(); }},
        {"a child's size", [](Scene& scene) { scene.Picture->GetRectTransform()->SizeDelta.y = 70; }},
        {"a size further up", [](Scene& scene) { scene.Inner->SizeDelta.x = -120; }},
        {"a group switched off", [](Scene& scene) { scene.Row->SetEnabled(false); }},
        {"a fitter's mode",
         [](Scene& scene) { scene.Column->GetComponent<ContentSizeFitter>()->Vertical = FitMode::Min; }},
    };
    for (const auto& [name, change] : cases) {
        Scene scene;
        scene.Column = &ui::AddColumn(Root, "Column", ui::Sized(200, 0), 4);
        scene.Column->ControlWidth = scene.Column->ControlHeight = true;
        ui::FitContent(*scene.Column, Axis::Vertical);
        scene.Label =
            &ui::AddLabel(*scene.Column, "Label", ui::Sized(0, 0), "one two three four five six seven", {.Size = 20});
        scene.Row = &ui::AddRow(*scene.Column, "Row", ui::Sized(0, 0), 5);
        scene.Row->ControlWidth = true;
        scene.Gap = &ui::Add<LayoutElement>(*scene.Row, "Gap");
        scene.Gap->MinSize = {40, 10};
        scene.Picture = &ui::Add<Image>(*scene.Row, "Picture", ui::Sized(20, 20));
        GameObject& box = ui::AddBox(*scene.Column, "Box", ui::Sized(0, 0));
        scene.Inner = ui::AddBox(box, "Inner", ui::Fill()).GetRectTransform();
        Text& note = ui::AddLabel(*scene.Inner, "Note", ui::Fill(), "eight nine ten eleven", {.Size = 20});
        ui::FitContent(note, Axis::Vertical);
        GameObject& column = scene.Column->GetGameObject();
        Step();
        Step();
        const auto before = Pose(column);

        change(scene);
        Step();
        const auto after = Pose(column);
        EXPECT_NE(after, before) << name << " made no difference";
        Layouts::Rebuild(column);
        EXPECT_EQ(Pose(column), after) << name << " was not laid out";
        column.DestroyImmediate();
    }
}

} // namespace
} // namespace qv::test
