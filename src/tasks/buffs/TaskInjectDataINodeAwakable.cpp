/*
 * Turns the saved awake state into a single nested task, activating the object or deactivating it.
 */
#include "tasks/buffs/TaskInjectDataINodeAwakable.h"

#include "helpers/SearchINodeAwakableConstraints.h"
#include "tasks/interactive/TaskINodeAwakableActivate.h"
#include "tasks/interactive/TaskINodeAwakableDeactivate.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataINodeAwakable::Setup()
{
    if (Config::SearchINodeAwakableConstraints::Awake(item)) {
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeAwakableActivate>(item));
    } else {
        // Sleeping is applied as well rather than assumed, so an object that starts out awake in
        // the scene does not stay so against its save.
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeAwakableDeactivate>(item));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
