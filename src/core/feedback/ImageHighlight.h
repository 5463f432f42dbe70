/*
 * Applies the highlight's fade to a UI image, which must be set before the first update.
 */
#pragma once

#include "core/feedback/Highlight.h"
#include "platform/ui/Image.h"

namespace qv {

class ImageHighlight : public Highlight {
public:
    platform::Ref<platform::Image> Image;

private:
    platform::Visual& Target() const override { return *Image; }
};

} // namespace qv
