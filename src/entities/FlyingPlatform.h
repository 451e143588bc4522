#pragma once

#include "entities/Platform.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class FlyingPlatformData;

// A platform that flies along its routes when activated, in its least form.
class FlyingPlatform : public Platform {
public:
    FlyingPlatform();
    ~FlyingPlatform() override;

    const std::shared_ptr<FlyingPlatformData>& GetData() const { return data; }

    // Set up from the placement: the object holding the route points, and whether it flies at
    // every full turn.
    Brasswick::Engine::Transform* pathContainer = nullptr;
    bool activateEveryFullTurn = false;

protected:
    PlatformData& GetPlatformData() const override;

private:
    std::shared_ptr<FlyingPlatformData> data;
};

} // namespace Cindral::Dungeon::Entities
