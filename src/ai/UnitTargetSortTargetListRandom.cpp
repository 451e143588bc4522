/*
 * Puts a shared target list into random order for a behaviour tree, succeeding in the same update
 * once LoadFields has bound a list.
 */
#include "ai/UnitTargetSortTargetListRandom.h"

#include "ai/UnitTargets.h"
#include "framework/Utils/ListExtensions.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void UnitTargetSortTargetListRandom::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    UnitTargets::BindList(fields, "activeEnemies", activeEnemies);
}

Brasswick::Engine::TaskStatus UnitTargetSortTargetListRandom::OnUpdate()
{
    if (!activeEnemies) return Brasswick::Engine::TaskStatus::Failure;
    // Works on Value() directly, with no copy and no SetValue call.
    Brasswick::Utils::ListExtensions::Shuffle(activeEnemies->Value());
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
