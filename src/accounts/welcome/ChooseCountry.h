#pragma once

#include "core/images/SpriteDictionary.h"
#include "platform/base/Event.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

#include <string>

namespace qv {

class AuthScreenAnimator;

// The list of flags that slides in beside the registration panel.
class ChooseCountry : public platform::Component {
public:
    platform::Ref<platform::RectTransform> ListRoot;
    platform::Ref<SpriteDictionary> FlagsDictionary;
    // Off; copied for each flag. Its first text gets the code and its child "Image" the flag.
    platform::Ref<platform::GameObject> ItemTemplate;
    platform::Ref<AuthScreenAnimator> LoginScreenAnimator;
    platform::Event<const std::string&> OnCountryChanged;
    platform::Ref<platform::Image> CountryImage; // May be absent.

    void Show();
    void Hide();
    const std::string& GetCountryCode() const { return _countryCode; }
    void SetCountry(const std::string& code);
    void SetButtons();

protected:
    void Start() override;

private:
    // The code's flag, or the one of "RUS" when there is none.
    void UpdateImage();

    std::string _countryCode = "RUS";
};

} // namespace qv
