#pragma once

#include "backend/records/PrivateChatMessage.h"
#include "core/records/profile/Relationship.h"
#include "platform/scene/RectTransform.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qv {

// One side of a row of the valuable-gift history: who gave what, when, and the obtain button for a waiting gift.
class ChatWithFriendListItemContent : public platform::Component {
public:
    platform::Ref<platform::RectTransform> MainContainer;
    float SendedHeight = 398;
    float ObtainedHeight = 336;
    platform::Ref<platform::Text> Username, Date, Title, GiftTitle;
    platform::Ref<platform::GameObject> ButtonObtain;

    platform::Ref<platform::GameObject> ChipsPackContent;
    platform::Ref<platform::Image> ChipsIcon;
    platform::SpriteAtlasPtr ChipsAtlas;
    platform::Ref<platform::Text> ChipsDescription;

    platform::Ref<platform::GameObject> BoosterContent;
    platform::Ref<platform::Image> BoosterIcon;
    platform::SpriteAtlasPtr BoostersAtlas;

    platform::Ref<platform::GameObject> CoffeeCupContent;

    void SetData(const PrivateChatMessage& message, const Relationship& rel);

    float Height() const;
};

} // namespace qv
