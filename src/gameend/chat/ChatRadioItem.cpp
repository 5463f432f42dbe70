/*
 * Fills one receiver entry and mirrors its toggle onto the selected marker; an inactive entry
 * still shows its name but cannot be toggled.
 */
#include "gameend/chat/ChatRadioItem.h"

namespace qv {

void ChatRadioItem::Init(int receiver, const std::string& screenName, bool isActive) {
    if (Toggle)
        Toggle->SetInteractable(isActive);
    for (platform::Text* label : {NameTextMesh.Get(), NameTextMesh2.Get()})
        if (label) {
            label->RichText = false;
            label->SetText(screenName);
        }
    Receiver = receiver;
}

void ChatRadioItem::OnValueChanged() {
    if (SelectedState && Toggle)
        SelectedState->SetActive(Toggle->IsOn());
}

} // namespace qv
