/*
 * Sizes the rectangle to the part of the texture that UvRect selects: a 512 by 256 texture with a
 * UvRect half as wide gives 256 by 256.
 */
#include "platform/ui/RawImage.h"

#include "platform/scene/Description.h"

namespace qv::platform {

void RawImage::SetNativeSize() {
    if (_texture)
        SetFixedSize({_texture->Width * UvRect.width, _texture->Height * UvRect.height});
}

std::string RawImage::Describe() const {
    Description text(Graphic::Describe());
    if (_texture)
        text.Quote("texture", _texture->Name);
    return text;
}

} // namespace qv::platform
