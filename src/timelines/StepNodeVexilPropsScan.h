#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Plays the decoration's scan on its model: light and emission out over 1.5 s, particles stopped; done at once.
// Nothing happens when the decoration or its model is missing.
class StepNodeVexilPropsScan : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilPropsScan(Entities::NodeVexilProps* node);

    // Null once the object is gone.
    Entities::NodeVexilProps* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> node;
};

} // namespace Cindral::Dungeon::Timelines
