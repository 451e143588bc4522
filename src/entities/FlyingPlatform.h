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

    const std::shared_ptr<FlyingPlatformData>& GetFlyingPlatformData() const { return data; }

    // Set up from the placement: the object holding the route points, and whether it flies at
    // every full turn.
    Brasswick::Engine::Transform* pathContainer = nullptr;
    bool activateEveryFullTurn = false;

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

protected:
    PlatformData& GetPlatformData() const override;
    std::shared_ptr<PlatformData> GetRecord() const override;
    bool SetRecord(const std::shared_ptr<PlatformData>& record) override;

private:
    std::shared_ptr<FlyingPlatformData> data;
};

} // namespace Cindral::Dungeon::Entities
