/*
 * Fills one side of a gift row in two steps. The message's speaker and the gift's status decide
 * the names, title, obtain button and height; the product's category then decides which of three
 * gift panels is shown and how its icon and texts are found. The height is written to the
 * container, where Height reads it back for the enclosing row.
 */
#include "social/friends/chat/ChatWithFriendListItemContent.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/EnumNames.h"
#include "core/services/ProductCatalogue.h"
#include "core/text/StringExtended.h"
#include "platform/text/Culture.h"
#include "platform/text/Localization.h"
#include "platform/ui/text/RichText.h"

namespace qv {

using namespace platform;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

float ChatWithFriendListItemContent::Height() const {
    // Without a container the height is 0.
    return MainContainer ? MainContainer->SizeDelta.y : 0;
}

void ChatWithFriendListItemContent::SetData(const PrivateChatMessage& message, const Relationship& rel) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    const std::optional<ValuableGift>& gift = message.ValuableGift;
    // A message without a gift counts as prepared, so it gets neither the obtained mark nor the
    // button.
    const ValuableGiftStatus status = gift ? gift->Status : ValuableGiftStatus::prepared;

    if (Date) {
        // The date follows the user's chosen language; in English, 5 March 2024 reads "5 March
        // 2024", with the obtained text appended directly when it applies.
        const Culture& culture = Culture::Of(EnumName(preferences.CurrentLanguage()));
        std::string text = culture.FormatDate(message.InsertedAt, "d MMMM yyyy");
        if (status == ValuableGiftStatus::obtained)
            text += Translate("Friends/TabFriends/Chat/MsgGiftObtained");
        Date->SetText(text);
    }

    // The lower height serves every case but one: a friend's gift still to be obtained needs room
    // for the button. With the default fields that is 398 against 336.
    float height = ObtainedHeight;
    const bool fromFriend = message.SpeakerId == rel.FriendId;
    if (fromFriend) {
        // Escaped because the name goes into rich text: a typed "<b>" appears as those characters
        // instead of turning the text bold.
        const std::string name = EscapeRichText(rel.Friend ? rel.Friend->Username() : "");
        if (Username)
            Username->SetText(name);
        if (Title)
            Title->SetText(Translate("Friends/TabFriends/Chat/MsgTitleOther", name));
        const bool waiting = status == ValuableGiftStatus::sended;
        Show(ButtonObtain, waiting);
        if (waiting)
            height = SendedHeight;
    } else {
        if (Username)
            Username->SetText(EscapeRichText(preferences.GetUserRating().Username()));
        if (Title)
            Title->SetText(Translate("Friends/TabFriends/Chat/MsgTitleMain"));
        // The user cannot claim a gift they gave, so the button stays hidden whatever the status.
        Show(ButtonObtain, false);
    }
    if (MainContainer)
        MainContainer->SizeDelta.y = height;

    // With no gift or no product both strings are empty, which hides all three panels and skips
    // the branches below.
    const std::string category = gift && gift->Product ? gift->Product->Category : "";
    const std::string codename = gift && gift->Product ? gift->Product->Codename : "";
    Show(BoosterContent, category == "booster");
    Show(ChipsPackContent, category == "currency_pack");
    Show(CoffeeCupContent, category == "coffee_cup");
    // A description is found only through the catalogue, so the branches that test the description
    // may use the catalogue without testing it again.
    auto* catalogue = Managers::Instance()->Products<ProductCatalogue>();
    const ProductDescription* description =
        catalogue && !codename.empty() ? catalogue->GetProductDescription(codename) : nullptr;
    if (category == "booster") {
        // The booster icon needs only the codename, while the currency pack's icon below also
        // waits for a description.
        if (BoosterIcon && BoostersAtlas)
            BoosterIcon->SetSprite(BoostersAtlas->GetSprite(codename));
        if (description && GiftTitle)
            GiftTitle->SetText(StringExtended::Capitalize(catalogue->GiftBoosterName(*description)));
    } else if (category == "currency_pack") {
        if (description) {
            if (ChipsIcon && ChipsAtlas)
                ChipsIcon->SetSprite(ChipsAtlas->GetSprite(codename));
            if (ChipsDescription)
                ChipsDescription->SetText(catalogue->CurrencyPackDescription(*description));
            if (GiftTitle)
                GiftTitle->SetText(StringExtended::Capitalize(catalogue->GiftCurrencyPackName(*description)));
        }
    } else if (category == "coffee_cup") {
        // The title key is built from the codename: "latte" would give
        // "Friends/TabFriends/Chat/Gift/latte_title".
        if (GiftTitle)
            GiftTitle->SetText(Translate("Friends/TabFriends/Chat/Gift/" + codename + "_title"));
    }
}

} // namespace qv
