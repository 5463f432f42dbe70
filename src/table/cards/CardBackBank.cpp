/*
 * Serves card-back sprites by codename from one atlas; the first bank to start becomes the shared
 * instance, and a second one destroys its own object.
 */
#include "table/cards/CardBackBank.h"

#include "core/debug/QDebug.h"
#include "platform/scene/GameObject.h"

namespace qv {

platform::SpritePtr CardBackBank::GetCardBack(std::string_view codename) const {
    return Atlas ? Atlas->GetSprite(codename) : nullptr;
}

void CardBackBank::Start() {
    if (Instance && Instance.Get() != this) {
        QDebug::Log("One CardBackBank Destroyed");
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
}

} // namespace qv
