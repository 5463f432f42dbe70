#pragma once

namespace qv {

// The kinds of skins, as a catalogue skin's `Type` gives them.
enum class SkinType { Table = 0, Deck = 1, CardBack = 2, AvatarFrame = 3 };

} // namespace qv
