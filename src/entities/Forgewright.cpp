#include "entities/Forgewright.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

std::string Forgewright::GetName() const
{
    const ForgewrightDataBase& copy = RequireBaseData("name");
    return copy.firstname + " " + copy.lastname;
}

void Forgewright::SetupData()
{
    if (!node) throw std::logic_error("Forgewright " + (refData ? refData->Describe() : std::string("(no definition)")) +
                                      ": the spawned template has no NodeForgewright component");
    node->Setup(this);
}

void Forgewright::RefreshData()
{
    if (node) node->RefreshSearch();
}

} // namespace Cindral::Dungeon::Entities
