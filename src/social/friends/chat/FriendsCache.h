#pragma once

#include "core/records/profile/Relationship.h"
#include "platform/base/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace qv {

// What the valuable-gift history needs of the friends manager's cache. The manager fills the slots and raises
// `EventsCountChanged` with its own event; until then the defaults keep the history working on its own copy.
class FriendsCache {
public:
    // The accepted friend with that relationship id, or none.
    static inline std::function<std::optional<Relationship>(const std::string& relationshipId)> GetRel;
    // After the back end gave a valuable gift: lowers `rel`'s counter, puts it in the cache, raises the event.
    static inline std::function<void(Relationship& rel)> ObtainValualbeGift;
    static inline platform::Event<> EventsCountChanged;

    static std::optional<Relationship> Find(const std::string& relationshipId) {
        if (GetRel)
            return GetRel(relationshipId);
        if (_lastObtained && _lastObtained->RelationshipId == relationshipId)
            return _lastObtained;
        return std::nullopt;
    }

    static void Obtained(Relationship& rel) {
        if (ObtainValualbeGift) {
            ObtainValualbeGift(rel);
            return;
        }
        --rel.GiftCounter;
        _lastObtained = rel;
        EventsCountChanged.Raise();
    }

private:
    // Without the manager, the one relationship changed last stands for the cache.
    static inline std::optional<Relationship> _lastObtained;
};

} // namespace qv
