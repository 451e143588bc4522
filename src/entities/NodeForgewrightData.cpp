#include "entities/NodeForgewrightData.h"

#include "config/IntExtensions.h"
#include "entities/ForgewrightDataBase.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeForgewrightData::Setup(const ForgewrightDataBase& definition)
{
    firstname = definition.firstname;
    lastname = definition.lastname;
    level = definition.level;
    xp = definition.xp;
}

void NodeForgewrightData::AddXP(int value)
{
    xp = Boot::IntExtensions::SaturatedAdd(xp, value);
}

std::string NodeForgewrightData::GetName() const
{
    return firstname + " " + lastname;
}

void NodeForgewrightData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableHackerData::Serialize(archive);
    archive.Field("firstname", firstname);
    archive.Field("lastname", lastname);
    archive.Field("level", level);
    archive.Field("xp", xp);
}

} // namespace Cindral::Dungeon::Entities
