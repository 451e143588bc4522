#include "entities/Drudge.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

std::string Drudge::GetName() const
{
    return RequireBaseData("name").unitName;
}

void Drudge::SetupData()
{
    if (!node) throw std::logic_error("Drudge " + (refData ? refData->Describe() : std::string("(no definition)")) +
                                      ": the spawned template has no NodeDrudge component");
    node->Setup(this);
}

void Drudge::RefreshData()
{
    if (node) node->RefreshSearch();
}

} // namespace Cindral::Dungeon::Entities
