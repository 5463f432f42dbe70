#pragma once

#include "core/records/catalogue/ProductDescription.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <optional>

namespace qv {

// One row of the phrase list.
class ChatPhraseView : public platform::Component {
public:
    using Clicked = std::function<void(ChatPhraseView&)>;

    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::Image> Background;
    platform::SpritePtr NormalBG, FavoritesBG, SelectedBG;
    bool IsHidden = false;
    bool IsFavorite = false;
    bool IsSelected = false;
    platform::Ref<platform::Text> PhraseText; // May be absent, as may the price.
    platform::Ref<platform::Text> PriceText;
    std::optional<qv::ProductDescription> ProductDescription; // None for a spare row.

    void InitPhrase(const qv::ProductDescription& productDescription, Clicked callback);
    void UpdateBG();
    void OnClick();

private:
    platform::Transient<Clicked> _callback;
};

} // namespace qv
