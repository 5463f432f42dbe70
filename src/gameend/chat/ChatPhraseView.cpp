/*
 * Shows one phrase with its optional price and reports clicks to the callback given by the list.
 * The flags are plain fields, so a change to them shows only after UpdateBG.
 */
#include "gameend/chat/ChatPhraseView.h"

#include "core/services/ChatCatalogue.h"

namespace qv {

void ChatPhraseView::InitPhrase(const qv::ProductDescription& productDescription, Clicked callback) {
    ProductDescription = productDescription;
    _callback = std::move(callback);
    if (PhraseText)
        PhraseText->SetText(ChatCatalogue::GetChatNameLocalized(productDescription));
    if (PriceText) {
        // A price of 0 hides the label.
        const bool priced = productDescription.PriceChips != 0;
        PriceText->GetGameObject().SetActive(priced);
        if (priced)
            PriceText->SetText(std::to_string(productDescription.PriceChips));
    }
}

void ChatPhraseView::UpdateBG() {
    if (Container)
        Container->SetActive(!IsHidden);
    if (!Background)
        return;
    Background->SetEnabled(!IsHidden);
    // Selection wins over favourite.
    Background->SetSprite(IsSelected ? SelectedBG : IsFavorite ? FavoritesBG : NormalBG);
}

void ChatPhraseView::OnClick() {
    if (*_callback)
        (*_callback)(*this);
}

} // namespace qv
