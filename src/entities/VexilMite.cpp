#include "entities/VexilMite.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

std::string VexilMite::GetName() const
{
    return RequireBaseData("name").unitName;
}

void VexilMite::SetupData()
{
    if (!node) throw std::logic_error("VexilMite " + (refData ? refData->Describe() : std::string("(no definition)")) +
                                      ": the spawned template has no NodeMites component");
    node->Setup(this);
}

void VexilMite::RefreshData()
{
    if (node) node->RefreshSearch();
}

} // namespace Cindral::Dungeon::Entities
