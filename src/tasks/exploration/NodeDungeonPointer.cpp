#include "tasks/exploration/NodeDungeonPointer.h"

#include "tasks/exploration/NodeDungeonPointerData.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonPointer::NodeDungeonPointer() : data(std::make_shared<NodeDungeonPointerData>()) {}
NodeDungeonPointer::~NodeDungeonPointer() = default;

} // namespace Cindral::Dungeon::Exploration
