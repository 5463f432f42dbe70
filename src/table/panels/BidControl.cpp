/*
 * Builds and runs the panel on which a player chooses a bid, in two modes: the bidding and the
 * final bid. Show sets the range, the step buttons move `_bid`, and UpdateBid brings it back
 * between `_currentBid`, the floor, and `_maxBid`, the ceiling, before it redraws. The action
 * buttons send the result to the table and close the panel. A bid of 0 stands for a pass
 * throughout.
 */
#include "table/panels/BidControl.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "platform/base/Log.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"
#include "table/TableText.h"

#include <algorithm>

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// Start value of the search for the lowest bid, and its sign for "none found"; it works only while
// real bids stay below it.
constexpr int NoBidAvailable = 1000;
constexpr Vector2 PanelSize{520, 200};
constexpr Vector2 StepSize{80, 70};
constexpr Vector2 WideSize{220, 70};

// May return null after logging. The callers then send nothing but still close the panel.
Quorvane* Table() {
    Quorvane* table = Quorvane::Instance;
    if (!table)
        Log::Error("BidControl: no table to send the bid to");
    return table;
}

} // namespace

BidControl& BidControl::Build(bool isFinalBid, int sortingOrder) {
    Canvas& canvas = AddCanvas(isFinalBid ? "Final Bid Panel" : "Bid Panel", sortingOrder, {1138, 640});
    auto& panel = canvas.GetGameObject().AddComponent<BidControl>();
    panel.IsFinalBid = isFinalBid;

    Image& card = AddPanel(canvas, "Panel", At({0, -170}, PanelSize));
    GameObject& full = AddBox(card, "Full");
    panel.FullContainer = full;
    panel.ButtonDesc = AddButton(full, "Desc", At({-200, 40}, StepSize), "-");
    panel.ValueLabel = AddLabel(full, "Value", At({-100, 40}, {100, 70}), "", TitleStyle());
    panel.ButtonInc = AddButton(full, "Inc", At({0, 40}, StepSize), "+");
    Button& max = AddButton(full, "Max", At({110, 40}, StepSize), Term("StatusChatMessage/Table/BidControl/Max"),
                            Theme::Secondary);
    // The bidding passes beside the call, the final bid surrenders there.
    Button& call = AddButton(full, "Call", At({-130, -50}, WideSize), "");
    panel.ButtonValueLabel = call.GetGameObject().Find("Label")->GetComponent<Text>();

    GameObject& passOnly = AddBox(card, "Only Pass");
    // Show switches the two containers only in the bidding; for the final bid this default keeps
    // "Full" visible.
    passOnly.SetActive(false);
    panel.OnlyPassContainer = passOnly;
    AddLabel(passOnly, "Hint", At({0, 40}, {480, 70}), Term("StatusChatMessage/Table/BidControl/OnlyPass"));

    // Pass and Surrender share one place on the card, outside both containers, so Pass stays
    // visible when "Full" is hidden. Only one of the two is left active.
    Button& pass = AddButton(card, "Pass", At({120, -50}, WideSize), Term("StatusChatMessage/Table/BidControl/Pass"),
                             Theme::Secondary);
    panel.ButtonPass = pass;
    Button& surrender = AddButton(card, "Surrender", At({120, -50}, WideSize),
                                  Term("StatusChatMessage/Table/BidControl/Surrender"), Theme::Secondary);
    (isFinalBid ? pass : surrender).GetGameObject().SetActive(false);

    panel.ButtonDesc->Clicked.Wire(&panel, &BidControl::DescBid);
    panel.ButtonInc->Clicked.Wire(&panel, &BidControl::IncBid);
    max.Clicked.Wire(&panel, &BidControl::MaxBid);
    call.Clicked.Wire(&panel, isFinalBid ? &BidControl::CallBidFinal : &BidControl::CallBid);
    pass.Clicked.Wire(&panel, &BidControl::Pass);
    surrender.Clicked.Wire(&panel, &BidControl::Surrender);

    auto& anim = canvas.GetGameObject().AddComponent<WarningPopupAnimation>();
    anim.ContentRect = card.GetRectTransform();
    anim.ContentGroup = card.GetGameObject().AddComponent<CanvasGroup>();
    panel.Anim = anim;
    // Needs the rect and the group set above, and leaves the new panel hidden.
    anim.HideImmediately();
    return panel;
}

