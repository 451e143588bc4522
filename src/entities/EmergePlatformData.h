#pragma once

#include "entities/PlatformData.h"

namespace Cindral::Dungeon::Entities {

// An emerging platform's saved record: beside its position, whether it has risen.
class EmergePlatformData : public PlatformData {
public:
    bool isEmerged = false;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
