/*
 * Hands out a repair task at the start of a living turn, with the VEXIL type where the end-of-turn
 * repair buff passes CINDRAL; cloning and archiving add only the points to Buff's own data.
 */
#include "data/BuffRepairPerTurnBeginTurn.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffRepair.h"

namespace Cindral::Dungeon::Data {

namespace {

std::string Translation(std::string_view term)
{
    // The term itself is the fallback, so a missing translation shows as the raw key instead of
    // stopping the task from being made.
    return Brasswick::Engine::LocalizationManager::GetTranslation(term).value_or(std::string(term));
}

} // namespace

std::shared_ptr<Buff> BuffRepairPerTurnBeginTurn::Clone() const
{
    auto copy = std::static_pointer_cast<BuffRepairPerTurnBeginTurn>(Buff::Clone());
    copy->pointPerTurn = pointPerTurn;
    return copy;
}

void BuffRepairPerTurnBeginTurn::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("pointPerTurn", pointPerTurn);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffRepairPerTurnBeginTurn::NewTaskBeginTurnNotDead()
{
    using Task = Buffs::Tasks::TaskBuffRepair<BuffRepairPerTurnBeginTurn>;
    return std::make_shared<Task>(pointPerTurn, Task::TYPE::VEXIL,
                                  Translation("DlcSchismar/Skill_QuickMetalName"), Entities::NodeConfig::TRIGGER::Praying);
}

} // namespace Cindral::Dungeon::Data
