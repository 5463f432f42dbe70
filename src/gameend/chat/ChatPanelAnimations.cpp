/*
 * Drives a chat panel between closed, open and minimised by setting start values at once and
 * tweening the rest in one sequence. The open and minimised flags change at the start of a move,
 * so callers see the new state before the motion ends. Show, Minimize and Maximize each replace
 * the running sequence through Restart. Subclasses supply the minimised height and may add their
 * own tweens through OnShown and OnMinimized before the sequence plays.
 */
#include "gameend/chat/ChatPanelAnimations.h"

#include "gameend/chat/ChatServices.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

float ChatPanelAnimations::MinimizedY(float height) const {
    // Half the extra canvas height, scaled like the panel, is added to the top. With a top of 516,
    // a canvas 1000 high gives 250 * 0.5 * 0.7 + 516 = 603.5, and one 750 high gives 516.
    return (height - ReferenceHeight) * 0.5f * MinimizedScale + MinimizedTop();
}

Sequence ChatPanelAnimations::Restart() {
    // Killed before it is replaced, so two sequences never drive the same widgets.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    return _sequence;
}

void ChatPanelAnimations::OpenState() {
    _isOpen = true;
    // Closing a minimised panel leaves Container2 shrunk and moved and the buttons faded and
    // disabled, so opening has to reset them.
    if (Container2) {
        Container2->SetLocalScale({1, 1, 1});
        Container2->AnchoredPosition = {0, 0};
    }
    if (ButtonsGroup) {
        ButtonsGroup->SetAlpha(1);
        ButtonsGroup->Interactable = true;
    }
    chat::SetActive(Blackout, true);
    chat::SetActive(GamePlayBlock, true);
    chat::SetActive(MaximizeButton, false);
}

void ChatPanelAnimations::Show() {
    if (*_isOpen) {
        if (*_isMinimized)
            Maximize();
        return;
    }
    OpenState();
    chat::PlaySound(OpenClip);
    if (Container) {
        // Start values for the tweens below: the zoom runs from 0.8 to 1 while the group fades in
        // from 0.
        Container->AnchoredPosition = {0, 0};
        Container->SetLocalScale({0.8f, 0.8f, 0.8f});
        Container->GetGameObject().SetActive(true);
    }
    if (ContainerGroup)
        ContainerGroup->SetAlpha(0);
    Sequence sequence = Restart();
    if (Container)
        sequence.Insert(0, tween::Scale(Container, 1.0f, Time).SetEase(Ease::InOutCubic));
    if (ContainerGroup)
        sequence.Insert(0, tween::Fade(ContainerGroup, 1, Time).SetEase(Ease::InOutCubic));
    if (Blackout)
        sequence.Insert(0, tween::Fade(Blackout, 1, Time).SetEase(Ease::Linear));
    OnShown(sequence);
    sequence.Play();
}

void ChatPanelAnimations::Hide() {
    if (*_isOpen)
        HideImmediately();
}

void ChatPanelAnimations::HideImmediately() {
    _isOpen = false;
    _isMinimized = false;
    // This also drops the callback pending from Minimize, which would otherwise show the maximise
    // button on a closed panel.
    _sequence.Kill();
    _sequence = {};
    if (Blackout) {
        Blackout->GetGameObject().SetActive(false);
        // Zero alpha lets the next opening fade the dimming in from nothing.
        Blackout->SetColor({1, 1, 1, 0});
    }
    chat::SetActive(GamePlayBlock, false);
    chat::SetActive(Container, false);
    chat::SetActive(MaximizeButton, false);
}

void ChatPanelAnimations::Minimize() {
    if (!*_isOpen || *_isMinimized)
        return;
    _isMinimized = true;
    if (ButtonsGroup)
        ButtonsGroup->Interactable = false;
    // Minimising may cut the opening short, and Restart leaves the widgets where they stood. Scale
    // and alpha are therefore put at their final values here.
    if (Container)
        Container->SetLocalScale({1, 1, 1});
    if (ContainerGroup)
        ContainerGroup->SetAlpha(1);
    chat::SetActive(Blackout, true);
    const float height = CanvasRect ? CanvasRect->Size().y : ReferenceHeight;
    Sequence sequence = Restart();
    if (Container2) {
        sequence.Insert(0, tween::AnchoredPositionY(Container2, MinimizedY(height), Time));
        sequence.Insert(0, tween::Scale(Container2, MinimizedScale, Time));
    }
    if (ButtonsGroup)
        sequence.Insert(0, tween::Fade(ButtonsGroup, 0, Time));
    if (Blackout)
        sequence.Insert(0, tween::Fade(Blackout, 0, HalfTime).SetEase(Ease::Linear));
    // Runs when the dimming has faded out, halfway through the shrink. Until then the block stays
    // up. A Maximize before that point kills the sequence and with it this callback.
    sequence.InsertCallback(HalfTime, [this] {
        chat::SetActive(MaximizeButton, true);
        chat::SetActive(GamePlayBlock, false);
        chat::SetActive(Blackout, false);
        chat::PlaySound(CloseClip);
    });
    OnMinimized(sequence);
    sequence.Play();
}

void ChatPanelAnimations::Maximize() {
    if (!*_isOpen || !*_isMinimized)
        return;
    _isMinimized = false;
    if (ButtonsGroup)
        ButtonsGroup->Interactable = true;
    chat::SetActive(MaximizeButton, false);
    chat::SetActive(GamePlayBlock, true);
    chat::SetActive(Blackout, true);
    if (Container) {
        Container->AnchoredPosition = {0, 0};
        Container->SetLocalScale({1, 1, 1});
    }
    if (ContainerGroup)
        ContainerGroup->SetAlpha(1);
    Sequence sequence = Restart();
    if (Container2) {
        sequence.Insert(0, tween::AnchoredPositionY(Container2, 0, Time));
        sequence.Insert(0, tween::Scale(Container2, 1.0f, Time));
    }
    if (ButtonsGroup)
        sequence.Insert(0, tween::Fade(ButtonsGroup, 1, Time));
    if (Blackout)
        sequence.Insert(0, tween::Fade(Blackout, 1, Time).SetEase(Ease::Linear));
    OnShown(sequence);
    sequence.Play();
}

void ChatGiftsAnimations::ShowImmediately() {
    if (IsOpen()) {
        if (IsMinimized())
            Maximize();
        return;
    }
    OpenState();
    chat::SetActive(Container, true);
    if (Container)
        Container->AnchoredPosition = {0, 0};
    Sequence sequence = Restart();
    if (Blackout)
        sequence.Insert(0, tween::Fade(Blackout, 1, Time).SetEase(Ease::Linear));
    OnShown(sequence);
    sequence.Play();
}

void ChatGiftsAnimations::OnShown(Sequence& sequence) {
    if (!Balance)
        return;
    // Set on each opening and restore, even if the balance was caught mid-slide. It waits 0.25 s,
    // longer than the panel's own 1/6 s motion, then slides to 0.
    Balance->AnchoredPosition.y = BalanceHiddenY;
    sequence.Insert(BalanceDelay, tween::AnchoredPositionY(Balance, 0, Time));
}

void ChatGiftsAnimations::OnMinimized(Sequence& sequence) {
    if (Balance)
        sequence.Insert(0, tween::AnchoredPositionY(Balance, BalanceHiddenY, Time));
}

} // namespace qv
