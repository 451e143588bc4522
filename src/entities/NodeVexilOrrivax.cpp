#include "entities/NodeVexilOrrivax.h"

#include "entities/VexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivax::NodeVexilOrrivax()
{
    data = std::make_shared<NodeVexilOrrivaxData>();
}

void NodeVexilOrrivax::Setup(VexilOrrivax* entity)
{
    SetupFrom(entity, "NodeVexilOrrivax");
}

bool NodeVexilOrrivax::IsDestroyable() const
{
    const auto* record = dynamic_cast<const NodeVexilOrrivaxData*>(&Record());
    return record && record->isActive && record->isActivated;
}

bool NodeVexilOrrivax::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilOrrivaxData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
