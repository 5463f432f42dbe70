/*
 * Fills a product row and switches its look. Initialize copies the product and the callbacks and
 * writes the texts and picture; SetState decides separately which labels and buttons are visible,
 * so a row needs both calls.
 */
#include "store/boosters/VirtualProductView.h"

#include "platform/scene/GameObject.h"
#include "platform/sprites/SpriteLibrary.h"
#include "store/boosters/BoosterView.h"

namespace qv {

using namespace platform;

namespace {

void SetActive(GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

// Widgets left unset are skipped. The stored copy is what the callbacks later receive, and a
// second call replaces it along with them.
void VirtualProductView::Initialize(const VirtualProduct& product, const std::vector<std::string>& descriptionDetails,
                                    Callback install, Callback buy, Callback uninstall) {
    _product = product;
    _install = std::move(install);
    _buy = std::move(buy);
    _uninstall = std::move(uninstall);
    if (ScreenName)
        ScreenName->SetText(product.ScreenNameRus);
    if (Description)
        Description->SetText(FormatDetails(product.DescriptionRus, descriptionDetails));
    if (Preview)
        Preview->SetSprite(platform::GetSprite(product.Sprite));
}

void VirtualProductView::SetState(ItemState state) {
    // The unavailable look is laid down first and the cases change it, so a reused row keeps
    // nothing of its last state. A value outside the three cases stays unavailable.
    SetActive(InstallButton, false);
    SetActive(InstalledLabel, false);
    SetActive(UnavailableLabel, true);
    SetActive(BuyButton, false);
    SetActive(PriceLabel, false);
    if (Backgound)
        Backgound->SetSprite(CellBackgound);
    switch (state) {
    case ItemState::closed:
        SetActive(UnavailableLabel, false);
        SetActive(BuyButton, true);
        SetActive(PriceLabel, true);
        break;
    case ItemState::opened:
        SetActive(InstallButton, true);
        SetActive(UnavailableLabel, false);
        break;
    case ItemState::installed:
        SetActive(InstalledLabel, true);
        SetActive(UnavailableLabel, false);
        if (Backgound)
            Backgound->SetSprite(ActiveCellBackgound);
        break;
    }
}

} // namespace qv
