#pragma once

#include "core/popups/Popup.h"
#include "core/popups/animations/BlackoutAnimator.h"
#include "platform/input/BoxCollider2D.h"

#include <vector>

namespace qv {

// Opens and closes the scene's popups by type, and keeps the blackout and the table's input locker in step with
// them. A type that the scene does not have is ignored, but for the store at the card table, whose in-game menu has
// its own store panel.
class PopupController : public platform::Component {
public:
    static inline platform::Ref<PopupController> Instance;

    // All three are optional.
    platform::Ref<platform::BoxCollider2D> locker3D;
    platform::Ref<BlackoutAnimator> black1Animator;
    platform::Ref<BlackoutAnimator> black2Animator;

    std::vector<platform::Ref<Popup>> popups;

    // These close the table's chat panels and bring the popup to the front, even if it is open already.
    void ShowPopup(PopupType type, const PopupArgsPtr& args = nullptr);
    void ShowPopup(PopupType type, const PopupArgsPtr& args, const platform::RectTransform& sourceRect);
    void ShowImmediatelyPopup(PopupType type, const PopupArgsPtr& args = nullptr);

    void UpdatePopup(PopupType type, const PopupArgsPtr& args = nullptr);
    void HidePopup(PopupType type);
    void HideImmediatelyPopup(PopupType type);
    void HideImmediatelyAllPopups();

    // The first of that type, or null.
    Popup* GetPopup(PopupType type) const;

    int OpenCount() const { return _popupCounter; }
    int StopsGameCount() const { return _stopsGameCounter; }

    // Called by the popups.
    void PopupShowed(const Popup& popup);
    void PopupClosed(const Popup& popup);

protected:
    void Awake() override;

private:
    // Opens the table's store panel in the place of a store popup that the scene does not have.
    bool OpenedElsewhere(PopupType type) const;
    Popup* BringForward(PopupType type) const;
    BlackoutAnimator* BlackoutOf(int blackoutType) const;

    int activeBackAnimator = 1; // Chosen by the first of a run of overlapping popups.
    int _popupCounter = 0;
    int _stopsGameCounter = 0;
};

} // namespace qv
