/*
 * Lets the user pick a virtual gift for a receiver and send it. The popup view sets up tabs and
 * list once the catalogue is ready; a tab change rebuilds the list, and a click on a gift swaps
 * the list for the purchase view. That view sets count, privacy and anonymity, then sends through
 * the card table if there is one, or else through the gift shop. Shop answers arrive as events
 * carrying a codename, on which the purchase view frees itself and closes the popup.
 */
#include "social/gifts/PickUserVirtualGiftView.h"

#include "backend/packs/DlcManager.h"
#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/services/ChatCatalogue.h"
#include "core/services/CurrencyWallet.h"
#include "core/services/GiftShop.h"
#include "core/images/ImagesLoaderManager.h"
#include "platform/text/Localization.h"
#include "social/gifts/UserVirtualGiftCells.h"
#include "social/profile/PopupProfileArgs.h"
#include "table/Quorvane.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace qv {

using namespace platform;

namespace {

// False as well when the pack manager or its gift packs are absent, which leaves the gift list
// empty.
bool PackUsable(const std::string& packId) {
    const DlcManager* dlc = Managers::Instance()->DLC();
    return dlc && dlc->Gifts() && dlc->Gifts()->CheckDlcPack(packId);
}

} // namespace

void PickUserVirtualGiftScroller::Start() {
    if (Scroller)
        Scroller->SetDataSource(this);
}

int PickUserVirtualGiftScroller::Rows() const {
    // At least one cell per row, so a zero or negative setting cannot divide by zero.
    const int perRow = std::max(NumberOfCellsPerRow, 1);
    // Rounds up: 7 gifts at 3 per row make (7 + 2) / 3 = 3 rows, 6 make 2, and none make 0.
    return (static_cast<int>(_data->size()) + perRow - 1) / perRow;
}

// Builds the list for a tag, or the recently sent gifts when the tag is null. Hidden and deleted
// gifts, and those whose pack is not usable, are left out of both. Without a catalogue the list
// becomes empty.
void PickUserVirtualGiftScroller::UpdateList(const ChatTag* tag) {
    auto cells = std::make_shared<std::vector<ChatGiftRowCellData>>();
    const auto* catalogue = Managers::Instance()->Products<ChatCatalogue>();
    const std::vector<ProductDescription>* gifts = catalogue ? catalogue->VirtualGifts() : nullptr;
    std::vector<const ProductDescription*> chosen;
    if (gifts) {
        if (!tag) {
            // Keeps the order of the stored codenames; one no longer in the catalogue is skipped.
            for (const std::string& codename : Managers::Instance()->Preferences()->LastChatGifts()) {
                const auto found = std::ranges::find_if(*gifts, [&](const ProductDescription& gift) {
                    return !gift.Hidden && !gift.Deleted && gift.Codename == codename;
                });
                if (found != gifts->end() && PackUsable(found->DlcPackId))
                    chosen.push_back(&*found);
            }
        } else {
            for (const ProductDescription& gift : *gifts)
                if (!gift.Hidden && !gift.Deleted && gift.HasTag(tag->Codename) && PackUsable(gift.DlcPackId))
                    chosen.push_back(&gift);
            // Lowest priority value first, with ties in catalogue order: priorities 5, 1, 5 come
            // out as the second, the first, the third gift.
            std::ranges::stable_sort(chosen, {}, [](const ProductDescription* gift) { return gift->Priority; });
        }
    }
    const Ref<PickUserVirtualGiftScroller> self(this);
    for (const ProductDescription* gift : chosen) {
        ChatGiftRowCellData cell;
        // The position in this filtered list, not in the catalogue; SelectedData looks the gift up
        // by it.
        cell.Index = static_cast<int>(cells->size());
        cell.ProductDescription = *gift;
        // The cell may outlive the scroller, so the reference is tested at the click.
        cell.Callback = [self](const ChatRowCellData& data) {
            if (self)
                self->OnCellClicked(data);
        };
        cells->push_back(std::move(cell));
    }
    // The new cells replace the old list as a whole, so anyone still sharing the old one does not
    // see it change midway. The reload must follow, as row counts and cells are read from the new
    // list.
    _data = std::move(cells);
    if (Scroller)
        Scroller->ReloadData();
}

void PickUserVirtualGiftScroller::OnCellClicked(const ChatRowCellData& data) {
    // Recorded before the callback runs, so SelectedData already gives the clicked gift inside it.
    _currentSelectedIndex = data.Index;
    if (_callback)
        _callback(data, nullptr);
}

const ChatGiftRowCellData* PickUserVirtualGiftScroller::SelectedData() const {
    // Null for an index outside the current list, including a negative one.
    if (_currentSelectedIndex < 0 || _currentSelectedIndex >= static_cast<int>(_data->size()))
        return nullptr;
    return &(*_data)[static_cast<std::size_t>(_currentSelectedIndex)];
}

