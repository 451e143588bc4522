/*
 * Copies and archives a unit's list of side-wide buffs and supplies the tasks for its two
 * triggers. One task class serves the spawn and another the death, so what the first gives the
 * second has to take back.
 */
#include "data/BuffUnitBuffPlayer.h"

#include "data/BuffPlayer.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffUnitBuffPlayerDie.h"
#include "tasks/buffs/TaskBuffUnitBuffPlayerSpawn.h"

namespace Cindral::Dungeon::Data {

BuffUnitBuffPlayer::BuffUnitBuffPlayer() = default;
BuffUnitBuffPlayer::~BuffUnitBuffPlayer() = default;

std::shared_ptr<Buff> BuffUnitBuffPlayer::Clone() const
{
    auto copy = std::static_pointer_cast<BuffUnitBuffPlayer>(Buff::Clone());
    // Copies the pointers, not the buffs: editing a listed buff shows in both copies, while adding
    // or removing an entry changes one list only.
    copy->buffPlayers = buffPlayers;
    return copy;
}

void BuffUnitBuffPlayer::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("buffPlayers", buffPlayers);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUnitBuffPlayer::NewTaskSpawn()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUnitBuffPlayerSpawn>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffUnitBuffPlayer::NewTaskDie()
{
    return std::make_shared<Buffs::Tasks::TaskBuffUnitBuffPlayerDie>();
}

} // namespace Cindral::Dungeon::Data
