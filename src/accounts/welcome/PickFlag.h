#pragma once

#include "core/images/SpriteDictionary.h"
#include "platform/base/Event.h"
#include "platform/scene/RectTransform.h"

#include <random>
#include <string>
#include <vector>

namespace qv {

class PickFlagItem;

// A grid of flags in a new random order each time it opens, for changing the user's country.
class PickFlag : public platform::Component {
public:
    platform::Ref<platform::GameObject> Content;
    platform::Ref<platform::RectTransform> ListRoot; // Its children are the items.
    platform::Ref<SpriteDictionary> FlagsDictionary;
    platform::Event<const std::string&> OnCountryCodeChanged;

    void Show();
    void Hide();
    const std::string& GetCountryCode() const { return _countryCode; }
    void SetCountryCode(const std::string& code);
    // Shuffles the dictionary's own order, then gives the items the first flags.
    void UpdateButtons();

    // For tests: the shuffle's source.
    void Seed(std::uint32_t seed) { _random.seed(seed); }

protected:
    void Start() override;

private:
    void CollectItems();

    std::string _countryCode = "RUS";
    std::vector<platform::Ref<PickFlagItem>> _items;
    bool _collected = false;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace qv
