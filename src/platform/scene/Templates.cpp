/*
 * Builds each named template when it is first asked for and makes clones from that one object.
 */
#include "platform/scene/Templates.h"

#include "platform/Engine.h"
#include "platform/scene/SceneGraph.h"

namespace qv::platform {

void Templates::Register(std::string name, Builder builder) {
    // The new entry has no built object, so a name registered again is built by its new builder on
    // the next `Load`.
    _entries[std::move(name)] = {std::move(builder)};
}

GameObject* Templates::Load(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.Built)
        entry.Built = entry.Build(Service<SceneGraph>().TemplateRoot());
    return entry.Built;
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    const GameObject* source = Load(name);
    return source ? &source->Clone(parent) : nullptr;
}

} // namespace qv::platform
