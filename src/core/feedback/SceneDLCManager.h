#pragma once

#include "core/records/QLeague.h"
#include "platform/scene/GameObject.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"

#include <string_view>

namespace qv {

// Draws avatar frames and league marks from the scene's atlases. Any of the views may be null. A `scale` above 0
// sizes the frame to that multiple of its sprite; any other keeps its size.
class SceneDLCManager : public platform::Component {
public:
    static inline platform::Ref<SceneDLCManager> Instance;

    platform::SpriteAtlasPtr LeagueAtlas;
    platform::SpriteAtlasPtr CustomAvatarFramesAtlas;

    // The skin's frame, without a mark; the league's frame when the catalogue or the atlas does not have the skin.
    void SetAvatarFrame(std::string_view skinId, QLeague league, platform::Image* frameImage,
                        platform::RectTransform* frameRect, platform::Image* markImage,
                        platform::GameObject* markShadow, float scale) const;

    void SetDefaultAvatarFrame(QLeague league, platform::Image* frameImage, platform::RectTransform* frameRect,
                               platform::Image* markImage, platform::GameObject* markShadow, float scale) const;

    void SetLeagueMark(QLeague league, platform::Image* markImage) const;

protected:
    void Awake() override;

private:
    platform::SpritePtr CustomFrame(std::string_view skinId) const;
    platform::SpritePtr LeagueSprite(const char* prefix, QLeague league) const;
};

} // namespace qv
