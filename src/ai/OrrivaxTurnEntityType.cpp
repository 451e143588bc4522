/*
 * Tells a behaviour tree whether the battle's current turn entry carries one configured action
 * number.
 */
#include "ai/OrrivaxTurnEntityType.h"

#include "ai/EnumField.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllableOrrivax.h"
#include "tasks/battle/TurnManager.h"

namespace Cindral::Dungeon::AI {

void OrrivaxTurnEntityType::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    // OnUpdate compares this number with the entry's own enum cast to int, so the two numberings
    // must agree.
    type = EnumField::Read(fields, "type", {"SPAWN_FIREBALL_STATIC", "ATTACK", "SPAWN_FIREBALL_MOVEABLE"});
}

Brasswick::Engine::TaskStatus OrrivaxTurnEntityType::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // With no turn manager, or an entry of another class, this is null and the check fails.
    const auto entry = turns ? std::dynamic_pointer_cast<Battle::TurnEntityControllableOrrivax>(turns->GetCurrentTurnEntity()) : nullptr;
    return entry && static_cast<int>(entry->type) == type ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
