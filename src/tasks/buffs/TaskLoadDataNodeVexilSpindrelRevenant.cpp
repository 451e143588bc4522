/*
 * Queues the presence sound step of a restored revenant.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilSpindrelRevenant.h"

#include "entities/NodeVexilSpindrelRevenant.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/PresenceSoundStep.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilSpindrelRevenant::Setup()
{
    // The sound choice is fixed here from the dead state; a later death does not change this
    // step's argument.
    AppendStep(PresenceSoundStep(item->sfxPresenceEvent.get(), Config::SearchAllConstraints::Dead(item)));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
