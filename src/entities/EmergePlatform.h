#pragma once

#include "entities/Platform.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class EmergePlatformData;

// A platform that rises from below the floor when activated, in its least form.
class EmergePlatform : public Platform {
public:
    EmergePlatform();
    ~EmergePlatform() override;

    const std::shared_ptr<EmergePlatformData>& GetData() const { return data; }

protected:
    PlatformData& GetPlatformData() const override;

private:
    std::shared_ptr<EmergePlatformData> data;
};

} // namespace Cindral::Dungeon::Entities
