/*
 * Replaces the shared list with handles to the destroyables that GetAllReviveable returns.
 */
#include "ai/UnitTargetGetAllRevivable.h"

#include "entities/INodeDestroyable.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void UnitTargetGetAllRevivable::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("revivables", revivables);
}

// Does not look at nodeSkillable, so the list is not filtered by the unit's side.
Brasswick::Engine::TaskStatus UnitTargetGetAllRevivable::OnUpdate()
{
    std::vector<NodeRef<Entities::INodeDestroyable>> found;
    for (Entities::INodeDestroyable* dead : Config::SearchINodeDestroyableFactory::GetAllReviveable()) found.emplace_back(dead);
    // With nothing to revive, this clears the earlier entries and the node still succeeds.
    revivables->SetValue(std::move(found));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
