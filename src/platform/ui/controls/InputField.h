#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/controls/Control.h"

#include <string>

namespace qv::platform {

enum class InputKind { Text, Digits, Password };

// `Done` (Enter) and `Canceled` (Escape) last from the frame's input until its late update closes the keyboard.
enum class KeyboardStatus { Closed, Open, Done, Canceled };

// One line of text that the user edits.
class InputField : public Control, public TypingHandler {
public:
    // On every change, by the user or by code.
    Event<const std::string&> ValueChanged;

    // Once per editing: on Enter, on Escape (which first puts the earlier text back) and when the focus goes.
    Event<const std::string&> EndEdit;

    Ref<Text> Label;          // Left-aligned and filling a masked parent; it slides to keep the caret in sight.
    Ref<Graphic> Placeholder; // Shown while the text is empty.
    Ref<Graphic> Caret;       // A child of the label, anchored to its left edge.

    // These limit what the user types, not what code sets.
    InputKind Kind = InputKind::Text;
    int CharacterLimit = 0; // 0: none.

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    KeyboardStatus Keyboard() const { return _editing->Status; }
    bool IsFocused() const { return Keyboard() != KeyboardStatus::Closed; }

    // Begin editing, with the caret at the end, and end it.
    void Activate();
    void Deactivate();

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Deactivate(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    struct Editing {
        KeyboardStatus Status = KeyboardStatus::Closed;
        std::string Original;
        std::size_t Caret = 0; // In characters.
        double CaretMovedAt = 0;
    };

    void OnText(const std::string& text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

    bool Accepts(char32_t character) const;
    void Replace(std::size_t start, std::size_t count, const std::u32string& replacement);
    void MoveCaret(std::size_t position);
    std::string ShownText() const;
    std::vector<float> CaretStops() const;
    void Show();

    std::string _text;
    Transient<Editing> _editing;
};

} // namespace qv::platform