void BidControl::Set(int bid, int availableMax, const std::vector<int>& available) {
    _bidsAvailable = available;
    _currentBid = bid;
    _maxBid = availableMax;
    _bid = bid;
}

void BidControl::Show(int bid, int availableMax, const std::vector<int>& available) {
    Set(bid, availableMax, available);
    if (!IsFinalBid) {
        // The bidding starts from the lowest bid on offer, not from `bid`: {0, 120, 100} gives 100
        // as both choice and floor. With {0} or an empty list nothing can be called, so the range
        // becomes 0 and the pass-only view shows.
        int lowest = NoBidAvailable;
        for (const int value : available)
            if (value != 0 && value < lowest)
                lowest = value;
        const bool canCall = lowest < NoBidAvailable;
        if (canCall) {
            _bid = lowest;
            _currentBid = lowest;
        } else {
            _currentBid = 0;
            _maxBid = 0;
            _bid = 0;
        }
        if (FullContainer)
            FullContainer->SetActive(canCall);
        if (OnlyPassContainer)
            OnlyPassContainer->SetActive(!canCall);
    }
    if (Anim)
        Anim->Show();
    Managers::Instance()->Audio()->PlaySound("order panel open");
    UpdateBid();
}

void BidControl::UpdateBid() {
    if (ButtonDesc)
        ButtonDesc->SetInteractable(true);
    if (ButtonInc)
        ButtonInc->SetInteractable(true);
    // The ceiling is applied first and the floor second, so the floor wins if the two cross. With
    // floor 100 and ceiling 120, a bid of 130 becomes 120 and closes "+", while 90 becomes 100 and
    // closes "-".
    if (_bid >= _maxBid)
        _bid = _maxBid;
    if (_currentBid >= _bid) {
        _bid = _currentBid;
        if (ButtonDesc)
            ButtonDesc->SetInteractable(false);
    }
    // Tested after the floor was applied, so a floor equal to the ceiling closes both step
    // buttons.
    if (_bid >= _maxBid && ButtonInc)
        ButtonInc->SetInteractable(false);
    if (ValueLabel)
        ValueLabel->SetText(std::to_string(_bid));
    if (ButtonValueLabel)
        ButtonValueLabel->SetText(FormatTerm(IsFinalBid ? "StatusChatMessage/Table/BidControl/FinalBidValue"
                                                        : "StatusChatMessage/Table/BidControl/BidValue",
                                             _bid));
    // Passing is open only if the list of available bids contains 0.
    if (ButtonPass)
        ButtonPass->SetInteractable(std::ranges::find(_bidsAvailable, 0) != _bidsAvailable.end());
}

void BidControl::IncBid() {
    // May overshoot the ceiling; UpdateBid pulls the value back, so no check is needed here.
    _bid += Step;
    UpdateBid();
}

void BidControl::DescBid() {
    _bid -= Step;
    UpdateBid();
}

void BidControl::MaxBid() {
    _bid = _maxBid;
    UpdateBid();
}

void BidControl::Pass() {
    if (Quorvane* table = Table())
        table->SendBid(0);
    Hide();
}

void BidControl::CallBid() {
    if (Quorvane* table = Table())
        table->SendBid(_bid);
    Hide();
}

void BidControl::CallBidFinal() {
    if (Quorvane* table = Table())
        table->SendFinalBid(_bid);
    Hide();
}

void BidControl::Surrender() {
    if (Quorvane* table = Table())
        table->SendSurrender();
    Hide();
}

void BidControl::Hide() {
    if (Anim)
        Anim->Hide();
}

// Closes the panel at once, without the animation that Hide plays.
void BidControl::SetDefaultState() {
    if (Anim)
        Anim->HideImmediately();
}

} // namespace qv
