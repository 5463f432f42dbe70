/*
 * Declares a slot whose widgets the scene assigns and whose content comes from outside, one user
 * record at a time.
 */
#pragma once

#include "core/records/UserItem.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace qv {

class SpriteNormalizer;

// A free room's player slot with an offline mark, for scenes that use it instead of `WaitingItem`.
class RoomViewItem : public platform::Component {
public:
    platform::Ref<platform::GameObject> FullState;
    platform::Ref<platform::GameObject> EmptyState;
    platform::Ref<SpriteNormalizer> Avatar;
    // Stands in when a user has no thumbnail, and while a new one loads.
    platform::TexturePtr Transparent;
    platform::Ref<platform::Image> LeagueFrame;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> ScreenNameLabel;
    platform::Ref<platform::Text> PointsLabel;
    platform::Ref<platform::Image> FlagImage;
    platform::Ref<platform::GameObject> ReadyLabel;
    platform::Ref<platform::GameObject> KickButton;
    platform::Ref<platform::GameObject> Offline; // Optional.
    platform::SpriteAtlasPtr FlagAtlas;
    platform::SpriteAtlasPtr LeagueAtlas;

    void SetEmptyState();
    // The first flag concerns who is looking and the second who sits in this slot; together they
    // decide the kick button.
    void SetState(bool isMasterView, bool isMaster, const UserItem& user);
    void SetReady(bool ready);
    void Kick();

protected:
    void Start() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    // Has no value until the first SetState, and Kick does nothing until then.
    std::optional<UserItem> _user;
    // Holds the avatar value of the last picture requested, although the picture loaded is the
    // thumbnail.
    std::string _lastUserThumb;
};

} // namespace qv
