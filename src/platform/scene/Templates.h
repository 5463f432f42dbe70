#pragma once

#include "platform/scene/GameObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qv::platform {

// Object templates by name. A template is built once, outside the scene, and never wakes; its clones do.
class Templates {
public:
    // Creates the template's root object under `parent` and returns it. Connect events with `Event::Wire`.
    using Builder = std::function<GameObject&(GameObject& parent)>;

    void Register(std::string name, Builder builder);

    // The template itself, to keep in a field and `Clone` later. Null for an unknown name.
    GameObject* Load(std::string_view name);

    // A clone of the template. Null for an unknown name.
    GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);

private:
    struct Entry {
        Builder Build;
        Ref<GameObject> Built;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace qv::platform
