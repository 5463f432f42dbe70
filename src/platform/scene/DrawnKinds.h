#pragma once

#include <cstdint>
#include <type_traits>

namespace qv::platform {

class BendDeformer;
class BlendModeEffect;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Text;
class TranslucentImage;

// The components that drawing a frame looks for on every object. A component's kinds are known when it is added, so
// the object finds them without a cast.
namespace drawn {

template <class... Types>
struct Kinds {
    static constexpr int Count = sizeof...(Types);

    // The place of `T` itself among them, or -1.
    template <class T>
    static constexpr int IndexOf() {
        int index = 0, found = -1;
        ((std::is_same_v<T, Types> ? found = index : 0, ++index), ...);
        return found;
    }

    // One bit for each of them that `T` is or derives from.
    template <class T>
    static constexpr std::uint16_t MaskOf() {
        std::uint16_t mask = 0, bit = 1;
        ((mask |= std::is_base_of_v<Types, T> ? bit : 0, bit <<= 1), ...);
        return mask;
    }
};

using All = Kinds<Canvas, CanvasGroup, Graphic, Mask, Text, TranslucentImage, BendDeformer, BlendModeEffect>;

template <class T>
constexpr int IndexOf = All::IndexOf<T>();
template <class T>
constexpr std::uint16_t MaskOf = All::MaskOf<T>();

} // namespace drawn

} // namespace qv::platform
