/*
 * Fills the atlases that GameArt names by handing each one to the art function that draws its
 * pictures.
 */
#include "core/art/GameArt.h"

#include "core/art/Artists.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv {

// The SpriteLibrary service must be available before this runs, since every atlas is taken from
// it.
void GameArt::Register() {
    auto& library = platform::Service<platform::SpriteLibrary>();
    art::AddDeck(library.EditAtlas(Deck));
    art::AddCardBacks(library.EditAtlas(CardBacks));
    art::AddTables(library.EditAtlas(Tables));
    art::AddSuits(library.EditAtlas(Suits));
    art::AddLeagues(library.EditAtlas(Leagues));
    art::AddFlags(library.EditAtlas(Flags));
    art::AddCurrency(library.EditAtlas(Currency));
    art::AddScoreMarks(library.EditAtlas(ScoreMarks));
    art::AddScoreDigits(library.EditAtlas(ScoreDigits));
    art::AddBoosters(library.EditAtlas(Boosters));
    art::AddCurrencyPacks(library.EditAtlas(CurrencyPacks));
    art::AddAvatarFrames(library.EditAtlas(AvatarFrames));
    art::AddDeckPreviews(library.EditAtlas(DeckPreviews));
    art::AddAchievements(library.EditAtlas(Achievements));
    art::AddPictures(library.EditAtlas(Pictures));
    // Two functions share this atlas, so their picture names must not clash.
    art::AddScreenPictures(library.EditAtlas(Pictures));
    art::AddChat(library.EditAtlas(Chat));
    // One call fills both chat packs, and the order of the arguments decides which atlas gets the
    // faces and which the gifts.
    art::AddChatPacks(library.EditAtlas(SmilesPack), library.EditAtlas(GiftsPack));
}

} // namespace qv
