#include "helpers/SearchINodeSkillableFactory.h"

#include "entities/INodeSkillable.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeSkillable.h"

namespace Cindral::Config {

SearchINodeSkillableFactory::Skillables SearchINodeSkillableFactory::GetAll()
{
    return Search::INodeSkillables.GetAll().ToList();
}

SearchINodeSkillableFactory::Skillables SearchINodeSkillableFactory::GetAllActive()
{
    SearchINodeSkillable query;
    query.AddConstraint([](Dungeon::Entities::INodeSkillable* owner) { return SearchAllConstraints::Active(owner); });
    query.Start();
    return query.GetResult();
}

std::vector<Dungeon::Entities::INode*> SearchINodeSkillableFactory::GetOrbdrones(Dungeon::Entities::INodeControllable*)
{
    return {};
}

} // namespace Cindral::Config
