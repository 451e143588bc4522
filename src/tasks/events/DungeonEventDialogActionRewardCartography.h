#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Reveals rooms of the map: none, all of them, or the current room and its neighbours.
class DungeonEventDialogActionRewardCartography : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardCartography() { priorityLevel = -10; }

    ROOMTILE_REVEAL roomTileReveal = ROOMTILE_REVEAL::NONE;

    static bool IsValid(ROOMTILE_REVEAL value) { return value >= ROOMTILE_REVEAL::NONE && value <= ROOMTILE_REVEAL::NEIGHBORS; }

    TYPE GetActionType() const override { return TYPE::BONUS; }
    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    // Only while some room of the map still hides its event.
    bool CanReward() const override;
    bool ShowQuality() const override { return false; }
    bool ShowMultiplier() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
