/*
 * Reads the top 20 and the temporary tops from one reply, and tells a daily from a monthly top by
 * its length alone.
 */
#include "backend/records/TopsDTO.h"

#include "core/records/json/JsonWriter.h"

#include <algorithm>

namespace qv {

namespace {

// A top of more than 2 and up to 26 days, say 7, matches neither getter.
constexpr double DailyDays = 2.0;
constexpr double MonthlyDays = 26.0;

} // namespace

TopsDTO::TopsDTO(std::string_view text) : _node(JsonNode::Parse(text)) {
    const JsonNode data = _node["data"];
    for (const JsonNode& element : data["rating_top_20"].Elements())
        RatingTopItems.emplace_back(element.AsText());
    TemporaryTops = data.List<TemporaryTopDTO>("temporary_tops");
}

// The pointer aims into `TemporaryTops`, so changing that vector can leave it dangling.
const TemporaryTopDTO* TopsDTO::GetDailyTop() const {
    const auto found =
        std::ranges::find_if(TemporaryTops, [](const TemporaryTopDTO& top) { return top.SpanDays() <= DailyDays; });
    return found == TemporaryTops.end() ? nullptr : &*found;
}

const TemporaryTopDTO* TopsDTO::GetMounthlyTop() const {
    const auto found =
        std::ranges::find_if(TemporaryTops, [](const TemporaryTopDTO& top) { return top.SpanDays() > MonthlyDays; });
    return found == TemporaryTops.end() ? nullptr : &*found;
}

std::string TopsDTO::ToString() const {
    return _node.IsObject() ? CompactJson(_node.Value()) : "null";
}

} // namespace qv
