#include "entities/NodeBrulgoth.h"

#include "entities/Brulgoth.h"
#include "entities/NodeBrulgothData.h"

namespace Cindral::Dungeon::Entities {

NodeBrulgoth::NodeBrulgoth()
{
    data = std::make_shared<NodeBrulgothData>();
}

void NodeBrulgoth::Setup(Brulgoth* entity)
{
    SetupFrom(entity, "NodeBrulgoth");
}

bool NodeBrulgoth::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeBrulgothData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
