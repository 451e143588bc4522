#include "entities/VexilPropsDataBase.h"

#include "platform/serialization/Archive.h"

#include <optional>

namespace Cindral::Dungeon::Entities {

void VexilPropsDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityDataBase::Serialize(archive);
    if (!archive.IsReading() || !archive.ReadsContentFile()) return;
    // A decoration without life could be neither hit nor destroyed: an authoring slip. Read a
    // second time, as an optional, to tell a missing field from an authored one.
    std::optional<EntityLife> authored;
    archive.Field("life", authored);
    if (!authored) archive.Fail("life: a decoration needs a life");
    if (!HasLife()) archive.Fail("life: a decoration needs at least 1 health (hpMax)");
}

} // namespace Cindral::Dungeon::Entities
