// A message of the gameplay channel, as it comes from the server, and what the client asks of it.
#include "FuzzInput.h"

#include "engine/model/GameCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const fuzz::Run run;
    const GameCommand command(JsonNode::Parse(fuzz::Text(data, size)));
    if (!command.IsParsed())
        return 0;

    for (const int seat : {0, 1, 2, 3, 4}) {
        (void)command.GetPlayer(seat);
        (void)command.GetRetakeRule(seat);
        (void)command.GetBoostersFor(seat);
    }
    GameCommand sorted = command.DeepCopy();
    sorted.FillStatusLists();

    // Reading what was written loses nothing more: the second text is the first.
    const std::string written = command.ToJSONText();
    const GameCommand again(command.ToJSON());
    fuzz::Require(again.IsParsed(), "a written command reads again");
    fuzz::Require(again.ToJSONText() == written, "a written command reads back as itself");
    return 0;
}
