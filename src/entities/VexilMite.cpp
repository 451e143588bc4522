/*
 * Ties the swarm entity to its node and moves its member count through an archive.
 */
#include "entities/VexilMite.h"

#include "platform/serialization/Archive.h"

#include <string>

namespace Cindral::Dungeon::Entities {

void VexilMite::SetupData()
{
    SetupNode(this, "VexilMite", "NodeMites");
}

void VexilMite::SerializeFields(Brasswick::Engine::Archive& archive)
{
    archive.Field("number", number);
    // Zero passes as an empty swarm, while -1 fails the read.
    if (archive.IsReading() && number < 0) archive.Fail("number: " + std::to_string(number) + " members; a swarm has 0 or more");
}

} // namespace Cindral::Dungeon::Entities
