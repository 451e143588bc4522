#include "tasks/battle/TurnEntity.h"

#include "blackbox/ITask.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Battle {

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntity::GetTaskBegin()
{
    return CanExecute(nbExecuted) ? CreateTaskBegin() : nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntity::GetTask()
{
    return CanExecute(nbExecuted) ? CreateTask() : nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntity::GetTaskEnd()
{
    return CanExecute(nbExecuted) ? CreateTaskEnd() : nullptr;
}

void TurnEntity::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("initiative", initiative);
    archive.Field("isExecuted", isExecuted);
    Saves::SaveChecks::NotNegative(archive, "nbExecuted", nbExecuted);
    archive.Field("delayed", delayed);
    // A rank among the delayed entries; the battle record checks it against their count.
    Saves::SaveChecks::NotNegative(archive, "delayedIndex", delayedIndex);
}

} // namespace Cindral::Dungeon::Battle
