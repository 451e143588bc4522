/*
 * Gives each map marker a fresh record and, on initialisation, passes the marker to that record's
 * Init hook.
 */
#include "tasks/exploration/NodeDungeonPointer.h"

#include "tasks/exploration/NodeDungeonPointerData.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonPointer::NodeDungeonPointer() : data(std::make_shared<NodeDungeonPointerData>()) {}
NodeDungeonPointer::~NodeDungeonPointer() = default;

void NodeDungeonPointer::Initialize()
{
    // The record is a public member and can be set to null, hence the test.
    if (data) data->Init(this);
}

} // namespace Cindral::Dungeon::Exploration
