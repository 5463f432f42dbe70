/*
 * Builds the backdrop, the fake background and the container under one animation component, and
 * wires their references into it. The two panels get the same place and size, so that the growth
 * ends exactly on the container.
 */
#include "core/popups/animations/FromCellPopupBuilder.h"

#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

FromCellPopupAnim& AddFromCellPopup(Parent parent, std::string name, Vector2 size) {
    auto& anim = Add<FromCellPopupAnim>(parent, std::move(name));
    anim.Blackout = AddBackdrop(anim, "Blackout");
    Button& beside = anim.Blackout->GetGameObject().AddComponent<Button>();
    beside.Clicked.Wire(&anim, &FromCellPopupAnim::Hide);

    GameObject& fake = AddPanel(anim, "Fake Background", At({}, size)).GetGameObject();
    anim.FakeBackgroundRect = fake.GetRectTransform();
    anim.FakeBackgroundGroup = fake.AddComponent<CanvasGroup>();

    // Added after the fake background, so that the popup lies over it.
    GameObject& container = AddPanel(anim, "Container", At({}, size)).GetGameObject();
    anim.DestinationRect = container.GetRectTransform();
    anim.ContainerGroup = container.AddComponent<CanvasGroup>();
    // Comes last because it uses the references set above.
    anim.HideImmediately();
    return anim;
}

} // namespace qv
