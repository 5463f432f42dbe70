#include "platform/graphics/Visual.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace qv::platform {

std::string Visual::Describe() const {
    if (_color == Color::White())
        return {};
    std::ostringstream text;
    text << "color=#" << std::hex << std::uppercase << std::setfill('0');
    for (const float channel : {_color.r, _color.g, _color.b, _color.a})
        text << std::setw(2) << std::lround(Clamp01(channel) * 255);
    return text.str();
}

} // namespace qv::platform
