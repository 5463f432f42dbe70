/*
 * Reads a finished game's record for the end-of-game screens and turns its values into texts and
 * sprites. Nothing here keeps state: the record, the atlas and the widgets come in as arguments.
 * The lookups answer a gap in the record with an empty result, so callers must test it before use.
 */
#include "gameend/podium/PodiumTexts.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/Localization.h"
#include "platform/text/Utf8.h"

namespace qv::podium {

using namespace platform;

// A place outside 1 to SeatCount counts as missing, which is what lets PodiumTotal use the place
// minus 1 as a column index without checking it again.
std::optional<int> PlaceOf(const GameCommand& podium, int seat, std::string_view who) {
    const auto found = podium.Result.find(seat);
    if (found != podium.Result.end() && found->second >= 1 && found->second <= SeatCount)
        return found->second;
    if (!who.empty())
        Log::Warning(std::string(who) + ": seat " + std::to_string(seat) + " has no place on the podium; skipped");
    return std::nullopt;
}

// The pointer leads into the map passed in, so it must not outlive that record.
const UserRating* Find(const SeatMap<UserRating>& users, int seat, std::string_view who, std::string_view what) {
    const auto found = users.find(seat);
    if (found != users.end())
        return &found->second;
    Log::Warning(std::string(who) + ": the final record has no " + std::string(what) + " of seat " +
                 std::to_string(seat));
    return nullptr;
}

const ScoreDetail* FindTotal(const GameCommand& podium, int seat, std::string_view who) {
    const auto found = podium.Total.find(seat);
    if (found != podium.Total.end())
        return &found->second;
    Log::Warning(std::string(who) + ": the final record has no total of seat " + std::to_string(seat));
    return nullptr;
}

// Place 0, which PodiumTotal passes when the seat has none, also gets the losing title.
std::string ResultTitleText(int place) {
    return Translate(place == 1 ? "GamePlay/Podium/WinTitle" : "GamePlay/Podium/TitleLoose");
}

std::string LeagueTerm(QLeague league) {
    return "Common/Leagues/" + std::string(EnumName(league));
}

std::string LeagueMarkName(QLeague league) {
    return "league mark " + std::string(EnumName(league));
}

// It shows only once it has a league to show.
void ShowLeagueMark(const Ref<Image>& image, const SpriteAtlasPtr& atlas, QLeague league) {
    if (!image || !atlas)
        return;
    image->SetSprite(atlas->GetSprite(LeagueMarkName(league)));
    image->GetGameObject().SetActive(true);
}

SpritePtr BoosterSprite(const SpriteAtlasPtr& atlas, const std::string& codename) {
    if (!atlas)
        return nullptr;
    const SpritePtr sprite = atlas->GetSprite(codename);
    return sprite ? sprite : atlas->GetSprite("booster_none");
}

// With 2 codes and 3 icons the first two are drawn and the third is hidden. The result counts the
// codes, not the icons.
std::size_t ShowBoosters(const GameCommand& podium, int seat, const Ref<RectTransform>& row,
                         std::span<const Ref<Image>> icons, const SpriteAtlasPtr& atlas) {
    const std::vector<std::string> codes = podium.GetBoostersFor(seat);
    if (codes.empty())
        return 0;
    if (row)
        row->GetGameObject().SetActive(true);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i])
            continue;
        const bool shown = i < codes.size();
        icons[i]->GetGameObject().SetActive(shown);
        if (shown)
            icons[i]->SetSprite(BoosterSprite(atlas, codes[i]));
    }
    return codes.size();
}

// to_string brings its own minus, so 5 gives "+5", -5 gives "-5" and 0 gives "+0".
std::string ValueToString(int value) {
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string DivisionWord() {
    return utf8::ToLower(Translate("Common/Division"));
}

} // namespace qv::podium
