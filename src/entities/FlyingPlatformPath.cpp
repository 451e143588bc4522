/*
 * Holds one route's points, copied as world positions from scene markers; the positions are saved,
 * the marker references are not.
 */
#include "entities/FlyingPlatformPath.h"

#include "platform/scene/Transform.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void FlyingPlatformPath::SetPoints(const std::vector<Brasswick::Engine::Transform*>& markers)
{
    refPoints.clear();
    for (Brasswick::Engine::Transform* marker : markers) {
        if (!marker) continue;
        refPoints.emplace_back(marker);
        // A null marker adds neither a reference nor a point. The position is copied, so moving
        // the marker later does not change the route.
        points.push_back(marker->Position());
    }
}

void FlyingPlatformPath::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("index", index);
    archive.Field("points", points);
}

} // namespace Cindral::Dungeon::Entities
