/*
 * Shows one received gift in a popup and lets the user delete it or open its sender. Open packs
 * the cell's data, the source rectangle and a deletion callback into shared arguments; Show keeps
 * them and schedules UpdateContent, which fills the labels. The sender's name and the deletion are
 * answered later by the back end, so their callbacks hold on to the arguments they were started
 * with. Those arguments also tell a late answer whether the popup has moved on to another gift.
 */
#include "social/gifts/UserVirtualGiftView.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/services/ChatCatalogue.h"
#include "platform/text/Localization.h"
#include "platform/ui/text/RichText.h"
#include "social/profile/PopupProfileArgs.h"
#include "social/profile/UserProfileMenu.h"

#include <chrono>
#include <cstdio>

namespace qv {

using namespace platform;

void UserVirtualGiftView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // The name must match the string that Show passes to Invoke.
    methods.Add("UpdateContent", &UserVirtualGiftView::UpdateContent);
    methods.Add("Delete", &UserVirtualGiftView::Delete);
    methods.Add("ShowSenderProfile", &UserVirtualGiftView::ShowSenderProfile);
}

std::string UserVirtualGiftView::DateText(DateTime time) {
    // Floor rounds down to the start of the day, also for times before the epoch, where plain
    // truncation would land on the next day.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

bool UserVirtualGiftView::IsNoSender(const std::string& senderId) {
    // The search also gives npos for an empty string, so that case needs no test of its own. Of
    // the digits, just the exact text "0" counts as no sender.
    return senderId == "0" || senderId.find_first_not_of(" \t\r\n") == std::string::npos;
}

void UserVirtualGiftView::Open(const UserVirtualGiftRowCellData& data, Ref<RectTransform> source,
                               std::function<void(const UserVirtualGiftArgs&)> deleted) {
    if (!PopupController::Instance)
        return;
    // `source` is copied here and not moved, because the test below still needs it.
    auto args = std::make_shared<UserVirtualGiftArgs>(data, source, std::move(deleted));
    if (source)
        PopupController::Instance->ShowPopup(PopupType::UserVirtualGift, args, *source);
    else
        PopupController::Instance->ShowPopup(PopupType::UserVirtualGift, args);
}

void UserVirtualGiftView::Show(const PopupArgsPtr& args) {
    // Null or arguments of another type give null here, and the view then keeps what it had.
    auto gift = std::dynamic_pointer_cast<const UserVirtualGiftArgs>(args);
    if (!gift)
        return;
    _args = std::move(gift);
    _isBusy = false;
    // The fill reads _args when it runs, not now, so it draws the gift of the latest Show.
    Invoke("UpdateContent", FillDelay);
}

void UserVirtualGiftView::UpdateContent() {
    if (!_args || !_args->Data.UserVirtualGift)
        return;
    const ProductDescription& product = _args->Data.ProductDescription;
    const UserVirtualGift& gift = *_args->Data.UserVirtualGift;
    if (NameLabel)
        NameLabel->SetText(ChatCatalogue::GetVirtualGiftsNameLocalized(product));
    if (SenderNameGO) {
        const bool named = !IsNoSender(gift.SenderId);
        SenderNameGO->SetActive(named);
        if (named) {
            // Emptied first, so the previous sender's name does not stand beside this gift while
            // the request runs or if it fails.
            if (SenderNameLabel)
                SenderNameLabel->SetText("");
            const Ref<UserVirtualGiftView> self(this);
            // The capture keeps these arguments alive, so no later ones can get the same address.
            // Comparing the pointers is therefore enough to recognise a later opening.
            const std::shared_ptr<const UserVirtualGiftArgs> asked = _args;
            Managers::Instance()->Http()->GetRatingLight(
                [self, asked](const HttpResponseResult&, const std::optional<UserRating>& sender) {
                    // A later opening owns the label.
                    if (self && sender && self->_args == asked && self->SenderNameLabel)
                        self->SenderNameLabel->SetText(EscapeRichText(sender->Username()));
                },
                gift.SenderId);
        }
    }
    if (Normalizer) {
        if (const SpritePtr sprite = GiftSprite(product))
            Normalizer->SpriteNormalize(sprite);
        else if (Placeholder)
            Normalizer->SpriteNormalize(Placeholder);
    }
    if (CountLabel)
        CountLabel->SetText("x" + std::to_string(gift.Count));
    if (DateLabel)
        DateLabel->SetText(
            Translate("Popup/UserVirtualGift/Date", DateText(gift.InsertedAt), DateText(gift.ExpiresOn)));
    if (PrivateLabel)
        PrivateLabel->SetActive(gift.Private);
    if (AnonLabel)
        AnonLabel->SetActive(gift.Anon);
    if (DeleteButton) {
        // The test for an empty id matters because a gift may have an empty sender id, which would
        // otherwise match a session without a user.
        const std::string me = Managers::Instance()->Preferences()->Session().UserId;
        DeleteButton->SetActive(!me.empty() && (me == gift.UserId || me == gift.SenderId));
    }
}

void UserVirtualGiftView::Delete() {
    if (!_args || !_args->Data.UserVirtualGift || _isBusy)
        return;
    // Set before the request goes out, so a second press while it runs does not send another
    // deletion.
    _isBusy = true;
    const Ref<UserVirtualGiftView> self(this);
    // Held by the callback, so the gift reported as deleted is the one requested, even if _args
    // has changed since.
    const std::shared_ptr<const UserVirtualGiftArgs> args = _args;
    Managers::Instance()->Http()->UserVirtualGiftDelete(
        args->Data.UserVirtualGift->Id, [self, args](const HttpResponseResult&, bool deleted) {
            if (!self)
                return;
            // Cleared before the result is looked at. After a failed deletion the popup stays open
            // and the user can try again.
            self->_isBusy = false;
            if (!deleted)
                return;
            if (args->Callback)
                args->Callback(*args);
            if (PopupController::Instance)
                PopupController::Instance->HidePopup(PopupType::UserVirtualGift);
        });
}

void UserVirtualGiftView::ShowSenderProfile() {
    if (!_args || !_args->Data.UserVirtualGift)
        return;
    // Copied out of the arguments, so the id stays valid while the popups below are closed and
    // reopened.
    const std::string senderId = _args->Data.UserVirtualGift->SenderId;
    if (IsNoSender(senderId))
        return;
    if (UserProfileMenu::Instance)
        UserProfileMenu::Instance->UserHideUserVirtualGifts();
    if (!PopupController::Instance)
        return;
    PopupController::Instance->HidePopup(PopupType::UserVirtualGift);
    // The sender opens in the same popup type, so a profile already on screen has to go before the
    // new one is shown.
    PopupController::Instance->HideImmediatelyPopup(PopupType::UserProfile);
    PopupController::Instance->ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>(senderId));
}

} // namespace qv
