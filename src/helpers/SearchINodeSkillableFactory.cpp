#include "helpers/SearchINodeSkillableFactory.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INode*> SearchINodeSkillableFactory::GetOrbdrones(Dungeon::Entities::INodeControllable*)
{
    return {};
}

} // namespace Cindral::Config
