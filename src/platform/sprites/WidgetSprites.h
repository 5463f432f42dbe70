#pragma once

namespace qv::platform {

class SpriteAtlas;

// The names of the sprites that widgets are made of. They are white, to be tinted by the image's colour.
struct WidgetSprites {
    static constexpr const char* Atlas = "widgets";

    // With borders, for sliced images.
    static constexpr const char* Panel = "panel";
    static constexpr const char* Button = "button";
    static constexpr const char* Field = "field"; // Small corners: input fields, check boxes, list rows.
    static constexpr const char* Outline = "outline";
    static constexpr const char* Track = "track"; // Round ends at a height of 16: sliders, progress bars.
    static constexpr const char* Shadow = "shadow";

    // A plain square: backdrops, veils and rules, whose look is their colour alone.
    static constexpr const char* Fill = "fill";
    // Opaque at the left edge, clear at the right: the soft end of a strip whose text runs under it.
    static constexpr const char* Fade = "fade";

    static constexpr const char* Circle = "circle";
    static constexpr const char* Ring = "ring";
    static constexpr const char* Knob = "knob";
    static constexpr const char* Check = "check";
    static constexpr const char* Arrow = "arrow"; // Points down.
    static constexpr const char* Close = "close";
    static constexpr const char* Plus = "plus";
    static constexpr const char* Spinner = "spinner";

    static void AddTo(SpriteAtlas& atlas);
};

} // namespace qv::platform
