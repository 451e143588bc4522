/*
 * Supplies the tasks for the holder's attacks and for the end of the battle, and carries the
 * damage step and the bonus through copies and saves. No bonus is worked out here.
 */
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelDamageUpBonusEndBattle.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelDamageUpOnAttack.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffMorvaneThrandelDamageUpAfterAttack::Clone() const
{
    auto copy = std::static_pointer_cast<BuffMorvaneThrandelDamageUpAfterAttack>(Buff::Clone());
    copy->damageUpAfterAttack = damageUpAfterAttack;
    // The bonus so far is copied too: with a step of 2 and a bonus of 6, the copy also holds 2 and
    // 6.
    copy->damageBonus = damageBonus;
    return copy;
}

void BuffMorvaneThrandelDamageUpAfterAttack::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("damageUpAfterAttack", damageUpAfterAttack);
    // Saved beside the step, so a load in mid-battle does not put the bonus back to 0.
    archive.Field("damageBonus", damageBonus);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffMorvaneThrandelDamageUpAfterAttack::NewTaskAttack()
{
    return std::make_shared<Buffs::Tasks::TaskBuffMorvaneThrandelDamageUpOnAttack>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffMorvaneThrandelDamageUpAfterAttack::NewTaskEndBattle()
{
    return std::make_shared<Buffs::Tasks::TaskBuffMorvaneThrandelDamageUpBonusEndBattle>();
}

} // namespace Cindral::Dungeon::Data
