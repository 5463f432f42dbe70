#include "core/text/FontTerms.h"
#include "core/text/widgets/FontLocHelper.h"
#include "core/text/widgets/ForceRefreshText.h"
#include "core/text/widgets/OpenHyperlink.h"
#include "core/text/widgets/SameTextSize.h"
#include "core/text/widgets/ScrollingTextManger.h"
#include "core/text/widgets/SendEmail.h"
#include "core/text/widgets/SubmitInputField.h"
#include "platform/native/fake/FakeSharing.h"
#include "platform/ui/Localize.h"
#include "platform/ui/builders/Controls.h"
#include "support/CanvasHarness.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class TextWidgetsTest : public CanvasHarness {
protected:
    // Every character is 10 units wide.
    Text& AddText(ui::Parent parent, const std::string& content, const std::string& font = {}) {
        return ui::AddLabel(parent, "Text", ui::At({0, 30}, {400, 40}), content, {.Size = 20, .Font = font});
    }
};

TEST_F(TextWidgetsTest, TheTickerLoopsWithItsCopyCloseBehindAndRestartsOnANewText) {
    Text& text = AddText(Root, "");
    GameObject& object = text.GetGameObject();
    auto& ticker = object.AddComponent<ScrollingTextManger>();
    ticker.TextComponent = text;
    ticker.TextSizer = object.AddComponent<TextSizer>();
    ticker.TextSizer->text = text;
    const RectTransform& rect = *text.GetRectTransform();

    ticker.SetText("fifteen letters");
    Step(6, 0.1);
    EXPECT_THAT(rect.AnchoredPosition, IsAt(-100, 30));
    Step(3, 0.1);
    EXPECT_THAT(rect.AnchoredPosition, IsAt(-10, 30));

    ASSERT_EQ(object.GetComponentsInChildren<Text>().size(), 2u);
    const GameObject& copy = *object.GetChild(0);
    EXPECT_EQ(copy.GetComponent<Text>()->GetText(), "fifteen letters");
    const Vector3 end = rect.WorldCorners()[3];
    EXPECT_THAT(copy.GetRectTransform()->WorldCorners()[0], IsAt(end.x, end.y));

    ticker.SetText("short");
    Step();
    EXPECT_THAT(rect.AnchoredPosition, IsAt(0, 30));
    EXPECT_EQ(copy.GetComponent<Text>()->GetText(), "short");
}

TEST_F(TextWidgetsTest, AForcedRefreshAddsOneLineBreakHoweverOftenItIsEnabled) {
    Text& text = AddText(Root, "Rules");
    auto& refresh = text.GetGameObject().AddComponent<ForceRefreshText>();
    refresh.Text = text;
    const auto reEnable = [&] {
        refresh.SetEnabled(false);
        refresh.SetEnabled(true);
        Advance(0.2);
        return text.GetText();
    };
    Advance(0.15);
    EXPECT_EQ(text.GetText(), "Rules");
    Advance(0.02);
    EXPECT_EQ(text.GetText(), "Rules\n");
    EXPECT_EQ(reEnable(), "Rules\n");
    text.SetText("Правила");
    EXPECT_EQ(reEnable(), "Правила\n");
}

TEST_F(TextWidgetsTest, OnlyTheDoneKeySubmitsAndOnlyOnce) {
    auto& field = ui::AddInputField<SubmitInputField>(Root, "Field", ui::Sized(300, 60));
    int submits = 0;
    field.onKeyboardDone.Subscribe([&] { ++submits; });
    Press(field);
    PressKey(Key::Escape);
    Press(field);
    ClickAt(Pixel(400, 200));
    EXPECT_EQ(submits, 0);
    Press(field);
    PressKey(Key::Enter);
    Step(3);
    EXPECT_EQ(submits, 1);
}

TEST_F(TextWidgetsTest, AClickOnALinkOpensWebAndMailAddressesOnly) {
    Text& text = AddText(Root, "");
    text.GetGameObject().AddComponent<OpenHyperlink>();
    Step();
    for (const std::string link : {"https://a.example", "file:///etc/passwd", "HTTP://b.example", "javascript:x",
                                   "mailto:c@d.example", "-https://e.example"}) {
        text.SetText("plain<link=" + link + ">terms</link>");
        ClickAt(Pixel(-25, 30));
        ClickAt(Pixel(25, 30));
    }
    EXPECT_THAT(Fake<FakeUrlOpener>().Opened,
                ElementsAre("https://a.example", "HTTP://b.example", "mailto:c@d.example"));
}

