// Scores the deal of a command as the offline server does at the end of a deal: opens its line with the command's
// bids and scores the command's takes by its rules. "surrender" at the top level scores a surrender instead.
#include "FuzzInput.h"

#include "engine/model/GameCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const fuzz::Run run;
    const JsonNode node = JsonNode::Parse(fuzz::Text(data, size));
    GameCommand state(node);
    if (!state.IsParsed())
        return 0;

    ScoreList& scores = state.ScoreList;
    scores.InitScoreLine(state);
    const int deal = static_cast<int>(scores.List().size()) - 1;
    scores.SetScoreListTakens(state.Takens, deal, state.GameRules, node.Flag("surrender"));
    for (const ScoreLine& line : scores.List())
        (void)ScoreList::FindBidder(line);
    (void)ScoreList::CalcCardsPoints(state.Cards);

    // The scored list is written with the command, and reads back as it was written.
    const std::string written = RecordText(scores);
    fuzz::Require(RecordText(qv::ScoreList(JsonNode::Parse(written))) == written, "a scored list reads back");
    return 0;
}
