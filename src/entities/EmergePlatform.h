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

    const std::shared_ptr<EmergePlatformData>& GetEmergePlatformData() const { return data; }

    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

protected:
    PlatformData& GetPlatformData() const override;
    std::shared_ptr<PlatformData> GetRecord() const override;
    bool SetRecord(const std::shared_ptr<PlatformData>& record) override;

private:
    std::shared_ptr<EmergePlatformData> data;
};

} // namespace Cindral::Dungeon::Entities
