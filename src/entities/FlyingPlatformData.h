#pragma once

#include "entities/PlatformData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Entities {

class FlyingPlatformPath;

// A flying platform's saved record: beside the shared fields, its routes, the one it follows
// (an index into `paths`, -1 for none) and whether it flies at every full turn.
class FlyingPlatformData : public PlatformData {
public:
    std::vector<std::shared_ptr<FlyingPlatformPath>> paths;
    std::int32_t path = -1;
    bool activateEveryFullTurn = false;

    // One route per child of the container, in child order, its points that child's own
    // children; the first with a point becomes the current one.
    void SetupPaths(Brasswick::Engine::Transform* pathContainer, bool everyFullTurn);

    // `path` becomes the index of that very route in `paths`, -1 when it is not one of them.
    void SetPath(const std::shared_ptr<FlyingPlatformPath>& value);
    // The first route and the current one; none when there is no such route (no routes, or
    // an index outside them).
    std::shared_ptr<FlyingPlatformPath> GetFirstPath() const;
    std::shared_ptr<FlyingPlatformPath> GetPath() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The routes are the room's: the loaded record takes the live ones (the index is the save's).
    void InjectKind(PlatformData& old) override;
};

} // namespace Cindral::Dungeon::Entities
