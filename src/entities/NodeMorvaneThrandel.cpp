/*
 * Pairs the Thrandel troop node with its own record class, which AcceptsData demands of incoming
 * records.
 */
#include "entities/NodeMorvaneThrandel.h"

#include "entities/MorvaneThrandel.h"
#include "entities/NodeMorvaneThrandelData.h"

namespace Cindral::Dungeon::Entities {

NodeMorvaneThrandel::NodeMorvaneThrandel()
{
    data = std::make_shared<NodeMorvaneThrandelData>();
}

void NodeMorvaneThrandel::Setup(MorvaneThrandel* entity)
{
    SetupFrom(entity, "NodeMorvaneThrandel");
}

bool NodeMorvaneThrandel::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The cast also rejects a record that is only a NodeControllableTroopData.
    return dynamic_cast<const NodeMorvaneThrandelData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
