/*
 * Fills a fixed set of items with shuffled flags and reports the one picked. Show shuffles before
 * it opens the grid, and an item's pick returns through SetCountryCode, which closes it and raises
 * the event.
 */
#include "accounts/welcome/PickFlag.h"

#include "accounts/welcome/PickFlagItem.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace qv {

using namespace platform;

void PickFlag::Start() {
    CollectItems();
}

void PickFlag::CollectItems() {
    // Show can come before Start, so both paths collect, and the flag keeps the items from being
    // added twice.
    if (std::exchange(_collected, true) || !ListRoot)
        return;
    for (GameObject* child : ListRoot->GetGameObject().Children())
        if (auto* item = child->GetComponent<PickFlagItem>())
            _items.emplace_back(item);
}

void PickFlag::Show() {
    UpdateButtons();
    if (Content)
        Content->SetActive(true);
}

void PickFlag::Hide() {
    if (Content)
        Content->SetActive(false);
}

void PickFlag::UpdateButtons() {
    CollectItems();
    if (!FlagsDictionary)
        return;
    std::vector<SpritePtr>& sprites = FlagsDictionary->Sprites();
    if (!sprites.empty()) {
        // Both bounds are included, hence the minus one; for an empty list it would wrap around.
        std::uniform_int_distribution<std::size_t> position(0, sprites.size() - 1);
        for (std::size_t i = 0; i < sprites.size(); ++i)
            std::swap(sprites[position(_random)], sprites[position(_random)]);
    }
    // Stops at the shorter list: 20 items and 50 flags show the first 20 after the shuffle.
    for (std::size_t i = 0; i < _items.size() && i < sprites.size(); ++i)
        if (_items[i] && sprites[i])
            _items[i]->Init(sprites[i]->Name, sprites[i]);
}

void PickFlag::SetCountryCode(const std::string& code) {
    _countryCode = code;
    Hide();
    OnCountryCodeChanged.Raise(code);
}

} // namespace qv
