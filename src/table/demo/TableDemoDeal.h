#pragma once

namespace qv {

// The demo's deal: a table controller with three seats, the deck arriving at the local dealer and dealing to the
// hands and the widow, which gathers its cards and turns them up.
void AddTableDemoDeal();

} // namespace qv
