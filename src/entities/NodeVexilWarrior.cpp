/*
 * Creates the warrior node's record in the constructor, so data is set before Setup binds an
 * entity; a saved record of an unrelated class fails the cast in AcceptsData.
 */
#include "entities/NodeVexilWarrior.h"

#include "entities/NodeVexilWarriorData.h"
#include "entities/VexilWarrior.h"

namespace Cindral::Dungeon::Entities {

NodeVexilWarrior::NodeVexilWarrior()
{
    data = std::make_shared<NodeVexilWarriorData>();
}

void NodeVexilWarrior::Setup(VexilWarrior* entity)
{
    SetupFrom(entity, "NodeVexilWarrior");
}

bool NodeVexilWarrior::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilWarriorData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
