#pragma once

#include "selfplay/Options.h"

#include <ostream>

namespace qv::selfplay {

// The tool's two modes. Each needs an engine with the client's content, and says on `errors` why it failed.
bool RunGames(const Options& options, std::ostream& out, std::ostream& errors);
bool RunTimeline(const Options& options, std::ostream& out, std::ostream& errors);

} // namespace qv::selfplay