CellView& PickUserVirtualGiftScroller::GetCellView(VirtualList& list, int dataIndex, int) {
    ChatGiftCellView& row = list.GetCellView(*CellTemplate);
    // The row gets the index of its first gift: row 2 at 3 per row starts at gift 6. The cells per
    // row are bounded as in Rows, so both agree.
    row.SetData(_data, dataIndex * std::max(NumberOfCellsPerRow, 1));
    return row;
}

int PurchaseUserVirtualGiftView::CountOf(float value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float count = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<int>(count);
}

void PurchaseUserVirtualGiftView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Send", &PurchaseUserVirtualGiftView::Send);
    // The delayed closing below asks for this method by the same string, so the two must stay
    // equal.
    methods.Add("HidePopup", &PurchaseUserVirtualGiftView::HidePopup);
}

void PurchaseUserVirtualGiftView::OnEnable() {
    // A shop answer that came while the view was disabled was not heard, so the flag is cleared
    // here.
    _isBusy = false;
    if (auto* shop = Managers::Instance()->InApp<GiftShop>()) {
        shop->PurchasedEvent().Subscribe(this, &PurchaseUserVirtualGiftView::ProcessVirtualProductPurchased);
        shop->FailedEvent().Subscribe(this, &PurchaseUserVirtualGiftView::ProcessVirtualProductPurchaseFailed);
    }
}

void PurchaseUserVirtualGiftView::OnDisable() {
    // The managers may already be gone when the view is disabled; then there is nothing to
    // unsubscribe from.
    if (!Managers::Existing())
        return;
    if (auto* shop = Managers::Existing()->InApp<GiftShop>()) {
        shop->PurchasedEvent().Unsubscribe(this);
        shop->FailedEvent().Unsubscribe(this);
    }
}

// Starts each gift from the same state: count 1, neither private nor anonymous, price for one
// piece. Receiver and gift are kept for Send and for matching the shop's answers.
void PurchaseUserVirtualGiftView::Show(const std::string& receiverId, const ProductDescription& gift) {
    _receiverId = receiverId;
    _productDescription = gift;
    _isBusy = false;
    if (Normalizer) {
        // A sprite that is at hand is used directly; otherwise the picture is loaded by the gift's
        // image name.
        if (const SpritePtr sprite = GiftSprite(gift))
            Normalizer->SpriteNormalize(sprite);
        else
            ImagesLoaderManager::Instance()->LoadImg(gift.Image, Normalizer.Get());
    }
    if (CurrencyIcon) {
        if (const auto* wallet = Managers::Instance()->Currency<CurrencyWallet>())
            CurrencyIcon->SetSprite(wallet->GetIcon(VirtualCurrency::chips, VirtualCurrencyIconType::original));
        CurrencyIcon->GetTransform().SetLocalScale({IconScale, IconScale, 1});
    }
    if (CountLabel)
        CountLabel->SetText("1");
    // Set without notifying, so CountValueChanged does not run; the count and price labels are
    // written here directly.
    if (CountSlider)
        CountSlider->SetValueWithoutNotify(1);
    if (PriceLabel)
        PriceLabel->SetText(std::to_string(gift.PriceChips));
    if (PrivateToggle)
        PrivateToggle->SetIsOn(false);
    if (AnonToggle)
        AnonToggle->SetIsOn(false);
    // A duration of 72 is shown as 3.
    if (DurationLabel)
        DurationLabel->SetText(Translate("Popup/UserGift/Date", gift.Duration / 24));
    if (GiftNameLabel)
        GiftNameLabel->SetText(ChatCatalogue::GetVirtualGiftsNameLocalized(gift));
    if (Container)
        Container->SetActive(true);
}

void PurchaseUserVirtualGiftView::Hide() {
    if (Container)
        Container->SetActive(false);
}

void PurchaseUserVirtualGiftView::CountValueChanged(float value) {
    // The slider can move before a gift has been shown; there is no price to multiply then.
    if (!_productDescription)
        return;
    const int count = CountOf(value);
    if (CountLabel)
        CountLabel->SetText(std::to_string(count));
    // The total for all pieces: a price of 50 at count 3 shows 150.
    if (PriceLabel)
        PriceLabel->SetText(std::to_string(_productDescription->PriceChips * count));
}

void PurchaseUserVirtualGiftView::Send() {
    if (!_productDescription || _isBusy)
        return;
    // Rounded by the same function as the label, so the number sent is the number shown; without a
    // slider it is 1.
    const int count = CountOf(CountSlider ? CountSlider->Value() : 1);
    const bool isPrivate = PrivateToggle && PrivateToggle->IsOn();
    const bool anonymous = AnonToggle && AnonToggle->IsOn();
    // Recorded on sending, before the outcome is known, so a failed purchase also enters the
    // recent gifts.
    Managers::Instance()->Preferences()->AddLastChatGift(_productDescription->Codename);
    // At a table the popup closes at once and the gift goes through the table. This path neither
    // sets the busy flag nor uses the shop, so the handlers below are not part of it.
    if (Quorvane::Instance) {
        if (PopupController::Instance)
            PopupController::Instance->HidePopup(PopupType::PickUserVirtualGift);
        Quorvane::Instance->SendVirtualGift(_productDescription->Codename, _receiverId, count, isPrivate, anonymous);
        return;
    }
    auto* shop = Managers::Instance()->InApp<GiftShop>();
    // Checked before the busy flag is set; without a shop no answer would come to clear it.
    if (!shop)
        return;
    // Busy until the answer: each press would otherwise spend the chips again.
    _isBusy = true;
    shop->PurchaseInternalGift(_productDescription->Codename, _receiverId, count, isPrivate, anonymous);
}

