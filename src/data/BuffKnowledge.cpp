/*
 * Carries the critical settings and the current bonus through copying and saving, and supplies the
 * task that runs when the holder's life is refreshed.
 */
#include "data/BuffKnowledge.h"

#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffKnowledge.h"

namespace Cindral::Dungeon::Data {

std::shared_ptr<Buff> BuffKnowledge::Clone() const
{
    auto copy = std::static_pointer_cast<BuffKnowledge>(Buff::Clone());
    copy->criticalPerMissingHp = criticalPerMissingHp;
    copy->criticalGuid = criticalGuid;
    // The bonus is running state, so a copy starts from the source's current value under the same
    // GUID, not from 0.
    copy->criticalBonus = criticalBonus;
    return copy;
}

void BuffKnowledge::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("criticalPerMissingHp", criticalPerMissingHp);
    archive.Field("criticalGuid", criticalGuid);
    archive.Field("criticalBonus", criticalBonus);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffKnowledge::NewTaskRefreshLife()
{
    return std::make_shared<Buffs::Tasks::TaskBuffKnowledge>();
}

} // namespace Cindral::Dungeon::Data
