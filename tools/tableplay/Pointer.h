#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace qv::tableplay {

// The screen point a person presses for the object: the middle of its rectangle, or its position.
platform::Vector2 ScreenPointOf(const platform::GameObject& object);

// Why a press at the object's middle would not reach it, as a person sees and presses it: switched off, faded out,
// covered by another object or locked. Empty when it would.
std::string WhyNotPressable(const platform::GameObject* object);

} // namespace qv::tableplay
