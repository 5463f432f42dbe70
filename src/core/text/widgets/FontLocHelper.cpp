/*
 * Walks down a tree of objects and gives each text with a named font a localisation binding whose
 * secondary term matches the font's weight. `RecursiveFindChild` does the walking, `Operate`
 * decides for one object, and `BindFont` picks the term.
 */
#include "core/text/widgets/FontLocHelper.h"

#include "core/text/FontTerms.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Text.h"

#include <utility>

namespace qv {

using namespace platform;

namespace {

// The first word that the font's name contains decides.
constexpr std::pair<std::string_view, const char*> Weights[] = {
    {"ExtraBold", FontTerms::Heavy}, {"Thin", FontTerms::Thin},     {"Light", FontTerms::Light},
    {"Roman", FontTerms::Roman},     {"Regular", FontTerms::Roman}, {"Medium", FontTerms::Medium},
    {"Semibold", FontTerms::Medium}, {"Bold", FontTerms::Bold},     {"Heavy", FontTerms::Heavy},
};

// The order of the table matters: "ExtraBold" must stand before "Bold", which it contains, or such
// a font would get the Bold term. A name with none of the words leaves the binding's secondary
// term as it was.
void BindFont(Localize& binding, std::string_view fontName) {
    for (const auto& [word, term] : Weights)
        if (fontName.find(word) != fontName.npos)
            return binding.SetSecondaryTerm(term);
}

} // namespace

void FontLocHelper::RecursiveFindChild(const Transform& parent) {
    for (const GameObject* child : parent.GetGameObject().Children()) {
        Operate(child->GetTransform());
        RecursiveFindChild(child->GetTransform());
    }
}

void FontLocHelper::Operate(const Transform& target) {
    GameObject& object = target.GetGameObject();
    const Text* text = object.GetComponent<Text>();
    if (!text || text->FontName.empty())
        return;
    // Counted before one is added, so an object that had none gets its binding and then its font
    // term in the same call.
    const std::size_t bindings = object.GetComponents<Localize>().size();
    Log::Info(Format("Font name: {0}, locs.Length: {1}", text->FontName, bindings));
    if (bindings == 0)
        object.AddComponent<Localize>().SetTerm("-");
    if (bindings <= 1)
        BindFont(*object.GetComponent<Localize>(), text->FontName);
}

} // namespace qv
