#pragma once

#include "core/records/UserItem.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace qv {

class SpriteNormalizer;

// One small member picture in a room's cell of the room list.
class UserItemAvatarView : public platform::Component {
public:
    static constexpr float FrameScale = 0.375f;

    platform::Ref<platform::GameObject> FullState;
    platform::Ref<platform::GameObject> EmptyState;
    platform::Ref<SpriteNormalizer> Avatar;
    platform::TexturePtr Transparent;
    platform::Ref<platform::Image> LeagueFrame;
    platform::Ref<platform::Image> LeagueMark;

    void SetState(const UserItem& user);
    void SetEmptyState();

    // The id of the player drawn; empty when the picture is empty.
    const std::string& ShownId() const { return _shownId; }

private:
    std::string _shownId;
};

} // namespace qv
