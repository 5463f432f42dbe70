#pragma once

#include "core/records/UserItem.h"
#include "core/records/profile/UserRating.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

class SpriteNormalizer;

// One player slot of a waiting screen: an automatic room's player or a free room's. Optional views may stay empty.
class WaitingItem : public platform::Component {
public:
    platform::Ref<platform::GameObject> FullState;
    platform::Ref<platform::GameObject> EmptyState;
    platform::Ref<platform::Image> LeagueFrame;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<SpriteNormalizer> Avatar;
    platform::TexturePtr Transparent;
    platform::Ref<platform::Text> ScreenName;
    platform::Ref<platform::Image> Flag;
    platform::Ref<platform::Text> Points;
    platform::Ref<platform::Text> Chips;
    platform::Ref<platform::Text> Wins;
    platform::Ref<platform::GameObject> MainPlayerBorder;
    platform::Ref<platform::GameObject> AdminIconGO;
    platform::SpriteAtlasPtr FlagAtlas;
    platform::Ref<platform::GameObject> KickButton;
    platform::Ref<platform::GameObject> ReadyIconGO;

    static constexpr const char* DefaultFlag = "RUS";

    void SetEmptyState();
    void SetInitState();
    void SetReady(bool ready);
    void SetFullState(const UserRating& player);
    void SetFullState(const UserItem& player, bool isMasterView, bool isMaster);
    void Kick();
    void HideKickButton();

    const qv::UserRating& UserRating() const { return _userRating; }

    // The share of first places among `total` games, rounded half to even: "12%" for 1 of 8.
    static std::string WinsText(int firsts, int total);

protected:
    void Start() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void ShowFull();
    void Draw(std::string_view frameId, QLeague league, const std::string& thumb, const std::string& name,
              const std::string& country, int rating, int chips, int firsts, int total);

    qv::UserRating _userRating;
    std::string _shownRating; // Empty until a record is drawn.
    UserItem _userItem;
    std::string _shownItem;
    bool _hasUserItem = false;
};

} // namespace qv
