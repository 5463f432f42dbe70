/*
 * Holds the widgets and the data of one friends row, which is used in three ways: as a list entry,
 * as the player's own entry and as the head of the friend card. Its widget references are public
 * so that the code that builds the row can fill them in and wire its buttons. An Init method
 * chosen for the use then passes in the place, the relationship and whichever callbacks that use
 * needs.
 */
#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/profile/Relationship.h"
#include "platform/scene/Component.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <optional>

namespace qv {

// One row of the friends list: place and medals, avatar, league, name, rating with its change, chips, win rate,
// online state and the waiting gifts; the own row shows "you" and no buttons.
class FriendItemView : public platform::Component {
public:
    using Callback = std::function<void(FriendItemView&)>;
    using RectCallback = std::function<void(FriendItemView&, platform::RectTransform&)>;

    platform::Ref<platform::GameObject> Content;
    platform::Ref<platform::Text> PlaceLabel;
    platform::Ref<platform::GameObject> FirstPlace, SecondPlace, ThirdPlace;
    platform::Ref<SpriteNormalizer> Avatar;
    platform::SpritePtr DefaultAvatar;
    platform::SpriteAtlasPtr LeagueAtlas;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> UsernameLabel, RatingLabel, ChipsLabel, WinsLabel;
    platform::Ref<platform::GameObject> OnlineStatusObject;
    platform::Ref<platform::Text> OnlineStatusLabel;
    platform::Ref<platform::GameObject> GiftsButton, OptionsButton, FriendsCountLabel;
    platform::Ref<platform::Image> Background;
    platform::Color MainPlayerBG, OtherPlayerBG;
    platform::Ref<platform::GameObject> YouGO, GiftsMark;
    platform::Ref<platform::Text> GiftsMarkCounter;

    int Place() const { return _place; }
    // Empty on a row that has just been built, so test it before reading the record.
    const std::optional<qv::Relationship>& Relationship() const { return _relationship; }

    // Both callback types receive the row itself, so one handler can serve many rows and read
    // Place() and Relationship() from the one it gets.
    void InitAsListItem(int place, const qv::Relationship& relationship, Callback onClick, Callback onClickGift,
                        RectCallback onClickOptions, bool hidden);
    void InitAsListItemMainPlayer(int place, const qv::Relationship& relationship, Callback onClick);
    void InitAsProfile(int place, const qv::Relationship& relationship);

    // Public because the buttons are wired to these handlers by member pointer from outside the
    // class.
    void OnClick();
    void OnClickGift();
    void OnClickOptions();

    // "1400", "1400 <color=#FF0F0F>(-7)</color>" or "1400 <color=#04CF06>(+12)</color>".
    static std::string RatingText(int rating, int diff);

private:
    void UpdateUI();

    int _place = 0;
    std::optional<qv::Relationship> _relationship;
    Callback _onClick, _onClickGift;
    RectCallback _onClickOptions;
    bool _hidden = false;
    bool _hideLeftButtons = false;
};

} // namespace qv
