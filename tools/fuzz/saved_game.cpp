// The offline save as the preferences hold it: read, checked, and written again when a game could go on from it.
#include "FuzzInput.h"

#include "engine/offline/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const fuzz::Run run;
    const GameCommand state = SavedGame::Read(JsonNode::Parse(fuzz::Text(data, size)));
    if (SavedGame::FindFault(state))
        return 0;

    // A sound save, saved again, loads as the same game.
    const std::string saved = state.ToJSONText();
    const GameCommand loaded = SavedGame::Read(JsonNode::Parse(saved));
    fuzz::Require(!SavedGame::FindFault(loaded), "a sound save stays sound when saved again");
    fuzz::Require(loaded.ToJSONText() == saved, "a sound save saved again is the same text");
    return 0;
}
