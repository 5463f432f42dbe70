/*
 * Runs the pages of tables, decks and card backs. UpdateList filters the catalogue, reads the skin
 * in use and the owned list from the preferences, and Fill turns these into items for the list or
 * grid. A click in a cell comes back through InstallCallback, which stores the choice and refills.
 * A finished purchase refills too, then fetches the owned skins and fills once more when they
 * arrive. The card-back page replaces the filter and the choice, as its skins depend on the deck
 * in use.
 */
#include "store/skins/InfSkinsView.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/settings/GameSettings.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

bool Listable(const ProductDescription& skin, SkinType type) {
    return !skin.Hidden && skin.Type == static_cast<int>(type) && !skin.Gift;
}

// The skin named by `first` gets key -1 and so leads those with priorities of 0 or more: with
// priority 5 it still comes before one with 0. Skins of equal priority have no guaranteed order,
// since the sort is not stable.
void ByPriority(std::vector<ProductDescription>& skins, const std::string& first = {}) {
    const auto key = [&](const ProductDescription& skin) {
        return !first.empty() && skin.Codename == first ? -1 : skin.Priority;
    };
    std::ranges::sort(skins, [&](const ProductDescription& a, const ProductDescription& b) { return key(a) < key(b); });
}

// Null and an empty list differ: null means ownership is unknown and the cells hide their buttons,
// while an empty list means nothing is owned and skins can be offered for sale.
InfSkinsItemData::Owned StoredOwned() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (!preferences.HasUserSkins())
        return nullptr;
    const auto skins = preferences.UserSkins();
    return skins ? std::make_shared<const std::vector<UserSkin>>(skins->List) : nullptr;
}

} // namespace

void InfSkinsView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // OnEnable passes this same name to Invoke, so the two strings must match.
    methods.Add("JustUpdate", &InfSkinsView::JustUpdate);
}

void InfSkinsView::OnEnable() {
    UpdateList(false);
    // The second update is needed on first showing: an adapter's first SetData only attaches the
    // data source and drops the items, so the list is filled by this later call.
    Invoke("JustUpdate", RefreshDelay);
    if (!*_subscribed) {
        InAppManager& inApp = *Managers::Instance()->InApp();
        inApp.SubscribeInternalProductPurchasedEvent(this, &InfSkinsView::OnProductPurchasedInternal);
        inApp.SubscribeInternalProductFailedEvent(this, &InfSkinsView::ProcessVirtualProductPurchaseFailed);
        _subscribed = true;
    }
}

void InfSkinsView::OnDisable() {
    // The managers may already be gone when the page is disabled; then there is nothing to
    // unsubscribe from, and the flag is cleared regardless.
    Managers* managers = Managers::Existing();
    if (*_subscribed && managers) {
        InAppManager& inApp = *managers->InApp();
        inApp.UnSubscribeInternalProductPurchasedEvent(this, &InfSkinsView::OnProductPurchasedInternal);
        inApp.UnSubscribeInternalProductFailedEvent(this, &InfSkinsView::ProcessVirtualProductPurchaseFailed);
    }
    _subscribed = false;
}

bool InfSkinsView::HasPreview(const ProductDescription& skin) const {
    return PreviewAtlas && PreviewAtlas->GetSprite(skin.Codename) != nullptr;
}

std::vector<ProductDescription> InfSkinsView::FilterSkins(const std::vector<ProductDescription>& skins) {
    std::vector<ProductDescription> listed;
    // Avatar frames have a view and filter of their own, so this page lists none.
    if (SkinType == qv::SkinType::AvatarFrame)
        return listed;
    const GameSettings* settings = Managers::Instance()->Settings();
    for (const ProductDescription& skin : skins) {
        if (!Listable(skin, SkinType))
            continue;
        if (SkinType == qv::SkinType::Table) {
            // Tables are judged by the settings, not by a sprite, as their cells show scene
            // objects instead of atlas pictures. Without settings no table is listed.
            const VirtualProduct* table = settings ? settings->GetTable(skin.Codename) : nullptr;
            if (!table || !table->IsAvailable)
                continue;
        } else if (!HasPreview(skin)) {
            continue;
        }
        listed.push_back(skin);
    }
    ByPriority(listed);
    return listed;
}

std::string InfSkinsView::CurrentSkin() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    switch (SkinType) {
    case qv::SkinType::Deck:
        return preferences.CurrentDeck();
    case qv::SkinType::Table:
        return preferences.CurrentTable();
    case qv::SkinType::CardBack:
        return preferences.CurrentCardBack();
    case qv::SkinType::AvatarFrame:
        break;
    }
    return {};
}

