/*
 * Fills the gift dialog from a product and turns the player's choices into one send. Show keeps a
 * copy of the product, and the later price updates and Send read that copy, so nothing is priced
 * or sent before a first Show. The slider leads through CountValueChanged and Count to ShowPrice,
 * while Send reads the slider, the toggles and the receiver afresh at the moment it runs. Widgets
 * are tested before use, so a dialog without some of them still works.
 */
#include "gameend/chat/ChatUserGift.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/text/NumberExteneded.h"
#include "gameend/chat/ChatServices.h"
#include "platform/text/Localization.h"
#include "table/Quorvane.h"

#include <algorithm>
#include <cmath>

namespace qv {

using namespace platform;

void ChatUserGift::Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) {
    UpdateUserList(currentPlayerPosition, userList);
}

void ChatUserGift::UpdateUserList(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) {
    if (Destinations)
        Destinations->Init(currentPlayerPosition, userList, false, ChatDestinations::Gifts);
}

void ChatUserGift::SetReceiver(int position) {
    if (Destinations)
        Destinations->SetReceiver(position);
}

void ChatUserGift::Show(const ProductDescription& productDescription) {
    _productDescription = productDescription;
    if (productDescription.Hidden || productDescription.Deleted)
        return;
    if (!Packs || !Packs->CheckDlcPack(ChatPackKind::Gifts, productDescription.DlcPackId))
        return;
    if (ChipsValue) {
        const CurrencyWallet* wallet = chat::Wallet();
        ChipsValue->SetText(NumberExteneded::ToShortString(wallet ? wallet->GetChips() : 0));
    }
    const SpritePtr picture = chat::ItemSprite(Packs.Get(), ChatPackKind::Gifts, productDescription);
    // This check comes before the gift's own widgets are touched. Up to here just the chips text
    // has changed.
    if (!picture)
        return;
    if (Normalizer)
        Normalizer->SpriteNormalize(picture);
    if (CurrencyIcon) {
        const CurrencyWallet* wallet = chat::Wallet();
        const SpritePtr chips =
            wallet ? wallet->GetIcon(VirtualCurrency::chips, VirtualCurrencyIconType::original) : nullptr;
        // Without a wallet the sprite is cleared and the icon keeps its last size. Otherwise the
        // size follows the picture: a region 100 wide gives 19.16.
        CurrencyIcon->SetSprite(chips);
        if (chips)
            CurrencyIcon->GetRectTransform()->SizeDelta = chips->Region.Size() * IconScale;
    }
    // Setting the value this way doesn't call CountValueChanged, so the labels are written by the
    // explicit ShowPrice(1) below.
    if (CountSlider)
        CountSlider->SetValueWithoutNotify(1);
    ShowPrice(1);
    // Both toggles go back to off so that a choice made for an earlier gift doesn't carry over to
    // this one.
    if (PrivateToggle)
        PrivateToggle->SetIsOn(false);
    if (AnonToggle)
        AnonToggle->SetIsOn(false);
    if (DurationLabel) {
        constexpr std::string_view term = "Popup/UserGift/Date";
        // The term is looked up before it is translated, so a language without it leaves the label
        // empty. The number put into the format is the duration over 24: 72 gives 3.
        const std::string format = Service<Localization>().HasTerm(term) ? Translate(term) : std::string();
        DurationLabel->SetText(format.empty() ? std::string() : Format(format, productDescription.Duration / 24));
    }
    if (GiftNameLabel)
        GiftNameLabel->SetText(ChatCatalogue::GetVirtualGiftsNameLocalized(productDescription));
    // Opens last, when the widgets already hold the new gift.
    if (ChatAnimations)
        ChatAnimations->ShowImmediately();
}

// Without a slider the count is 1. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int ChatUserGift::Count() const {
    const float value = CountSlider ? CountSlider->Value() : 1;
    return static_cast<int>(std::nearbyint(value)); // The default rounding goes half to even.
}

std::int64_t ChatUserGift::TotalPrice(int priceChips, int count) {
    // Widened before multiplying, since 2,000,000,000 chips times 3 would overflow a 32-bit int.
    // The limit affects just the price text: Send passes on the count, not the total.
    const std::int64_t total = static_cast<std::int64_t>(priceChips) * count;
    return std::clamp<std::int64_t>(total, -MaxPrice, MaxPrice);
}

void ChatUserGift::ShowPrice(int count) {
    if (CountLabel)
        CountLabel->SetText(std::to_string(count));
    if (PriceLabel && *_productDescription)
        PriceLabel->SetText(std::to_string(TotalPrice((*_productDescription)->PriceChips, count)));
}

void ChatUserGift::CountValueChanged(float) {
    // The slider may move before a product has been shown, and then there is no price to work out.
    if (*_productDescription)
        ShowPrice(Count());
}

void ChatUserGift::Send() {
    if (!*_productDescription)
        return;
    // A missing destination list counts as 0 too, so the dialog stays open and nothing is recorded
    // or sent.
    const int receiver = Destinations ? Destinations->GetReceiverPosition() : 0;
    if (receiver == 0)
        return;
    // The first star goes through the Transient wrapper and the second through the optional, which
    // was tested above.
    const ProductDescription& product = **_productDescription;
    Managers::Instance()->Preferences()->AddLastChatGift(product.Codename);
    const bool isPrivate = PrivateToggle && PrivateToggle->IsOn();
    const bool isAnonymous = AnonToggle && AnonToggle->IsOn();
    if (Quorvane::Instance)
        Quorvane::Instance->SendVirtualGift(product.Codename, receiver, Count(), isPrivate, isAnonymous);
    Hide();
}

void ChatUserGift::Hide() {
    if (ChatAnimations && ChatAnimations->IsOpen())
        ChatAnimations->HideImmediately();
}

void ChatUserGift::HideImmediately() {
    if (ChatAnimations)
        ChatAnimations->HideImmediately();
}

void ChatUserGift::Minimize() {
    if (ChatAnimations)
        ChatAnimations->Minimize();
}

void ChatUserGift::Maximize() {
    if (ChatAnimations)
        ChatAnimations->Maximize();
}

} // namespace qv
