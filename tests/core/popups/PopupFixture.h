/*
 * Supplies the scene that popup tests share: a canvas, a PopupController under it and helpers that
 * add popups and animation parts. Parts are created switched off, so a test that finds one on
 * knows that the code under test did it. Popups go into the controller's own list, which makes
 * them reachable by type.
 */
#pragma once

#include "core/popups/PopupController.h"
#include "core/popups/animations/ZoomCard.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

namespace qv::test {

// A canvas of one unit to a pixel, with a popup controller that has both blackouts and the locker.
class PopupFixture : public ClientHarness {
protected:
    PopupFixture() {
        Controller.black1Animator = AddBlackout();
        Controller.black2Animator = AddBlackout();
        Controller.locker3D = Spawn<platform::BoxCollider2D>();
        // The locker starts disabled, so a later enabled state comes from the controller.
        Controller.locker3D->SetEnabled(false);
    }

    static bool IsOn(const platform::Component* component) { return component->GetGameObject().ActiveSelf(); }
    static std::vector<std::string> Sounds() { return Fake<platform::AudioRecorder>().PlayedNames(); }

    // A `T` on an object that is switched off.
    template <class T>
    T& AddHidden(const platform::ui::Place& place = platform::ui::Sized(400, 300)) {
        T& component = platform::ui::Add<T>(Root, "Hidden", place);
        component.GetGameObject().SetActive(false);
        return component;
    }

    // A listed popup with a closed container and no animation.
    template <class T = Popup, class... Args>
    T& AddPopup(Args... args) {
        // The arguments go to the constructor of T, so a plain Popup needs its type here while a
        // subclass may set its own.
        T& popup = platform::ui::AddBox(Controller, "Popup").AddComponent<T>(args...);
        platform::GameObject& container = platform::ui::AddBox(popup, "Container");
        container.SetActive(false);
        popup.Container = container.GetRectTransform();
        // The order of this list matters: of two popups with the same type, the controller shows
        // the one added first.
        Controller.popups.push_back(popup);
        return popup;
    }

    template <std::derived_from<ZoomCard> T>
    T& AddZoom() {
        T& anim = AddHidden<T>();
        anim.Blackout = AddHidden<platform::Image>();
        anim.ContentGroup = AddHidden<platform::CanvasGroup>();
        // The rectangle is that of the group's object, so checking whether it is on also tells
        // about the group.
        anim.ContentRect = anim.ContentGroup->GetRectTransform();
        return anim;
    }

    // Members are initialised in declaration order, so Root must stay above Controller, which is
    // built on it. Both are ready before the constructor body runs.
    platform::Canvas& Root = platform::ui::AddCanvas("Canvas");
    PopupController& Controller = platform::ui::Add<PopupController>(Root, "Popups");

private:
    BlackoutAnimator& AddBlackout() {
        auto& animator = Spawn<BlackoutAnimator>();
        animator.Blackout = AddHidden<platform::Image>();
        animator.Blackout->RaycastTarget = false;
        return animator;
    }
};

} // namespace qv::test
