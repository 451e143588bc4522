#include "entities/Forgewright.h"

namespace Cindral::Dungeon::Entities {

std::string Forgewright::GetName() const
{
    const ForgewrightDataBase& copy = RequireBaseData("name");
    return copy.firstname + " " + copy.lastname;
}

void Forgewright::SetupData()
{
    SetupNode(this, "Forgewright", "NodeForgewright");
}

} // namespace Cindral::Dungeon::Entities
