#pragma once

#include <string>

namespace qv {

// The game's pictures, drawn at run time. Each constant names an atlas of the `SpriteLibrary`.
struct GameArt {
    // The 24 faces by card code ("rank_A suit_H"), and the deck's own back as "rank_I suit_I".
    static constexpr const char* Deck = "deck_standard";

    // Any codename that begins with "card_back_", or with "table_".
    static constexpr const char* CardBacks = "card backs";
    static constexpr const char* Tables = "tables";

    // "suit_S", "suit_C", "suit_D", "suit_H", "suit_A" (the ace marriage) and "suit_I" (no trump).
    static constexpr const char* Suits = "suits";

    // "league mark " or "league frame ", then the league's name.
    static constexpr const char* Leagues = "leagues";

    // By three-letter country code.
    static constexpr const char* Flags = "flags";

    // "coins", "chips", "gems", and each followed by " original": large, for screens that scale it down.
    static constexpr const char* Currency = "currency";

    // "barrel", "barrel fall", "bolt", "third bolt", "surrender bolt", "third surrender bolt".
    static constexpr const char* ScoreMarks = "score marks";

    // "p_0" to "p_9", "p_zpt" (the decimal comma) and "minus", dark and with " gold" after the name; "place 1" to
    // "place 3".
    static constexpr const char* ScoreDigits = "score digits";

    // "booster_none" for an empty slot, and any booster's codename.
    static constexpr const char* Boosters = "boosters";

    // Any codename of a currency pack (gems for a name that begins with "gems"), of an avatar frame, of a deck.
    static constexpr const char* CurrencyPacks = "currency packs";
    static constexpr const char* AvatarFrames = "avatar frames";
    static constexpr const char* DeckPreviews = "deck previews";

    // Any achievement's codename.
    static constexpr const char* Achievements = "achievements";

    // "card shadow", "dimming", "banner veil", "progress band", "store skins", "store boosters", "cup", "presence
    // online", "presence offline", the projected shadow's frames, and by resource path: the bots, the default avatars
    // and the victory and defeat banners.
    static constexpr const char* Pictures = "pictures";

    // The chat's rows, tabs and cells ("chat row", "chat row favourite", "chat row selected", "chat tab", "chat tab
    // active", "chat cell" and its two states), "chat placeholder" and "chat last used".
    static constexpr const char* Chat = "chat";

    // Stand-ins for the downloaded packs: faces "smile_happy", "smile_wink" and others, gifts "gift_rose",
    // "gift_heart" and others.
    static constexpr const char* SmilesPack = "smiles pack";
    static constexpr const char* GiftsPack = "gifts pack";

    // "projected shadow 0" to "projected shadow 6": the blob a flying card casts, softer as the index falls.
    static constexpr int ProjectedShadowFrames = 7;

    // The height, as a fraction from the bottom, of the darker band of "banner veil".
    static constexpr float BannerBand = 0.867f;
    static std::string ProjectedShadowName(int frame) { return "projected shadow " + std::to_string(frame); }

    static void Register();
};

} // namespace qv
