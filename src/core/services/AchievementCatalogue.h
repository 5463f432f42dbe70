#pragma once

#include "core/records/catalogue/Achievement.h"

#include <string_view>
#include <vector>

namespace qv {

// What the layers below the store need of the catalogue's achievements:
// `Managers::Instance()->Products<AchievementCatalogue>()`.
class AchievementCatalogue {
public:
    virtual ~AchievementCatalogue() = default;

    // Null while no catalogue is known.
    virtual const std::vector<Achievement>* Achievements() const = 0;

    // Null when the catalogue has none with that id.
    const Achievement* GetAchievement(std::string_view id) const {
        if (const auto* list = Achievements())
            for (const Achievement& achievement : *list)
                if (achievement.Id == id)
                    return &achievement;
        return nullptr;
    }
};

} // namespace qv
