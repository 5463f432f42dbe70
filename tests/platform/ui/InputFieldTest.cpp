#include "platform/input/Input.h"
#include "platform/ui/ScreenSpace.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

struct WatchedField : InputField {
    int DoneFrames = 0;
    void Update() override { DoneFrames += Keyboard() == KeyboardStatus::Done; }
};

struct InputFieldTest : CanvasHarness {
    InputFieldTest() {
        Field.ValueChanged.Subscribe(&Root, [this](const std::string& text) { Changes.push_back(text); });
        Field.EndEdit.Subscribe(&Root, [this](const std::string& text) { Ends.push_back(text); });
    }
    ~InputFieldTest() override { Field.GetGameObject().DestroyImmediate(); }

    std::vector<std::string> Changes;
    std::vector<std::string> Ends;
    WatchedField& Field = ui::AddInputField<WatchedField>(Root, "Name", ui::Sized(200, 50), "Your name");
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    Type("not focused");
    Press(Field);
    EXPECT_TRUE(Field.Placeholder->Enabled());
    Type("ёжკ\n");
    for (const Key key : {Key::Left, Key::Backspace, Key::Delete, Key::Delete, Key::Home, Key::Backspace, Key::S})
        PressKey(key);
    EXPECT_FALSE(Service<Input>().WasPressed(Key::S));
    Type("a");
    ClickAt(Pixel(-84 + 25, 0)); // Characters are 14 wide.
    Type("<size=9>");
    EXPECT_THAT(Changes, ElementsAre("ёжკ", "ёკ", "ё", "aё", "aё<size=9>"));
    EXPECT_EQ(Field.Label->Layout().Runs.at(0).Content, "aё<size=9>");
    EXPECT_FALSE(Field.Placeholder->Enabled());
}

TEST_F(InputFieldTest, LimitsWhatIsTypedAndHidesPasswords) {
    Field.Kind = InputKind::Digits;
    Field.CharacterLimit = 4;
    Field.Activate();
    Type("1a2-345");
    Type("6");
    EXPECT_THAT(Changes, ElementsAre("1234"));

    Field.Kind = InputKind::Password;
    Field.SetText("пароль");
    Type("x");
    EXPECT_EQ(Field.Label->GetText(), "******");
    EXPECT_THAT(Dump(), testing::Not(testing::HasSubstr("пароль")));
}

TEST_F(InputFieldTest, EveryEditingEndsOnce) {
    const std::function<void()> endings[] = {
        [&] { PressKey(Key::Enter); },
        [&] { PressKey(Key::Escape); },
        [&] { ClickAt({}); },
        [&] { Field.GetGameObject().SetActive(false); },
    };
    for (char letter = 'a'; const auto& end : endings) {
        Press(Field);
        Type({letter++});
        end();
        Type("ignored");
        EXPECT_FALSE(Field.IsFocused());
    }
    EXPECT_THAT(Ends, ElementsAre("a", "a", "ac", "acd"));
    EXPECT_EQ(Field.DoneFrames, 1);
}

TEST_F(InputFieldTest, TheCaretStaysInSight) {
    const RectTransform& area = *Find("Canvas/Name/Text Area").GetRectTransform();
    Field.SetText(std::string(40, 'x'));
    Field.Activate();
    for (const Key key : {Key::End, Key::Left, Key::Home}) {
        PressKey(key);
        EXPECT_TRUE(ScreenSpace::Contains(area, ScreenPointOf(Field.Caret->GetGameObject())));
    }

    PressKey(Key::End);
    Field.SetText("short");
    EXPECT_EQ(Field.Label->GetRectTransform()->AnchoredPosition.x, 0);
}

TEST_F(InputFieldTest, TextSetBeforeTheFirstLayoutStartsAtTheLeftEdge) {
    InputField& field = ui::AddInputField(ui::AddColumn(Root, "Column", ui::Fill()), "Field", ui::Sized(0, 50));
    field.SetText("name");
    Step();
    EXPECT_EQ(field.Label->GetRectTransform()->AnchoredPosition.x, 0);
}

} // namespace
} // namespace qv::test
