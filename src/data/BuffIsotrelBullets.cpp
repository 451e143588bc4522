/*
 * Copies and serializes the damage on top of the base buff's data, and makes a new task for the
 * attack trigger.
 */
#include "data/BuffIsotrelBullets.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffIsotrelBulletsOnAttack.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffIsotrelBullets::Clone() const
{
    // The static cast checks nothing; it relies on Buff::Clone returning a BuffIsotrelBullets.
    auto copy = std::static_pointer_cast<BuffIsotrelBullets>(Buff::Clone());
    copy->damagePerAttack = damagePerAttack;
    return copy;
}

void BuffIsotrelBullets::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damagePerAttack", damagePerAttack);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffIsotrelBullets::NewTaskAttack()
{
    return std::make_shared<Buffs::Tasks::TaskBuffIsotrelBulletsOnAttack>();
}

} // namespace Cindral::Dungeon::Data
