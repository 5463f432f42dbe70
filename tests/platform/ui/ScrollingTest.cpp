#include "platform/input/Input.h"
#include "platform/ui/ScreenSpace.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// Ten buttons of 100 in a viewport of 200.
struct ScrollViewTest : CanvasHarness {
    ScrollViewTest() {
        for (int i = 0; i < 10; ++i)
            ui::AddButton(*View.Content, "Row", ui::Sized(0, 100), "Row").Clicked.Subscribe([this] { ++Clicks; });
    }

    ScrollView& View = ui::AddScrollView(Root, "View", ui::Sized(300, 200));
    int Clicks = 0;
};

TEST_F(ScrollViewTest, NormalisedPositionRunsFromOneAtTheTopToZero) {
    int changes = 0;
    View.Scrolled.Subscribe([&] { ++changes; });
    View.SetVerticalNormalizedPosition(0.25f); // Before any frame has laid the rows out.
    EXPECT_FLOAT_EQ(View.Offset().y, 600);
    View.SetVerticalNormalizedPosition(-3);
    Step(3);
    EXPECT_FLOAT_EQ(View.VerticalNormalizedPosition(), 0);
    EXPECT_EQ(changes, 2);

    for (int i = 1; i < 10; ++i)
        View.Content->GetGameObject().GetChild(i)->SetActive(false);
    Step(2);
    EXPECT_FLOAT_EQ(View.Offset().y, 0);
    EXPECT_FLOAT_EQ(View.VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, DragAndWheelScrollWithoutClicking) {
    View.Inertia = false;
    Drag(View.GetGameObject(), {60, 100});
    Advance(1);
    EXPECT_THAT(View.Offset(), IsAt(0, 50));
    EXPECT_EQ(Clicks, 0);

    Service<Input>().FeedWheel({0, -2});
    Step();
    EXPECT_THAT(View.Offset(), IsAt(0, 170));
    Drag(View.GetGameObject(), {0, -900});
    EXPECT_THAT(View.Offset(), IsAt(0, 0));
}

TEST_F(ScrollViewTest, AFlingRunsOnUntilItIsCaught) {
    Drag(View.GetGameObject(), {0, 100});
    Advance(0.2);
    const float caught = View.Offset().y;
    EXPECT_GT(caught, 80);
    PointerDown(Pixel(0, 0));
    Advance(0.5);
    EXPECT_FLOAT_EQ(View.Offset().y, caught);
}

struct RowView : CellView {
    int FirstItem = -1;
    int Refreshes = 0;
    void RefreshCellView() override { ++Refreshes; }
};

// Items in rows of eight.
struct Rows : Component, ListDataSource {
    Ref<RowView> Template;
    int Items = 0;
    int Fills = 0;
    int NextPage = 0; // Items that arrive when the last row is shown.

    int GetNumberOfCells(VirtualList&) override { return (Items + 7) / 8; }
    float GetCellViewSize(VirtualList&, int) override { return 56; }
    CellView& GetCellView(VirtualList& list, int dataIndex, int) override {
        EXPECT_LT(dataIndex * 8, Items);
        RowView& row = list.GetCellView(*Template);
        row.FirstItem = dataIndex * 8;
        ++Fills;
        if (NextPage > 0 && dataIndex == GetNumberOfCells(list) - 1) {
            Items += std::exchange(NextPage, 0);
            list.ReloadData(list.NormalizedScrollPosition());
        }
        return row;
    }
};

struct VirtualListTest : CanvasHarness {
    // Rows are 60 apart.
    VirtualList& MakeList(float length, int items, Axis direction = Axis::Vertical) {
        auto& list = ui::AddList(Root, "List", ui::Sized(length, length), 4, direction);
        auto& rows = list.GetGameObject().AddComponent<Rows>();
        rows.Template = ui::AddCellTemplate<RowView>(list);
        rows.Items = items;
        list.SetDataSource(&rows);
        return list;
    }

    static std::vector<int> FirstItems(const VirtualList& list) {
        std::vector<int> items;
        for (const RowView* row : list.Content->GetGameObject().GetComponentsInChildren<RowView>())
            items.push_back(row->FirstItem);
        return items;
    }
};

TEST_F(VirtualListTest, SeventeenItemsMakeThreeRowsFromRecycledCells) {
    VirtualList& list = MakeList(100, 17);
    Step();
    EXPECT_EQ(list.NumberOfCells(), 3);
    EXPECT_THAT(FirstItems(list), ElementsAre(0, 8));
    const CellView* top = list.ActiveCells().front();

    Drag(list.GetGameObject(), {0, 400}, 1);
    Step(5);
    EXPECT_THAT(FirstItems(list), ElementsAre(8, 16));
    EXPECT_EQ(list.ActiveCells().back(), top);
    EXPECT_THAT(ScreenSpace::Bounds(*top->GetRectTransform()), IsRect(900, 400, 200, 112));
    EXPECT_EQ(list.Content->GetGameObject().ChildCount(), 2);
    EXPECT_EQ(list.GetComponent<Rows>()->Fills, 3);
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 1);

    list.SetScrollPosition(0);
    EXPECT_THAT(FirstItems(list), ElementsAre(0, 8));
}

