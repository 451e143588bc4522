#include "hub/StatsContainer.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void StatsContainer::Initialize()
{
    if (!sufferedDamageType) sufferedDamageType.emplace();
    if (!attacksDone) attacksDone.emplace();
    if (!vexilsKilled) vexilsKilled.emplace();
}

void StatsContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("sufferedDamageType", sufferedDamageType);
    archive.Field("attacksDone", attacksDone);
    archive.Field("vexilsKilled", vexilsKilled);
}

} // namespace Cindral::Hub
