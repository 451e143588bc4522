#include "entities/VexilRaggant.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

std::string VexilRaggant::GetName() const
{
    return RequireBaseData("name").unitName;
}

void VexilRaggant::SetupData()
{
    if (!node) throw std::logic_error("VexilRaggant " + (refData ? refData->Describe() : std::string("(no definition)")) +
                                      ": the spawned template has no NodeVexilRaggant component");
    node->Setup(this);
}

void VexilRaggant::RefreshData()
{
    if (node) node->RefreshSearch();
}

} // namespace Cindral::Dungeon::Entities
