/*
 * Passes the buff's points per kill to the shared cognition gain.
 */
#include "tasks/buffs/TaskBuffCognitionPerKill.h"

#include "helpers/SearchNodePlayerConstraints.h"
#include "tasks/buffs/BuffEffectSteps.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffCognitionPerKill::Execute()
{
    // Usable runs first, so a missing entity or buff is warned about even while the gauge is full.
    if (!Usable() || Config::SearchNodePlayerConstraints::IsCognitionGaugeFull()) co_return;
    co_yield BuffEffectSteps::GainCognition(*this, GetNodeBuffable(), GetTypedBuff()->cpPerKill, "TaskBuffCognitionPerKill");
}

} // namespace Cindral::Dungeon::Buffs::Tasks
