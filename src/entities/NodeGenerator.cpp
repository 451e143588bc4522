#include "entities/NodeGenerator.h"

#include "actions/ActionNodeGeneratorDisintegrate.h"
#include "actions/ActionNodeGeneratorKilled.h"
#include "entities/Generator.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeGenerator, NodeGeneratorData, Generator>;

NodeGenerator::NodeGenerator() = default;

NodeGenerator::~NodeGenerator() = default;

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeGenerator::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeGeneratorKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeGenerator::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeGeneratorDisintegrate>(this);
}

} // namespace Cindral::Dungeon::Entities
