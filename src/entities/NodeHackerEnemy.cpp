#include "entities/NodeHackerEnemy.h"

#include "entities/INodeControllable.h"
#include "grid/TargetResearcherCircle.h"

namespace Cindral::Dungeon::Entities {

std::shared_ptr<Grids::ITargetResearcher> NodeHackerEnemy::GetTargetResearcher() const
{
    return std::make_shared<Grids::TargetResearcherCircle>(true);
}

INodeControllable* NodeHackerEnemy::GetINodeControllable()
{
    // A cross-cast: the form and the unit base are sibling bases of the kind.
    return dynamic_cast<INodeControllable*>(this);
}

} // namespace Cindral::Dungeon::Entities
