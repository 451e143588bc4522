/*
 * Copies and archives a hit point amount and supplies the tasks for gaining and losing the buff.
 * Both factory methods return a fresh task, so no task state is shared between two calls.
 */
#include "data/BuffUpdateHpMax.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffUpdateHpAdd.h"
#include "tasks/buffs/TaskBuffUpdateHpRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffUpdateHpMax::Clone() const
{
    auto copy = std::static_pointer_cast<BuffUpdateHpMax>(Buff::Clone());
    // Without this line the copy would depend on what the base clone does with derived fields.
    copy->hp = hp;
    return copy;
}

void BuffUpdateHpMax::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("hp", hp);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUpdateHpMax::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUpdateHpAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUpdateHpMax::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUpdateHpRemove>();
}

} // namespace Cindral::Dungeon::Data
