#pragma once

#include "gameend/views/PromoSeriesView.h"
#include "platform/ui/Builders.h"

namespace qv {

// A series widget: the five league marks and the three division marks on one row each, a glow and, with
// `withHint`, the hint below them.
PromoSeriesView& BuildPromoSeriesView(platform::ui::Parent parent, std::string name, const platform::ui::Place& place,
                                      bool withHint);

} // namespace qv
