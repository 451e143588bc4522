/*
 * Adds a points-per-kill figure to the common buff, keeps it through clones and saves, and
 * supplies the kill task. The task is built without the figure, unlike the one in
 * BuffCognitionPerTurn.
 */
#include "data/BuffCognitionPerKill.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffCognitionPerKill.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffCognitionPerKill::Clone() const
{
    auto copy = std::static_pointer_cast<BuffCognitionPerKill>(Buff::Clone());
    copy->cpPerKill = cpPerKill;
    return copy;
}

void BuffCognitionPerKill::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("cpPerKill", cpPerKill);
}

std::shared_ptr<Buffs::Tasks::ITaskBuffKill> BuffCognitionPerKill::NewTaskKill()
{
    return std::make_shared<Buffs::Tasks::TaskBuffCognitionPerKill>();
}

} // namespace Cindral::Dungeon::Data
