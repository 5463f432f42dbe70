#pragma once

#include "core/timing/CurveTimeline.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <array>

namespace qv {

// The in-game menu: a column of four buttons that drop in over a fading veil, and the settings and store panels that
// grow out of the second and the third button. The buttons' actions are wired by whoever builds the menu.
class GameMenuAnimations : public platform::Component {
    static constexpr float _spineScale = 0.6666f;

public:
    static constexpr int ButtonCount = 4;
    static constexpr std::array<float, ButtonCount> SlotY{193.2f, 64.7f, -63.1f, -223};
    static constexpr float HiddenY = _spineScale * 1136; // A button's height above its slot, out of sight.
    static constexpr float ButtonSeconds = 1.0f / 6;
    static constexpr float ButtonStagger = 1.0f / 30;
    static constexpr float FirstButtonStart = 4.0f / 30; // The last button starts `ButtonCount - 1` staggers earlier.
    static constexpr float PanelSeconds = 0.2f;
    static constexpr platform::Vector2 ButtonSize{512, 96};
    static constexpr platform::Vector2 PanelPosition{0, 6};
    static constexpr platform::Vector2 SettingsSize{1152, 672};
    static constexpr platform::Vector2 SettingsAloneSize{768, 672};
    static constexpr platform::Vector2 StoreSize{768, 544};

    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::CanvasGroup> ContainerGroup;
    platform::Ref<platform::GameObject> HideBackground; // Catches the taps beside the menu.
    platform::Ref<platform::GameObject> RaycastBlock;
    platform::Ref<platform::Image> Blackout2; // The veil.
    std::array<platform::Ref<platform::RectTransform>, ButtonCount> ButtonContainers;
    std::array<platform::Ref<platform::RectTransform>, ButtonCount> Buttons;
    std::array<platform::Ref<platform::CanvasGroup>, ButtonCount> ButtonGroups;
    platform::Ref<platform::RectTransform> BackgroudSettings;
    platform::Ref<platform::CanvasGroup> ContentSettings;
    platform::Ref<platform::GameObject> WarningSettings;
    platform::Ref<platform::GameObject> SettingsBackButton;
    platform::Ref<platform::RectTransform> BackgroudStore;
    platform::Ref<platform::CanvasGroup> ContentStore;

    bool IsOpen() const { return _isOpen; }

    void Show();
    void Hide();
    // Back and the veil: the open panel first, then the menu.
    void HideSequently();
    void OnClickBlackout();
    void HideImmediately();

    void ShowSettings();
    void HideSettings();
    void ShowStore();
    void HideStore();
    // A panel alone, without the menu; Back and the veil close it with the menu.
    void ShowSettingsImmediately();
    void ShowStoreImmediately();

    // Puts the button slots in their places.
    void UpdateState();

    float CustomEaseButtonTranslateShow(float time, float duration) const;
    float CustomEaseButtonTranslateHide(float time, float duration) const;
    float CustomEaseButtonColorShow(float time, float duration) const;
    float CustomEaseButtonColorHide(float time, float duration) const;

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void ShowPanel(platform::RectTransform* background, platform::CanvasGroup* content, int button,
                   platform::Vector2 size);
    void HidePanel(platform::RectTransform* background, platform::CanvasGroup* content, int button,
                   platform::GameObject* warning);
    // Where the panel stands when it has shrunk back into its button.
    void CoverButton(platform::RectTransform& background, int button) const;
    platform::EaseFunction CurveEase(float (GameMenuAnimations::*ease)(float, float) const) const;
    void ShowAlone(platform::RectTransform* background, platform::CanvasGroup* content, platform::Vector2 size);
    void HideAlone();

    bool _isOpen = false;
    bool _alone = false; // A panel shows without the menu.
    CurveTimeline _buttonShowTranslateCurve{2};
    CurveTimeline _buttonHideTranslateCurve{2};
    CurveTimeline _buttonShowColorCurve{2};
    CurveTimeline _buttonHideColorCurve{2};
    platform::Sequence _sequence;
};

} // namespace qv
