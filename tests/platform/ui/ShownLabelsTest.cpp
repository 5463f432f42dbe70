#include "support/ShownLabels.h"

#include "platform/fonts/TypefaceMetrics.h"
#include "platform/ui/Localize.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;

// The walks over the scenes judge labels by what these find.
struct ShownLabelsTest : CanvasHarness {
    ShownLabelsTest() { TypefaceMetrics::Install(); }

    const ShownLabel& Shown(const std::string& name) {
        Step();
        _shown = ShownLabels();
        for (const ShownLabel& label : _shown)
            if (label.Path == "Canvas/" + name)
                return label;
        throw std::runtime_error(name + " is not shown");
    }

    bool IsShown(const std::string& name) {
        Step();
        return std::ranges::any_of(ShownLabels(),
                                   [&](const ShownLabel& label) { return label.Path == "Canvas/" + name; });
    }

private:
    std::vector<ShownLabel> _shown;
};

TEST_F(ShownLabelsTest, AnOverflowAndAWordBrokenAcrossLinesShow) {
    const struct {
        const char* Text;
        ui::LabelStyle Style;
        Vector2 Size;
        bool Overflows;
        bool Broken;
    } cases[] = {
        {"Копировать", {.Size = 28, .Shrink = true}, {200, 40}, false, false},
        {"Копировать", {.Size = 28, .Shrink = true}, {60, 40}, true, false},
        {"Сдаться", {.Size = 28}, {300, 20}, true, false},
        {"Игра окончена", {.Size = 28}, {300, 80}, false, false},
        {"Игра окончена", {.Size = 28}, {130, 120}, false, true},
        {"დიდების დარბაზი", {.Size = 28}, {150, 200}, false, false},
        {"მოთამაშეებისგან", {.Size = 28}, {100, 200}, false, true},
    };
    for (const auto& [text, style, size, overflows, broken] : cases) {
        Text& label = ui::AddLabel(Root, "Label", ui::Sized(size.x, size.y), text, style);
        const ShownLabel& shown = Shown("Label");
        EXPECT_EQ(shown.Overflow().x > 1 || shown.Overflow().y > 1, overflows) << text << " in " << size.x;
        EXPECT_EQ(!shown.BrokenWord().empty(), broken) << text << " in " << size.x << ": " << shown.BrokenWord();
        EXPECT_EQ(shown.Term, Localize::FixedText) << "given by the builder";
        label.GetGameObject().Destroy();
    }
}

TEST_F(ShownLabelsTest, OnlyWhatIsDrawnIsShownAndAControlBesideItMayCoverItsText) {
    Text& caption = ui::AddLabel(Root, "Caption", ui::At({0, 0}, {300, 40}), ui::Term("Popup/Common/OK"));
    Button& over = ui::AddButton(Root, "Over", ui::At({10, 0}, {120, 40}), "+");
    EXPECT_EQ(Shown("Caption").CoveredBy, "Canvas/Over");
    EXPECT_EQ(Shown("Caption").Term, "Popup/Common/OK");

    over.GetComponent<Image>()->SetColor(Color::Clear());
    EXPECT_EQ(Shown("Caption").CoveredBy, "") << "a clear hit area covers nothing";
    over.GetRectTransform()->AnchoredPosition = {300, 0};
    over.GetComponent<Image>()->SetColor(Color::White());
    EXPECT_EQ(Shown("Caption").CoveredBy, "");

    caption.SetColor(Color::Clear());
    EXPECT_FALSE(IsShown("Caption"));
    caption.SetColor(Color::White());
    caption.GetGameObject().SetActive(false);
    EXPECT_FALSE(IsShown("Caption"));
}

} // namespace
} // namespace qv::test
