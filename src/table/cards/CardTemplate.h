#pragma once

namespace qv::platform {
class GameObject;
}

namespace qv {

// The card object that the pool "Card" is filled with.
struct CardTemplate {
    static constexpr const char* Path = "Quorvane/Decks/deck_standard";

    static void Register();

    // A new card under `parent`, as the template makes it.
    static platform::GameObject& Build(platform::GameObject& parent);
};

} // namespace qv
