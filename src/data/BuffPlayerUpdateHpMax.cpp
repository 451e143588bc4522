/*
 * Keeps a side's health bonus through copying and saving, and supplies the tasks that run when the
 * buff is added and removed.
 */
#include "data/BuffPlayerUpdateHpMax.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffPlayerUpdateHpAdd.h"
#include "tasks/buffs/TaskBuffPlayerUpdateHpRemove.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffPlayerUpdateHpMax::Clone() const
{
    auto copy = std::static_pointer_cast<BuffPlayerUpdateHpMax>(Buff::Clone());
    // A new field needs a line here and one in Serialize(), or copies and saves will miss it.
    copy->hp = hp;
    return copy;
}

void BuffPlayerUpdateHpMax::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("hp", hp);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerUpdateHpMax::NewTaskAdd()
{
    // Made without arguments: `hp` is not handed over here.
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerUpdateHpAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffPlayerUpdateHpMax::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffPlayerUpdateHpRemove>();
}

} // namespace Cindral::Dungeon::Data