void PurchaseUserVirtualGiftView::HidePopup() {
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::PickUserVirtualGift);
}

void PurchaseUserVirtualGiftView::ProcessVirtualProductPurchased(const std::string& codename) {
    // The event names only the product, so answers about other gifts are ignored.
    if (!_productDescription || codename != _productDescription->Codename)
        return;
    _isBusy = false;
    // The popup stays for CloseDelay and is then closed, while the sound and the receiver's
    // profile follow immediately.
    Invoke("HidePopup", CloseDelay);
    Managers::Instance()->Audio()->PlaySound("game_chat_message");
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>(_receiverId));
}

void PurchaseUserVirtualGiftView::ProcessVirtualProductPurchaseFailed(const std::string& codename) {
    if (!_productDescription || codename != _productDescription->Codename)
        return;
    _isBusy = false;
    // A failure also closes the popup after the delay, but with no sound and no profile.
    Invoke("HidePopup", CloseDelay);
}

void PickUserVirtualGiftView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Back", &PickUserVirtualGiftView::Back);
}

const std::string& PickUserVirtualGiftView::ReceiverId() const {
    // A reference is returned, so the empty case needs a string that outlives the call.
    static const std::string none;
    return _args ? _args->ReceiverId : none;
}

bool PickUserVirtualGiftView::Init() {
    if (_initiated)
        return true;
    const auto* catalogue = Managers::Instance()->Products<ChatCatalogue>();
    const auto tags = catalogue ? catalogue->ChatTags(ChatTag::VirtualGifts) : std::nullopt;
    // Nothing is marked as done until the catalogue, its gifts and its tags are all there, so a
    // later Show tries again. Once it succeeds, the list and tabs are not set up a second time.
    if (!catalogue || !catalogue->VirtualGifts() || !tags)
        return false;
    _initiated = true;
    const Ref<PickUserVirtualGiftView> self(this);
    if (PickUserVirtualGiftScroller)
        PickUserVirtualGiftScroller->Init([self](const ChatGiftRowCellData& data, Ref<RectTransform> rect) {
            if (self)
                self->OnClick(data, rect);
        });
    if (DlcPackTabs)
        DlcPackTabs->Init(*tags, [self](const ChatTag* tag) {
            // The callbacks hold a reference that is tested, since the view may be gone when a tab
            // or cell reports.
            if (self)
                self->TabChanged(tag);
        });
    return true;
}

void PickUserVirtualGiftView::Show(const PopupArgsPtr& args) {
    // Until the setup succeeds the popup leaves its contents and arguments untouched.
    if (!Init())
        return;
    // Arguments of another type, or none, leave the previous receiver in place.
    if (auto pick = std::dynamic_pointer_cast<const PickUserVirtualGiftArgs>(args))
        _args = std::move(pick);
    // A gift picked earlier left the list hidden and the purchase view open; both are put back
    // here.
    if (MainContainer)
        MainContainer->SetActive(true);
    if (PurchaseUserVirtualGift)
        PurchaseUserVirtualGift->Hide();
    if (!DlcPackTabs)
        return;
    // Fills the list for the tab selected now, before the tabs themselves are updated.
    TabChanged(DlcPackTabs->SelectedChatTag());
    DlcPackTabs->UpdateFirstTab();
    DlcPackTabs->SelectLastTab();
}

void PickUserVirtualGiftView::TabChanged(const ChatTag* tag) {
    if (PickUserVirtualGiftScroller)
        PickUserVirtualGiftScroller->UpdateList(tag);
}

void PickUserVirtualGiftView::OnClick(const ChatGiftRowCellData& data, Ref<RectTransform>) {
    // The list gives way to the purchase view; the next Show brings it back.
    if (MainContainer)
        MainContainer->SetActive(false);
    if (PurchaseUserVirtualGift)
        PurchaseUserVirtualGift->Show(ReceiverId(), data.ProductDescription);
}

void PickUserVirtualGiftView::Back() {
    if (!PopupController::Instance)
        return;
    // The receiver's profile is shown before this popup is hidden, and without a popup controller
    // neither happens.
    PopupController::Instance->ShowImmediatelyPopup(PopupType::UserProfile,
                                                    std::make_shared<PopupProfileArgs>(ReceiverId()));
    PopupController::Instance->HideImmediatelyPopup(PopupType::PickUserVirtualGift);
}

} // namespace qv
