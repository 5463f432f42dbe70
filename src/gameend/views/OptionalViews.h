#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

// Setters for the views of the end screens and the chat, whose parts a layout may leave out: none does nothing.
namespace qv::gameend {

inline void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

template <class T>
void SetActive(const platform::Ref<T>& component, bool active) {
    if (component)
        component->GetGameObject().SetActive(active);
}

inline void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

inline void SetText(const platform::Ref<platform::Text>& label, std::string text, platform::Color color) {
    if (!label)
        return;
    label->SetText(std::move(text));
    label->SetColor(color);
}

} // namespace qv::gameend
