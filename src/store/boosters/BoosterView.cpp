/*
 * Draws one booster row and passes its button clicks to the callbacks of the list's owner.
 * Initialize stores the product, the user's copy and the callbacks and fills the texts and
 * picture. SetState then chooses which button or label is visible, and Install and Uninstall hand
 * the stored pair back.
 */
#include "store/boosters/BoosterView.h"

#include "platform/scene/GameObject.h"
#include "platform/sprites/SpriteLibrary.h"
#include "store/ProductListManager.h"

#include <charconv>

namespace qv {

using namespace platform;

namespace {

// Lets SetState treat parts that are not set, such as the optional label, like the others.
void SetActive(GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

std::string FormatDetails(const std::string& text, const std::vector<std::string>& details) {
    if (details.empty())
        return text;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        // Accepts only digits between the braces: "{0}" passes, while "{}" and "{a}" are copied as
        // they stand.
        if (close != std::string::npos && close > i + 1 && text.find_first_not_of("0123456789", i + 1) == close) {
            // Starts out of range, so a number too large for from_chars, which leaves the index
            // unchanged, also stays as plain text. With two details, "{1}" gives the second and
            // "{2}" is kept.
            std::size_t index = details.size();
            std::from_chars(text.data() + i + 1, text.data() + close, index);
            if (index < details.size()) {
                result += details[index];
                // Moves to the closing brace; the loop's own step then passes it.
                i = close;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

void BoosterView::Initialize(const ProductDescription& product, std::optional<UsersBooster> userBooster,
                             const std::vector<std::string>& descriptionDetails, Callback install, Callback uninstall) {
    _product = product;
    _usersBooster = std::move(userBooster);
    _install = std::move(install);
    _uninstall = std::move(uninstall);
    if (ScreenName)
        ScreenName->SetText(ProductListManager::GetBoosterNameLocalized(product));
    if (Description)
        Description->SetText(
            FormatDetails(ProductListManager::GetBoosterDescriptionLocalized(product), descriptionDetails));
    if (Preview) {
        SpritePtr sprite = SpriteAtlas ? SpriteAtlas->GetSprite(product.Codename) : nullptr;
        // A codename without a picture falls back to NoSprite; without an atlas the sprite is
        // cleared.
        Preview->SetSprite(sprite ? sprite : (SpriteAtlas ? SpriteAtlas->GetSprite(NoSprite) : nullptr));
    }
}

// Resets every part first, so the result doesn't depend on the state before.
void BoosterView::SetState(ItemState state) {
    _state = state;
    SetActive(InstallButton, false);
    SetActive(InstalledLabel, false);
    // On by default; the other three states switch it off, which leaves it visible for unavaliable
    // alone.
    SetActive(UnavailableLabel, true);
    if (Backgound)
        Backgound->SetSprite(CellBackgound);
    switch (state) {
    case ItemState::closed:
        // A closed row shows neither button nor label.
        SetActive(UnavailableLabel, false);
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
    case ItemState::unavaliable:
        break;
    }
}

void BoosterView::Install() {
    // Does nothing before Initialize. The copy may be absent, and the receiver has to check it.
    if (_install && _product)
        _install(*_product, _usersBooster);
}

void BoosterView::Uninstall() {
    if (_uninstall && _product)
        _uninstall(*_product, _usersBooster);
}

} // namespace qv
