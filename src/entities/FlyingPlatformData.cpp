/*
 * Keeps a flying platform's routes and the index of the current one. SetupPaths builds both from
 * scene objects, SetPath and GetPath translate between a route and its index, and a loaded record
 * takes over the live routes through InjectKind while keeping its own index.
 */
#include "entities/FlyingPlatformData.h"

#include "entities/FlyingPlatformPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

void FlyingPlatformData::SetupPaths(Brasswick::Engine::Transform* pathContainer, bool everyFullTurn)
{
    paths.clear();
    path = -1;
    activateEveryFullTurn = everyFullTurn;
    Brasswick::Engine::GameObject* container = pathContainer ? pathContainer->GetGameObject() : nullptr;
    // A null container skips the loop and leaves no routes and an index of -1.
    for (std::size_t i = 0; container && i < container->ChildCount(); ++i) {
        Brasswick::Engine::GameObject* child = container->GetChild(i);
        std::vector<Brasswick::Engine::Transform*> markers;
        for (std::size_t k = 0; k < child->ChildCount(); ++k) markers.push_back(&child->GetChild(k)->GetTransform());
        auto route = std::make_shared<FlyingPlatformPath>(static_cast<std::int32_t>(i));
        route->SetPoints(markers);
        // A route without points is stored too, so that positions in paths match the container's
        // child order.
        paths.push_back(route);
        // Only the first route with a point is taken: children with 0, 3 and 2 points give index
        // 1.
        if (path < 0 && !route->points.empty()) path = static_cast<std::int32_t>(i);
    }
}

void FlyingPlatformData::SetPath(const std::shared_ptr<FlyingPlatformPath>& value)
{
    // The search compares pointers, so an equal copy of a route is not found and gives -1.
    const auto found = value ? std::find(paths.begin(), paths.end(), value) : paths.end();
    path = found == paths.end() ? -1 : static_cast<std::int32_t>(found - paths.begin());
}

std::shared_ptr<FlyingPlatformPath> FlyingPlatformData::GetFirstPath() const
{
    return paths.empty() ? nullptr : paths.front();
}

std::shared_ptr<FlyingPlatformPath> FlyingPlatformData::GetPath() const
{
    // The sign is tested first, since -1 cast to size_t would be a huge number. The upper bound
    // covers a saved index beyond the routes now present.
    if (path < 0 || static_cast<std::size_t>(path) >= paths.size()) return nullptr;
    return paths[static_cast<std::size_t>(path)];
}

void FlyingPlatformData::InjectKind(PlatformData& old)
{
    if (auto* previous = dynamic_cast<FlyingPlatformData*>(&old)) paths = previous->paths;
}

void FlyingPlatformData::Serialize(Brasswick::Engine::Archive& archive)
{
    PlatformData::Serialize(archive);
    archive.Field("paths", paths);
    archive.Field("path", path);
    archive.Field("activateEveryFullTurn", activateEveryFullTurn);
}

} // namespace Cindral::Dungeon::Entities
