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

    // Whether it has yet to rise: the zones it carries wait for its rise to show. It never waits
    // until its rise is played.
    virtual bool CanBeActivated() const { return false; }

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
