#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"

namespace Cindral::Dungeon::Exploration {

// Reveals rooms of the map: none, all of them, or the current room and its neighbours. Here its content only; it
// gives no reward itself.
class DungeonEventDialogActionRewardCartography : public DungeonEventDialogActionReward {
public:
    DungeonEventDialogActionRewardCartography() { priorityLevel = -10; }

    ROOMTILE_REVEAL roomTileReveal = ROOMTILE_REVEAL::NONE;

    static bool IsValid(ROOMTILE_REVEAL value) { return value >= ROOMTILE_REVEAL::NONE && value <= ROOMTILE_REVEAL::NEIGHBORS; }

    TYPE GetActionType() const override { return TYPE::BONUS; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
