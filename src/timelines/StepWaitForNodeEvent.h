#pragma once

#include "blackbox/StepItem.h"
#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Waits for a named animation event of a unit: done when it fired (before or during the
// wait), when the unit's animation controller is disabled, or after 10 s.
class StepWaitForNodeEvent : public StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    static constexpr float GIVE_UP_TIME = 10.0f;

    StepWaitForNodeEvent(Entities::Node* node, Entities::NodeConfig::EVENT eventName);

    ~StepWaitForNodeEvent() override;

    std::string ToString() const override;
    Entities::NodeConfig::EVENT GetEventName() const { return eventName; }
    // Dropped from a destroyed timeline: stop listening to the node.
    void Destroy() override { Unsubscribe(); }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    bool AnimatorDisabled() const;
    void Unsubscribe();

    Entities::NodeConfig::EVENT eventName;
    std::string awaitedName;
    bool isEventFired = false;
    float totalTime = 0.0f;
    int listenerId = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
