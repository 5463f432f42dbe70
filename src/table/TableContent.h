#pragma once

namespace qv {

// Registers the table's object templates: the skins of the table and the deck.
void RegisterTableContent();

} // namespace qv