TEST_F(TextWidgetsTest, FontsAreBoundByTheWeightInTheirName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sans-Heavy", FontTerms::Heavy},    {"Sans-ExtraBold Light", FontTerms::Heavy},
        {"Sans-Bold", FontTerms::Bold},      {"Sans-Semibold", FontTerms::Medium},
        {"Sans-Regular", FontTerms::Roman},  {"Roman-Light", FontTerms::Light},
        {"Sans-Bold Thin", FontTerms::Thin}, {"Fancy", ""},
    };
    GameObject& top = AddText(Root, "", "Top-Bold").GetGameObject();
    GameObject* deepest = &top;
    for (const auto& [font, term] : cases)
        deepest = &AddText(*deepest, "kept", font).GetGameObject();
    GameObject& twice = AddText(top, "", "Twice-Bold").GetGameObject();
    twice.AddComponent<Localize>();
    twice.AddComponent<Localize>();

    auto& helper = top.AddComponent<FontLocHelper>();
    helper.TestFunc();
    helper.TestFunc();

    EXPECT_EQ(top.GetComponent<Localize>(), nullptr);
    EXPECT_EQ(twice.GetComponent<Localize>()->SecondaryTerm(), "");
    EXPECT_TRUE(Logs.Contains("Font name: Twice-Bold, locs.Length: 2"));
    const GameObject* object = &top;
    for (const auto& [font, term] : cases) {
        object = object->GetChild(0);
        ASSERT_EQ(object->GetComponents<Localize>().size(), 1u) << font;
        EXPECT_EQ(object->GetComponent<Localize>()->SecondaryTerm(), term) << font;
        EXPECT_EQ(object->GetComponent<Text>()->GetText(), "kept");
    }
}

using SendEmailTest = ClientHarness;

TEST_F(SendEmailTest, WritesToTheSupportAddressOfTheSettings) {
    ChangeSettings({{"SupportEmail", "help@a.example"}});
    Spawn<SendEmail>().SendRecoverEmail();
    EXPECT_THAT(Fake<FakeUrlOpener>().Opened, ElementsAre("mailto:help@a.example?subject=Question&body="));
    EXPECT_EQ(SendEmail::MyEscapeURL("a b+я&"), "a%20b%2B%D1%8F%26");
}

TEST_F(TextWidgetsTest, ARowOfButtonsShowsEveryCaptionAtTheSizeWhereTheLongestShownOneFits) {
    GameObject& row = ui::AddBox(Root, "Row", ui::At({}, {600, 60}));
    const auto button = [&](const std::string& caption, float x) -> Text& {
        Button& added = ui::AddButton(row, caption, ui::At({x, 0}, {150, 60}), caption);
        return *added.GetGameObject().Find("Label")->GetComponent<Text>();
    };
    Text& shortOne = button("VK", -200);
    Text& longOne = button("a very long caption", 0);
    SameTextSize::ForButtonsIn(row, 28, 8);
    Step();
    const float shrunk = longOne.FontSize;
    EXPECT_LT(shrunk, 28);
    EXPECT_EQ(shortOne.FontSize, shrunk);
    ASSERT_FALSE(longOne.Layout().Runs.empty());
    EXPECT_EQ(longOne.Layout().Runs[0].Font.Size, shrunk) << "it fits at the shared size";

    // One added later joins the row; a hidden one does not hold the others back.
    Text& later = button("OK", 200);
    Step();
    EXPECT_EQ(later.FontSize, shrunk);
    longOne.GetGameObject().Parent()->SetActive(false);
    Step();
    EXPECT_EQ(shortOne.FontSize, 28);
    EXPECT_EQ(later.FontSize, 28);

    longOne.GetGameObject().Parent()->SetActive(true);
    longOne.SetText("Shorter");
    Step();
    EXPECT_EQ(shortOne.FontSize, longOne.FontSize);
    EXPECT_GT(longOne.FontSize, shrunk);
}

} // namespace
} // namespace qv::test
