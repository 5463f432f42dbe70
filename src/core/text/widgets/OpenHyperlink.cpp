/*
 * Start finds the text on the same object and makes it a raycast target, so that clicks can land
 * on it; each click then looks up the link under the pointer.
 */
#include "core/text/widgets/OpenHyperlink.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/native/UrlOpener.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void OpenHyperlink::Start() {
    _text = GetComponent<Text>();
    if (_text)
        _text->RaycastTarget = true;
}

void OpenHyperlink::OnPointerClick(const PointerEvent& event) {
    const auto link = _text ? _text->LinkAt(event.Position) : std::nullopt;
    if (!link)
        return;
    // Links with other schemes are only logged, without their address.
    if (UrlOpener::IsWebOrMail(*link))
        Service<UrlOpener>().Open(*link);
    else
        Log::Warning("OpenHyperlink: only https, http and mailto links are opened");
}

} // namespace qv
