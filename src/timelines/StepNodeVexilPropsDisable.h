#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Switches the decoration's model off at once: emission, light and particles; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeVexilPropsDisable : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilPropsDisable(Entities::NodeVexilProps* node);

    // Null once the object is gone.
    Entities::NodeVexilProps* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> node;
};

} // namespace Cindral::Dungeon::Timelines
