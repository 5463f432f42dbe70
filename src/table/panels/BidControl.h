#pragma once

#include "core/popups/animations/WarningPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

#include <vector>

namespace qv {

// The bid panel of the bidding, and in its final mode the final-bid panel. It steps the value in fives between the
// lowest and the highest bid it is given and sends the choice through the controller.
class BidControl : public platform::Component {
public:
    static constexpr int Step = 5;

    bool IsFinalBid = false;
    platform::Ref<platform::Text> ValueLabel;
    platform::Ref<platform::Text> ButtonValueLabel;
    platform::Ref<platform::Button> ButtonDesc;
    platform::Ref<platform::Button> ButtonInc;
    platform::Ref<platform::Button> ButtonPass; // May be absent.
    platform::Ref<platform::GameObject> FullContainer;
    platform::Ref<platform::GameObject> OnlyPassContainer;
    platform::Ref<WarningPopupAnimation> Anim;

    // The panel on a canvas of its own, wired to its buttons.
    static BidControl& Build(bool isFinalBid, int sortingOrder = 20);

    // `bid` is the seat's current bid; `available` the bids it may call (0 a pass), up to `availableMax`.
    virtual void Show(int bid, int availableMax, const std::vector<int>& available);
    void Show() { Show(_currentBid, _maxBid, _bidsAvailable); }
    void Set(int bid, int availableMax, const std::vector<int>& available);
    virtual void Hide();
    void SetDefaultState();
    bool IsOpened() const { return Anim && Anim->IsOpened(); }

    void IncBid();
    void DescBid();
    void MaxBid();
    void Pass();
    void CallBid();
    void CallBidFinal();
    void Surrender();

    int Bid() const { return _bid; }

private:
    void UpdateBid();

    int _bid = -1;
    int _currentBid = -1;
    int _maxBid = -1;
    std::vector<int> _bidsAvailable;
};

} // namespace qv
