#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <string>

namespace qv {

// How a chat panel opens over a dimmed table, closes, and shrinks to the top of the screen while the user moves.
// Each operation stops the running motion where it stands.
class ChatPanelAnimations : public platform::Component {
public:
    static constexpr float Time = 1.0f / 6;
    static constexpr float HalfTime = 1.0f / 12;
    static constexpr float MinimizedScale = 0.7f;
    static constexpr float ReferenceHeight = 750;

    platform::Ref<platform::RectTransform> Container;
    platform::Ref<platform::RectTransform> CanvasRect;
    platform::Ref<platform::CanvasGroup> ContainerGroup;
    platform::Ref<platform::RectTransform> Container2;
    platform::Ref<platform::CanvasGroup> ButtonsGroup;
    platform::Ref<platform::Image> Blackout;
    platform::Ref<platform::GameObject> GamePlayBlock;
    platform::Ref<platform::GameObject> MaximizeButton;
    std::string OpenClip = "popup click";
    std::string CloseClip;

    // On an open panel it restores a minimised one, and does nothing else.
    void Show();
    // Only an open panel.
    void Hide();
    // Also clears the minimised state.
    void HideImmediately();
    // Only an open panel that is not minimised.
    void Minimize();
    // Only an open, minimised panel.
    void Maximize();

    bool IsOpen() const { return *_isOpen; }
    bool IsMinimized() const { return *_isMinimized; }

    // Where the minimised panel stands, for a canvas `height` high.
    float MinimizedY(float height) const;

protected:
    // The anchored Y of the minimised panel on a canvas of the reference height.
    virtual float MinimizedTop() const = 0;
    // The gift panel's balance slides with the panel.
    virtual void OnShown(platform::Sequence&) {}
    virtual void OnMinimized(platform::Sequence&) {}

    void OpenState();
    platform::Sequence Restart();

private:
    platform::Sequence _sequence;
    platform::Transient<bool> _isOpen, _isMinimized;
};

class ChatPhrasesAnimations : public ChatPanelAnimations {
protected:
    float MinimizedTop() const override { return 516; }
};

class ChatSmilesAnimations : public ChatPanelAnimations {
protected:
    float MinimizedTop() const override { return 552; }
};

// Also the send-gift dialog's; with the chips balance above the panel.
class ChatGiftsAnimations : public ChatPanelAnimations {
public:
    static constexpr float BalanceHiddenY = 58;
    static constexpr float BalanceDelay = 0.25f;

    platform::Ref<platform::RectTransform> Balance;
    float TopPoint = 552;

    // As `Show`, without the sound and the zoom: only the dimming fades in.
    void ShowImmediately();

protected:
    float MinimizedTop() const override { return TopPoint; }
    void OnShown(platform::Sequence& sequence) override;
    void OnMinimized(platform::Sequence& sequence) override;
};

} // namespace qv
