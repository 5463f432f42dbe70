#pragma once

#include "core/records/QLeague.h"
#include "engine/model/GameCommand.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "table/TableText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the end-of-game screens share: reading the final record safely and the common texts.
namespace qv::podium {

// The seat's place, 1 to 3; none, logged under `who` unless it is empty, for a place the record lacks or that is
// outside the podium.
std::optional<int> PlaceOf(const GameCommand& podium, int seat, std::string_view who);

// The seat's record; null, logged under `who`, when the record lacks it.
const UserRating* Find(const SeatMap<UserRating>& users, int seat, std::string_view who, std::string_view what);
const ScoreDetail* FindTotal(const GameCommand& podium, int seat, std::string_view who);

// "GamePlay/Podium/WinTitle" for the first place, else "GamePlay/Podium/TitleLoose".
std::string ResultTitleText(int place);

std::string LeagueTerm(QLeague league);
std::string LeagueMarkName(QLeague league);
void ShowLeagueMark(const platform::Ref<platform::Image>& image, const platform::SpriteAtlasPtr& atlas, QLeague league);

// The booster's icon; "booster_none" for one the atlas does not draw.
platform::SpritePtr BoosterSprite(const platform::SpriteAtlasPtr& atlas, const std::string& codename);

// The seat's boosters in `icons` (those beyond their count hidden) and `row` shown; their count, and nothing changed
// when the seat has none.
std::size_t ShowBoosters(const GameCommand& podium, int seat, const platform::Ref<platform::RectTransform>& row,
                         std::span<const platform::Ref<platform::Image>> icons, const platform::SpriteAtlasPtr& atlas);

// "+" before 0 and above.
std::string ValueToString(int value);

// The division word in lower case.
std::string DivisionWord();

} // namespace qv::podium
