/*
 * Adds lines to the table's message feed, with one routine per message. The routine clones the
 * template, keeps the clone transparent for a frame, places it under the newest line, appends it
 * to Messages and moves the whole list up. Messages is used without null checks, so a line has to
 * leave it through Forget before it is destroyed.
 */
#include "table/views/StatusBar.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/Layouts.h"

#include <algorithm>

namespace qv {

using namespace platform;

void StatusBar::AddMessage(const std::string& text) {
    StartRoutine(AddMessageEnum(text));
}

StatusBarMessage& StatusBar::InstantiateStatusMessage(Vector2 newPos) {
    GameObject& object = StatusMessageTemplate->Clone(&ContainerTransform->GetGameObject());
    object.GetTransform().SetPosition(GetTransform().Position());
    object.GetTransform().SetLocalEulerAngles({});
    object.SetActive(true);
    StatusBarMessage& message = *object.GetComponent<StatusBarMessage>();
    message.StatusBar = this;
    object.GetTransform().SetLocalPosition({newPos.x, newPos.y, 0});
    object.GetTransform().SetLocalScale(Vector3::All(1));
    return message;
}

void StatusBar::Forget(const StatusBarMessage& message) {
    std::erase_if(*Messages, [&](const Ref<StatusBarMessage>& line) { return line.Get() == &message; });
}

// Takes the text by value, as the routine outlives the caller's string.
Routine StatusBar::AddMessageEnum(std::string text) {
    Ref<StatusBarMessage> line = &InstantiateStatusMessage({0, 0});
    line->SetText(std::move(text));
    // As high as its wrapped text, once: a line that rises is no layout to run again in every frame.
    if (RectTransform* rect = line->ThisTransform.Get(); rect && LinesFitText)
        rect->SizeDelta.y +=
            Layouts::Measure(line->GetGameObject(), Axis::Vertical).Preferred - rect->Size()[Axis::Vertical];
    line->TextMesh->SetColor({1, 1, 1, 0});
    co_await WaitForFrames(1);
    // The line may have been destroyed during the wait.
    if (!line)
        co_return;

    DeltaPosY = line->ThisTransform->LocalRect().height + 4;
    line->TextMesh->SetColor({1, 1, 1, 1});
    Vector3 place{0, -DeltaPosY, 0};
    if (!Messages->empty()) {
        // Measured from where the last line is now, not from its destination: if it is still
        // rising at -10 and the step is 21, the new line starts at -31 and does not overlap it.
        const Vector3 last = Messages->back()->GetTransform().LocalPosition();
        place = {last.x, last.y - DeltaPosY, 0};
    }
    line->GetTransform().SetLocalPosition(place);
    Messages->push_back(line);
    for (const Ref<StatusBarMessage>& message : *Messages)
        message->MoveUp(DeltaPosY);
}

} // namespace qv
