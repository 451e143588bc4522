#pragma once

#include "entities/PlatformData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

class FlyingPlatformPath;

// A flying platform's saved record: beside its position, its routes and the one it follows
// (an index into `paths`, -1 for none).
class FlyingPlatformData : public PlatformData {
public:
    std::vector<std::shared_ptr<FlyingPlatformPath>> paths;
    std::int32_t path = -1;

    // `path` becomes the index of that very route in `paths`, -1 when it is not one of them.
    void SetPath(const std::shared_ptr<FlyingPlatformPath>& value);

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
