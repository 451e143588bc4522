/*
 * Queues a single presence sound step for the restored boss.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivax.h"

#include "entities/NodeVexilOrrivax.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/PresenceSoundStep.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilOrrivax::Setup()
{
    // Death is judged here, as the step is built, not later when it plays.
    AppendStep(PresenceSoundStep(item->sfxPresenceEvent.get(), Config::SearchAllConstraints::Dead(item)));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
