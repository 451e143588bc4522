#pragma once

#include <memory>

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
class Player;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Config {

// Whether a zone that reacts when entered may fire now: the alarm level it waits for, once-only
// zones, and the zones a later go-to-position objective holds back. All false for null.
class SearchIAreaTriggerConstraints {
public:
    using IAreaTrigger = Dungeon::Entities::IAreaTrigger;

    // The side's units set it off, and CanBeTriggered for the zone alone.
    static bool CanBeTriggered(IAreaTrigger* trigger, const std::shared_ptr<Dungeon::Entities::Player>& side);
    // The alarm level (0 without a gauge) has reached its level, a once-only zone has not fired,
    // and no go-to-position objective other than the current one still waits for it.
    static bool CanBeTriggered(IAreaTrigger* trigger);
    // Some go-to-position objective not completed still waits for the zone.
    static bool IsProtected(IAreaTrigger* trigger);
    // The current objective is a go-to-position one that still waits for the zone.
    static bool InCurrentObjective(IAreaTrigger* trigger);
    static bool HasSomethingToTrigger(IAreaTrigger* trigger);
};

} // namespace Cindral::Config
