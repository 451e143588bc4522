/*
 * Hands out a repair task at the end of a living turn, built from the points, a fixed type and a
 * translated name; cloning and archiving add only the points to Buff's own data.
 */
#include "data/BuffRepairPerTurn.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffRepair.h"

namespace Cindral::Dungeon::Data {

namespace {

std::string Translation(std::string_view term)
{
    // A term without a translation comes back unchanged, so the task would then be named
    // "Skill/AutoRepairName".
    return Brasswick::Engine::LocalizationManager::GetTranslation(term).value_or(std::string(term));
}

} // namespace

std::shared_ptr<Buff> BuffRepairPerTurn::Clone() const
{
    auto copy = std::static_pointer_cast<BuffRepairPerTurn>(Buff::Clone());
    copy->pointPerTurn = pointPerTurn;
    return copy;
}

void BuffRepairPerTurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("pointPerTurn", pointPerTurn);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffRepairPerTurn::NewTaskEndTurnNotDead()
{
    using Task = Buffs::Tasks::TaskBuffRepair<BuffRepairPerTurn>;
    return std::make_shared<Task>(pointPerTurn, Task::TYPE::CINDRAL,
                                  Translation("Skill/AutoRepairName"), Entities::NodeConfig::TRIGGER::Praying);
}

} // namespace Cindral::Dungeon::Data
