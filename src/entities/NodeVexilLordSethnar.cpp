/*
 * Creates the lord's own record and, at setup, runs the shared setup before the record copies its
 * sarcophagus fields from the entity.
 */
#include "entities/NodeVexilLordSethnar.h"

#include "entities/VexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordSethnar::NodeVexilLordSethnar()
{
    data = std::make_shared<NodeVexilLordSethnarData>();
}

void NodeVexilLordSethnar::Setup(VexilLordSethnar* entity)
{
    SetupFrom(entity, "NodeVexilLordSethnar");
    auto record = std::dynamic_pointer_cast<NodeVexilLordSethnarData>(data);
    // A null entity, or data of another type, skips the copy.
    if (entity && record) record->SetupFrom(*entity, Describe());
}

bool NodeVexilLordSethnar::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordSethnarData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
