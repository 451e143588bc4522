#include "entities/VexilWarrior.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

std::string VexilWarrior::GetName() const
{
    return RequireBaseData("name").unitName;
}

void VexilWarrior::SetupData()
{
    if (!node) throw std::logic_error("VexilWarrior " + (refData ? refData->Describe() : std::string("(no definition)")) +
                                      ": the spawned template has no NodeVexilWarrior component");
    node->Setup(this);
}

void VexilWarrior::RefreshData()
{
    if (node) node->RefreshSearch();
}

} // namespace Cindral::Dungeon::Entities
