#include "entities/NodeSarcophagus.h"

#include "entities/Sarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeSarcophagus, NodeSarcophagusData, Sarcophagus>;

NodeSarcophagus::NodeSarcophagus() = default;

NodeSarcophagus::~NodeSarcophagus() = default;

} // namespace Cindral::Dungeon::Entities
