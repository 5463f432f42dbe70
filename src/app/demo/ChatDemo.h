#pragma once

#include "engine/model/GameCommand.h"

#include <memory>
#include <vector>

namespace qv {

// Development scenes of the table chat over the seats of a table of three: the phrase picker, the smile and gift
// grids, the send-gift dialog, gifts in flight and a received smile. The catalogue is a fixture and the packs are the
// sprite generator's.
struct ChatDemo {
    static constexpr const char* PhrasesScene = "chat phrases demo";
    static constexpr const char* SmilesScene = "chat smiles demo";
    static constexpr const char* GiftsScene = "chat gifts demo";
    static constexpr const char* SendGiftScene = "chat send gift demo";
    static constexpr const char* FlightsScene = "chat gift flights demo";
    static constexpr const char* SmileScene = "chat smile demo";

    static constexpr const char* Catalogue = "Demo/Chat/catalogue";

    // The user sits at 1; Beatrix at 2 refuses gifts, Cid at 3 accepts everything.
    static std::vector<std::shared_ptr<UserItem>> Players();

    // Hands the fixture catalogue to the catalogue manager.
    static void LoadCatalogue();

    static void Register();
};

} // namespace qv