// All items share one owned list, and the list and the grid share one vector of items. No
// big-preview callback is set, so that click does nothing on these pages.
void InfSkinsView::Fill(const std::vector<ProductDescription>& skins, const std::string& current,
                        InfSkinsItemData::Owned owned) {
    auto items = std::make_shared<std::vector<InfSkinsItemData>>();
    items->reserve(skins.size());
    const Ref<InfSkinsView> self(this);
    for (const ProductDescription& skin : skins)
        items->push_back({.Skin = skin,
                          .UserSkins = owned,
                          .CurrentSkin = current,
                          .InstallCallback =
                              [self](const std::string& codename) {
                                  // The callback is kept in the cells' data, so the view is tested
                                  // at the time of the click.
                                  if (self)
                                      self->InstallCallback(codename);
                              },
                          .SkinType = SkinType});
    if (SkinsList)
        SkinsList->SetData(items);
    if (SkinsGrid)
        SkinsGrid->SetData(items);
}

void InfSkinsView::UpdateList(bool makeRequest) {
    const std::vector<ProductDescription>* catalogue = Managers::Instance()->Products()->Skins();
    if (!catalogue)
        return;
    std::vector<ProductDescription> skins = FilterSkins(*catalogue);
    const std::string current = CurrentSkin();
    // Filled at once from what is stored, so the page does not wait for the answer to a request.
    Fill(skins, current, StoredOwned());
    if (!makeRequest)
        return;
    const Ref<InfSkinsView> self(this);
    Managers::Instance()->Http()->GetUserSkins(
        [self, skins = std::move(skins), current](const HttpResponseResult& result,
                                                   const std::optional<UserSkinsDTO>& owned) {
            // On failure the list stays as it was filled above and the stored owned skins are not
            // touched.
            if (!result.Success || !owned)
                return;
            // Stored before the view is tested, so the fetched list is kept even if the page has
            // gone.
            Managers::Instance()->Preferences()->SetUserSkins(*owned);
            if (self)
                self->Fill(skins, current, std::make_shared<const std::vector<UserSkin>>(owned->List));
        });
}

void InfSkinsView::InstallCallback(const std::string& codename) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    switch (SkinType) {
    case qv::SkinType::Deck: {
        preferences.SetCurrentDeck(codename);
        ProductListManager& products = *Managers::Instance()->Products();
        // Choosing a deck also puts its linked card back in use, provided the catalogue has that
        // card back; otherwise the current one stays.
        if (const ProductDescription* deck = products.GetSkin(codename))
            if (products.GetSkin(deck->LinkedSkin))
                preferences.SetCurrentCardBack(deck->LinkedSkin);
        break;
    }
    case qv::SkinType::Table:
        preferences.SetCurrentTable(codename);
        break;
    case qv::SkinType::CardBack:
        preferences.SetCurrentCardBack(codename);
        break;
    case qv::SkinType::AvatarFrame:
        break;
    }
    // Refilling moves the in-use mark, because each item carries its own copy of the current
    // codename.
    UpdateList(false);
}

void InfSkinsView::OnProductPurchasedInternal(const std::string&) {
    // The owned list must be fetched again here, since the stored one does not yet have to include
    // the new skin.
    UpdateList(true);
}

void InfSkinsView::ProcessVirtualProductPurchaseFailed(const std::string&) {
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::SkinsStore);
}

std::vector<ProductDescription> InfCardBacksView::FilterSkins(const std::vector<ProductDescription>& skins) {
    const std::string deckCodename = Managers::Instance()->Preferences()->CurrentDeck();
    // Searched in the whole catalogue, because the filtered list holds card backs only.
    const auto deck = std::ranges::find(skins, deckCodename, &ProductDescription::Codename);
    std::vector<ProductDescription> listed;
    for (const ProductDescription& skin : skins)
        if (Listable(skin, SkinType) && HasPreview(skin))
            listed.push_back(skin);
    // The marks are the list's own: the catalogue keeps its `Default`, so a card back of an earlier deck is paid
    // again once another deck is in use.
    std::string linked;
    // Say the deck links to back X and has group A. X becomes free and available whatever its own
    // group; another back of group A can be bought or chosen as usual; one of group B is
    // unavailable. If the deck is not in the catalogue, no back is marked free here and none is
    // unavailable.
    for (ProductDescription& skin : listed) {
        if (deck != skins.end() && skin.Codename == deck->LinkedSkin) {
            skin.Default = true;
            skin.Unavailable = false;
            linked = skin.Codename;
        } else {
            skin.Unavailable = deck != skins.end() && skin.LinkedGroup != deck->LinkedGroup;
        }
    }
    // If no linked card back was listed, `linked` is empty and plain priority order applies.
    ByPriority(listed, linked);
    return listed;
}

std::string InfCardBacksView::CurrentSkin() {
    return Managers::Instance()->Preferences()->CurrentCardBack();
}

// Changes the card back alone; the deck in use stays, so the same backs remain available after the
// refill.
void InfCardBacksView::InstallCallback(const std::string& codename) {
    Managers::Instance()->Preferences()->SetCurrentCardBack(codename);
    UpdateList(false);
}

} // namespace qv
