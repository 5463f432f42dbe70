/*
 * Edits one line of text while it holds the input focus. `Activate` opens the editing state and
 * takes the focus; typed text and editing keys then go through `Replace` and `MoveCaret`, which
 * redraw through `Show`. Enter and Escape change the status, and the next `LateUpdate` gives the
 * focus up, after which `OnFocusLost` resets the state and raises `EndEdit`. The text is UTF-8,
 * while caret positions count decoded characters.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/text/Utf8.h"
#include "platform/time/Clock.h"
#include "platform/ui/ScreenSpace.h"

#include <algorithm>

namespace qv::platform {

namespace {

constexpr double BlinkPeriod = 1;
constexpr float CaretRoom = 2;

} // namespace

void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    SetTextWithoutNotify(text);
    ValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    // A byte count is never less than the character count, so `MoveCaret` clamps it to the end.
    MoveCaret(_text.size());
}

void InputField::Activate() {
    if (IsFocused() || !IsUsable())
        return;
    _editing = Editing{.Status = KeyboardStatus::Open, .Original = _text};
    MoveCaret(_text.size());
    Service<Input>().SetFocus(this);
}

void InputField::Deactivate() {
    if (IsFocused())
        Service<Input>().SetFocus(nullptr);
}

std::string InputField::Describe() const {
    return Description(Control::Describe()).Quote("text", ShownText()).Flag("focused", IsFocused());
}

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::LateUpdate() {
    if (!IsFocused())
        return;
    if (Keyboard() != KeyboardStatus::Open || !IsUsable())
        Deactivate();
    else
        Show();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!IsFocused())
        return Activate();
    if (const auto point = Label ? ScreenSpace::ToLocal(Label->GetTransform(), event.Position) : std::nullopt) {
        const float x = point->x - Label->LocalRect().x;
        const auto stops = CaretStops();
        // The index of the nearest stop is the caret position: with stops 0, 10 and 22, a click at
        // 14 gives 1.
        MoveCaret(std::ranges::min_element(stops, {}, [x](float stop) { return std::abs(stop - x); }) - stops.begin());
    }
}

void InputField::OnText(const std::string& text) {
    if (Keyboard() != KeyboardStatus::Open)
        return;
    std::u32string typed = utf8::Decode(text);
    std::erase_if(typed, [this](char32_t character) { return !Accepts(character); });
    // With a limit of 5 and 3 characters present, 2 more get in; text that code has set beyond the
    // limit leaves room for 0.
    if (CharacterLimit > 0)
        typed = typed.substr(0, std::max(0, CharacterLimit - static_cast<int>(utf8::Length(_text))));
    Replace(_editing->Caret, 0, typed);
}

void InputField::OnKey(Key key) {
    if (Keyboard() != KeyboardStatus::Open)
        return;
    const std::size_t caret = _editing->Caret;
    // At the start `previous` equals `caret`, so Backspace removes 0 characters and raises
    // nothing.
    const std::size_t previous = caret > 0 ? caret - 1 : 0;
    switch (key) {
    case Key::Backspace:
        return Replace(previous, caret - previous, {});
    case Key::Delete:
        return Replace(caret, 1, {});
    case Key::Left:
        return MoveCaret(previous);
    case Key::Right:
        return MoveCaret(caret + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(_text.size());
    case Key::Enter:
        _editing->Status = KeyboardStatus::Done;
        return;
    case Key::Escape:
        _editing->Status = KeyboardStatus::Canceled;
        return SetText(_editing->Original);
    default:
        return;
    }
}

void InputField::OnFocusLost() {
    _editing = Editing{};
    Show();
    // The copy keeps the argument intact if a listener sets the text.
    EndEdit.Raise(std::string(_text));
}

bool InputField::Accepts(char32_t character) const {
    return Kind == InputKind::Digits ? character >= U'0' && character <= U'9' : character >= U' ' && character != 0x7f;
}

void InputField::Replace(std::size_t start, std::size_t count, const std::u32string& replacement) {
    const std::string text = utf8::Encode(utf8::Decode(_text).replace(start, count, replacement));
    const bool changed = std::exchange(_text, text) != text;
    // The caret moves before the event, so a listener that sets the text has the last word on
    // both.
    MoveCaret(start + replacement.size());
    if (changed)
        ValueChanged.Raise(text);
}

void InputField::MoveCaret(std::size_t position) {
    _editing->Caret = std::min(position, utf8::Length(_text));
    _editing->CaretMovedAt = Service<Clock>().UnscaledTime();
    Show();
}

std::string InputField::ShownText() const {
    return Kind == InputKind::Password ? std::string(utf8::Length(_text), '*') : _text;
}

// How far from the label's left edge the caret stands before each character, and after the last.
std::vector<float> InputField::CaretStops() const {
    // Needs `Label`, which both callers check. There is one stop more than there are characters,
    // so a caret at the end has its entry too.
    const FontStyle font{Label->FontName, Label->FontSize};
    std::vector<float> stops{0};
    for (const char32_t character : utf8::Decode(ShownText()))
        stops.push_back(stops.back() + Service<FontMetrics>().Advance(font, character));
    return stops;
}

void InputField::Show() {
    if (Placeholder)
        Placeholder->SetEnabled(_text.empty());
    if (!Label)
        return;
    Label->RichText = Label->Wrap = false;
    Label->SetText(ShownText());

    const auto stops = CaretStops();
    const float caretX = stops[IsFocused() ? _editing->Caret : 0];
    if (RectTransform* rect = Label->GetRectTransform()) {
        // The label slides only as far as the caret needs, and leaves no gap at either end that text could fill.
        const float room = std::max(0.0f, rect->Size().x - CaretRoom); // No width before the first layout.
        float& slide = rect->AnchoredPosition.x;
        // With a room of 98, a text 150 wide and the caret at its end, a slide of 0 becomes -52
        // and the caret stands at 98. Moving the caret back to 30 then gives -30, which puts it at
        // the left edge.
        slide = std::min({std::max({slide, -caretX, room - stops.back()}), room - caretX, 0.0f});
    }
    if (Caret && Caret->GetRectTransform()) {
        const double sinceMove = Service<Clock>().UnscaledTime() - _editing->CaretMovedAt;
        // Each caret move restarts the blink, so the caret is visible for the first half period
        // after typing.
        Caret->SetEnabled(IsFocused() && std::fmod(sinceMove, BlinkPeriod) < BlinkPeriod / 2);
        Caret->GetRectTransform()->AnchoredPosition.x = caretX;
    }
}

} // namespace qv::platform
