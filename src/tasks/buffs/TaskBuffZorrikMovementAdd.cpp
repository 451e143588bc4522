/*
 * Shows the slow's text and plays its sound, without changing the holder's movement here; without
 * a holder neither happens.
 */
#include "tasks/buffs/TaskBuffZorrikMovementAdd.h"

#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr float kTextSeconds = 1.3f;
}

Brasswick::Engine::Routine TaskBuffZorrikMovementAdd::Execute()
{
    if (!GetNodeBuffable()) co_return;
    BuffEffectSteps::ShowText(*this, GetNodeBuffable(), kTextSeconds, 2, BuffEffectSteps::Term("Effects/HUD_Slow"),
                              Entities::ColorConstant::attackColor);
    BuffEffectSteps::PlaySound(*this, "event:/SFX/M_Mouvement_Reduced");
    // Neither effect is waited for: the routine ends as soon as both calls have returned.
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
