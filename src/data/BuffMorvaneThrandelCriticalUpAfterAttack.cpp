/*
 * Supplies one task for the holder's attacks and another for the end of the battle, each made anew
 * on request. Clone and Serialize carry the same three fields, so a field added to the class
 * belongs in both.
 */
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelCriticalUpBonusEndBattle.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelCriticalUpOnAttack.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffMorvaneThrandelCriticalUpAfterAttack::Clone() const
{
    auto copy = std::static_pointer_cast<BuffMorvaneThrandelCriticalUpAfterAttack>(Buff::Clone());
    copy->nbAttack = nbAttack;
    copy->criticalUpAfterAttack = criticalUpAfterAttack;
    // Copied as it stands, not reset, so a copy made after some attacks has the same bonus as its
    // source.
    copy->criticalBonus = criticalBonus;
    return copy;
}

void BuffMorvaneThrandelCriticalUpAfterAttack::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbAttack", nbAttack);
    archive.Field("criticalUpAfterAttack", criticalUpAfterAttack);
    archive.Field("criticalBonus", criticalBonus);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffMorvaneThrandelCriticalUpAfterAttack::NewTaskAttack()
{
    return std::make_shared<Buffs::Tasks::TaskBuffMorvaneThrandelCriticalUpOnAttack>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffMorvaneThrandelCriticalUpAfterAttack::NewTaskEndBattle()
{
    return std::make_shared<Buffs::Tasks::TaskBuffMorvaneThrandelCriticalUpBonusEndBattle>();
}

} // namespace Cindral::Dungeon::Data
