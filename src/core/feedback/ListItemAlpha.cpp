#include "core/feedback/ListItemAlpha.h"

namespace qv {

void ListItemAlpha::Update() {
    if (!TopLine || !CanvasGroup)
        return;
    // In world units, like the positions: the canvas is scaled to the screen.
    const float height = ThisRect->SizeDelta.y * ThisRect->WorldScale().y;
    const float top = ThisRect->Position().y + (1 - ThisRect->Pivot.y) * height;
    const float overlap = top - TopLine->Position().y;
    CanvasGroup->SetAlpha(overlap <= 0 ? 1 : overlap < height ? (height - overlap) / height : 0);
}

} // namespace qv
