/*
 * Shows a profile's cups as one compact cup or as a list, and lets the user pick another.
 * `SetListState` fills the scroller with items that share one `CurrentCup`, so a single write to
 * it changes what each cell takes as selected. A tap goes from the cell's `OnClick` through the
 * item's callback to `OnSelectCup`, which asks the back end first. Only a successful reply updates
 * the compact view, the shared id and the active cells.
 */
#include "social/cups/ProfileCups.h"

#include "backend/http/HttpWrapper.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/services/ProductCatalogue.h"
#include "platform/text/Localization.h"
#include "platform/ui/text/RichText.h"

#include <algorithm>

namespace qv {

using namespace platform;

void CupElement::DeclareMethods(MethodTable& methods) const {
    CellView::DeclareMethods(methods);
    methods.Add("OnClick", &CupElement::OnClick);
}

void CupElement::SetData(const CupElementInfo& info) {
    // Stored before `SetCup`, which ends by refreshing the selection look from it.
    _elementInfo = info;
    SetCup(info.UserCup.CupId);
}

void CupElement::SetCup(const std::string& cupId) {
    // Switched on first because an earlier unknown cup or `Hide` may have left this object off.
    GetGameObject().SetActive(true);
    const auto* catalogue = Managers::Instance()->Products<ProductCatalogue>();
    const ProductDescription* cup = catalogue ? catalogue->GetCup(cupId) : nullptr;
    if (!cup) {
        GetGameObject().SetActive(false);
        return;
    }
    if (SpriteNormalizer) {
        if (cup->Image.empty())
            SpriteNormalizer->Normalize(nullptr);
        else
            ImagesLoaderManager::Instance()->LoadImg(cup->Image, SpriteNormalizer.Get(), false, true);
    }
    if (NameLabel)
        NameLabel->SetText(catalogue->GetLocalizedCupName(*cup));
    // The compact view gets its cup through `SetCup` alone, so it has no item and skips the
    // selection look.
    if (_elementInfo)
        RefreshCellView();
}

bool CupElement::IsSelected() const {
    return _elementInfo && _elementInfo->CurrentCup && _elementInfo->CurrentCup->SelectedCupId == _elementInfo->UserCup.CupId;
}

void CupElement::RefreshCellView() {
    if (!_elementInfo)
        return;
    const bool selected = IsSelected();
    if (BlendModeEffect) {
        // An unselected cup gets the luminosity blend and alpha 0.6; the selected one has the
        // effect off and alpha 1.
        BlendModeEffect->Mode = platform::BlendMode::Luminosity;
        BlendModeEffect->SetEnabled(!selected);
    }
    if (RawImage)
        RawImage->SetColor(Color::White().WithAlpha(selected ? 1 : FadedAlpha));
}

void CupElement::OnClick() {
    // A tap on the cup already selected sends no request.
    if (!_elementInfo || IsSelected())
        return;
    if (_elementInfo->Callback)
        _elementInfo->Callback(_elementInfo->UserCup.CupId);
}

void CupElement::Hide() {
    GetGameObject().SetActive(false);
}

void CupsScroller::OnEnable() {
    Register();
}

void CupsScroller::Register() {
    // Without a scroller the flag stays false, so a later `Reload`, `Refresh` or `OnEnable` tries
    // again.
    if (_registered || !Scroller)
        return;
    _registered = true;
    Scroller->SetDataSource(this);
}

void CupsScroller::AddElement(const UserCup& cup, std::shared_ptr<CurrentCup> current,
                              std::function<void(const std::string&)> callback) {
    _data.emplace_back(cup, std::move(current), std::move(callback));
}

void CupsScroller::Reload() {
    Register();
    if (Scroller)
        Scroller->ReloadData();
}

void CupsScroller::Refresh() {
    Register();
    if (Scroller)
        Scroller->RefreshActiveCellViews();
}

CellView& CupsScroller::GetCellView(VirtualList& list, int dataIndex, int) {
    CupElement& cell = list.GetCellView(*CellTemplate);
    cell.GetGameObject().SetName("Cell Cup " + std::to_string(dataIndex));
    cell.SetData(_data.at(static_cast<std::size_t>(dataIndex)));
    return cell;
}

// Needs a non-empty vector, since it starts from `front()`. The comparison is strict, so of cups
// obtained at the same time the first one wins. The reference points into `cups`.
const UserCup& ProfileCups::FindLastCup(const std::vector<UserCup>& cups) {
    const UserCup* last = &cups.front();
    for (const UserCup& cup : cups)
        if (cup.ObtainedAt > last->ObtainedAt)
            last = &cup;
    return *last;
}

const UserCup* ProfileCups::FindCup(const std::vector<UserCup>& cups, const std::string& id) {
    const auto found = std::ranges::find(cups, id, &UserCup::CupId);
    return found == cups.end() ? nullptr : &*found;
}

void ProfileCups::SetMiniState(const std::vector<UserCup>& cups, const std::string& selectedCupId) {
    // `OnSelectCup` passes `_userCups` itself, which makes this a self-assignment; `std::vector`
    // keeps its contents then.
    _userCups = cups;
    if (TitleMini)
        TitleMini->SetText(Translate("Popup/Profile/CupsTitle", cups.size()));
    if (cups.empty()) {
        if (CupMiniView)
            CupMiniView->Hide();
        if (NoCupsLabelMini)
            NoCupsLabelMini->SetActive(true);
        return;
    }
    // The id "0" selects the cup obtained last; other ids are looked up and may not be found.
    const UserCup* shown = selectedCupId == "0" ? &FindLastCup(cups) : FindCup(cups, selectedCupId);
    if (!shown) {
        if (CupMiniView)
            CupMiniView->Hide();
        return;
    }
    if (CupMiniView)
        CupMiniView->SetCup(shown->CupId);
    if (NoCupsLabelMini)
        NoCupsLabelMini->SetActive(false);
}

void ProfileCups::SetListState(std::vector<UserCup> cups, std::string selectedCupId, bool /*refresh*/) {
    if (!CupsScroller)
        return;
    // Saved before the sort below, so `_userCups` keeps the order in which the cups came in.
    _userCups = cups;
    if (Title)
        Title->SetText(Translate("Popup/Profile/CupsTitle", cups.size()));
    if (NoCupsLabel)
        NoCupsLabel->SetActive(cups.empty());
    if (cups.empty()) {
        CupsScroller->Clear();
        return;
    }
    // Replaced by a real id, because cells compare the selected id with their own `CupId`.
    if (selectedCupId == "0")
        selectedCupId = FindLastCup(cups).CupId;
    // Oldest first; cups obtained at the same time keep their given order.
    std::ranges::stable_sort(cups, {}, &UserCup::ObtainedAt);
    CupsScroller->Clear();
    _currentCup->SelectedCupId = selectedCupId;
    const Ref<ProfileCups> self(this);
    for (const UserCup& cup : cups)
        CupsScroller->AddElement(cup, _currentCup, [self](const std::string& id) {
            if (self)
                self->OnSelectCup(id);
        });
}

void ProfileCups::OnSelectCup(const std::string& cupId) {
    // One request at a time: taps are dropped until the reply clears `_isBusy`.
    if (_isBusy || !AllowSelect)
        return;
    _isBusy = true;
    const Ref<ProfileCups> self(this);
    Managers::Instance()->Http()->UpdateSelectedCup(cupId, [self, cupId](const HttpResponseResult& result) {
        if (!self)
            return;
        // Cleared before the result is checked, so a failed request leaves the user able to choose
        // again.
        self->_isBusy = false;
        if (!result.Success)
            return;
        self->SetMiniState(self->_userCups, cupId);
        // Must be written before `Refresh`, as the cells read this shared id to decide whether
        // they are selected.
        self->_currentCup->SelectedCupId = cupId;
        if (self->CupsScroller)
            self->CupsScroller->Refresh();
    });
}

} // namespace qv
