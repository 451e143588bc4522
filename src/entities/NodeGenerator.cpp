#include "entities/NodeGenerator.h"

#include "entities/Generator.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeGenerator, NodeGeneratorData, Generator>;

NodeGenerator::NodeGenerator() = default;

NodeGenerator::~NodeGenerator() = default;

} // namespace Cindral::Dungeon::Entities
