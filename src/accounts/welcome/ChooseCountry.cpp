/*
 * Builds the list of flags and keeps the chosen country. SetButtons clones one item for each flag
 * and links it back to this list, and a picked item returns its code through SetCountry. That call
 * updates the picture, closes the list and tells the listeners.
 */
#include "accounts/welcome/ChooseCountry.h"

#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/welcome/ChooseCountyItem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace qv {

using namespace platform;

void ChooseCountry::Start() {
    UpdateImage();
}

void ChooseCountry::UpdateImage() {
    if (!CountryImage || !FlagsDictionary)
        return;
    SpritePtr flag = FlagsDictionary->GetSprite(_countryCode);
    // Only the picture falls back here; _countryCode keeps the code it was given.
    CountryImage->SetSprite(flag ? flag : FlagsDictionary->GetSprite("RUS"));
}

void ChooseCountry::Show() {
    if (LoginScreenAnimator)
        LoginScreenAnimator->ShowChooseCountry();
}

void ChooseCountry::Hide() {
    if (LoginScreenAnimator)
        LoginScreenAnimator->HideChooseCountry();
}

// The code is stored before the event is raised, so a listener that calls GetCountryCode gets the
// new one.
void ChooseCountry::SetCountry(const std::string& code) {
    _countryCode = code;
    UpdateImage();
    Hide();
    OnCountryChanged.Raise(code);
}

void ChooseCountry::SetButtons() {
    if (!ItemTemplate || !ListRoot || !FlagsDictionary)
        return;
    for (const SpritePtr& sprite : FlagsDictionary->GetSprites()) {
        if (!sprite)
            continue;
        GameObject& item = ItemTemplate->Clone(&ListRoot->GetGameObject());
        // The template is kept off, so its copy has to be switched on.
        item.SetActive(true);
        item.SetName("Item " + sprite->Name);
        item.GetTransform().SetLocalScale({1, 1, 1});
        if (auto* label = item.GetComponentInChildren<Text>(true))
            label->SetText(sprite->Name);
        if (GameObject* imageObject = item.Find("Image"))
            if (auto* image = imageObject->GetComponent<Image>()) {
                image->SetSprite(sprite);
                image->SetNativeSize();
            }
        // The sprite's name serves as the country code that the item later hands to SetCountry.
        if (auto* countryItem = item.GetComponent<ChooseCountyItem>()) {
            countryItem->ChooseCountry = this;
            countryItem->CountryCode = sprite->Name;
        }
    }
}

} // namespace qv
