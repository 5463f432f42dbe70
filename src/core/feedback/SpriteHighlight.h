/*
 * Applies the highlight's fade to a sprite renderer, which must be set before the first update.
 */
#pragma once

#include "core/feedback/Highlight.h"
#include "platform/graphics/SpriteRenderer.h"

namespace qv {

class SpriteHighlight : public Highlight {
public:
    platform::Ref<platform::SpriteRenderer> Sprite;

private:
    platform::Visual& Target() const override { return *Sprite; }
};

} // namespace qv
