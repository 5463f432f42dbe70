#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/catalogue/ChatTag.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "table/services/TablePacks.h"

#include <functional>

namespace qv {

// One tab of a chat picker's strip: a catalogue tag, or the user's recent items (index -1).
class DlcPackTab : public platform::Component {
public:
    using Selected = std::function<void(int index)>;

    platform::Ref<platform::Image> Background;
    platform::SpritePtr ActiveSprite;
    platform::SpritePtr NeutralSprite;
    platform::Ref<SpriteNormalizer> Icon; // May be absent, as may the two below.
    platform::SpritePtr LastIconSprite;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::CanvasGroup> ContentGroup;
    platform::Ref<platform::Button> Button;
    platform::Ref<TablePacks> Packs; // Where the tag's icon is looked up.

    // Each names the tab's object: "Tab " and the tag's codename, or "Tab Recent".
    void Init(const ChatTag& tag, int index, Selected onSelected);
    void InitLastSelected(int index, Selected onSelected);
    int Index() const { return _index; }
    void SetSelected(bool value);
    void OnClick();

private:
    int _index = -1;
    platform::Transient<Selected> _onSelected;
};

} // namespace qv
