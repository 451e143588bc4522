#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The reanimation countdown of a downed enemy unit at its turn's beginning: every run takes one
// from the countdown and, at 0, revives the unit under the camera with the reanimation text. A
// scanned unit also shows its health bar and the countdown's sound. Living units and units not
// of the enemy side are left alone.
class TaskBattleRevive : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    static constexpr const char* REANIMATION_TERM = "HUD/ReanimationProtocol";
    static constexpr const char* COUNTDOWN_SOUND = "event:/SFX/M_Vexils_HUD_Reanimate_Cooldown_2D";

    explicit TaskBattleRevive(Entities::INodeDestroyable* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
