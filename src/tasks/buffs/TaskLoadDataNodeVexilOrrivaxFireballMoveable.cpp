/*
 * Queues the presence sound step of a restored moving fireball.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivaxFireballMoveable.h"

#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/PresenceSoundStep.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilOrrivaxFireballMoveable::Setup()
{
    // The step is built from a raw pointer and the dead state at this moment; the fireball keeps
    // its own pointer.
    AppendStep(PresenceSoundStep(item->sfxPresenceEvent.get(), Config::SearchAllConstraints::Dead(item)));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