TEST_F(VirtualListTest, JumpsCountSpacingAndClamp) {
    const struct {
        int Rows, Index;
        float ScrollerOffset, CellOffset;
        bool UseSpacing;
        float Position;
    } cases[] = {
        {20, 10, 0, 0, true, 600},  {20, 10, 0, -2.8f, true, 432}, {20, 10, 0.5f, 0.5f, false, 478},
        {20, 2, 0, -2.8f, true, 0}, {20, 19, 0, -2.8f, true, 896}, {20, 99, 0, 0, true, 896},
        {3, 2, 0, 0, true, 0},      {0, -1, 0, -2.8f, true, 0},
    };
    for (const Axis direction : {Axis::Vertical, Axis::Horizontal}) {
        for (const auto& [rows, index, scrollerOffset, cellOffset, useSpacing, position] : cases) {
            VirtualList& list = MakeList(300, rows * 8, direction);
            list.JumpToDataIndex(index, scrollerOffset, cellOffset, useSpacing);
            Step();
            EXPECT_NEAR(list.ScrollPosition(), position, 0.01) << rows << " rows, to " << index;
            EXPECT_NEAR(list.NormalizedScrollPosition(), position / 896, 1e-4);
        }
    }
}

TEST_F(VirtualListTest, ReloadsRefreshesAndClears) {
    VirtualList& list = MakeList(100, 160);
    Rows& rows = *list.GetComponent<Rows>();
    list.JumpToDataIndex(10);
    rows.Fills = 0;
    list.RefreshActiveCellViews();
    EXPECT_EQ(static_cast<RowView*>(list.ActiveCells().front())->Refreshes, 1);
    list.ReloadData(list.NormalizedScrollPosition());
    EXPECT_THAT(FirstItems(list), ElementsAre(80, 88));
    EXPECT_EQ(rows.Fills, 2);

    rows.Items = 8; // Without a reload: the rows that are gone must not be asked for.
    list.SetScrollPosition(300);
    list.ReloadData();
    EXPECT_THAT(FirstItems(list), ElementsAre(0));

    list.ClearAll();
    Step();
    EXPECT_EQ(list.Content->GetGameObject().ChildCount(), 0);
}

TEST_F(VirtualListTest, AReloadAskedForByACellKeepsItsPosition) {
    VirtualList& list = MakeList(100, 160);
    list.GetComponent<Rows>()->NextPage = 8;
    list.JumpToDataIndex(19);
    Step();
    EXPECT_THAT(FirstItems(list), ElementsAre(152, 160));
}

TEST_F(VirtualListTest, ACloneScrollsItsOwnCells) {
    VirtualList& list = MakeList(100, 160);
    Step();
    auto& clone = *list.GetGameObject().Clone(&Root.GetGameObject()).GetComponent<VirtualList>();
    clone.JumpToDataIndex(5);
    EXPECT_THAT(FirstItems(clone), ElementsAre(40, 48));
    EXPECT_EQ(clone.Content->GetGameObject().ChildCount(), 2);
    EXPECT_THAT(FirstItems(list), ElementsAre(0, 8));
    EXPECT_EQ(list.GetComponent<Rows>()->Fills, 2);
}

} // namespace
} // namespace qv::test
