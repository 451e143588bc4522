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

protected:
    PlatformData& GetPlatformData() const override;

private:
    std::shared_ptr<FlyingPlatformData> data;
};

} // namespace Cindral::Dungeon::Entities
