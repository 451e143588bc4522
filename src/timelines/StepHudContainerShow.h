#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::UI {
class UIHudContainer;
}

namespace Cindral::Dungeon::Timelines {

// Shows a screen layer of anchored HUDs (the exploration's or the battle's) by switching its
// object; built with the container's object. Done at once. Without a container (a screen
// without that layer) nothing changes; a container gone since the step was queued is an error,
// and the step is done the next frame.
class StepHudContainerShow : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<UI::UIHudContainer>> {
public:
    explicit StepHudContainerShow(Brasswick::Engine::GameObject* container);

    // The container's object name, taken when queued ("(none)" without one).
    const std::string& GetContainerName() const { return containerName; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::string containerName;
    bool queuedWithContainer;
    bool missing = false;
    int framesSinceMissing = 0;
};

} // namespace Cindral::Dungeon::Timelines
