#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
}

namespace Cindral::Dungeon::Timelines {

// The pillar's model lights up with its idle glow; done at once.
// A pillar without its model changes nothing.
class StepNodeAshbaradPillarEnable : public Blackbox::Steps::Step {
public:
    explicit StepNodeAshbaradPillarEnable(Entities::NodeAshbaradPillar* node);

    // Null once the pillar is gone.
    Entities::NodeAshbaradPillar* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeAshbaradPillar> node;
};

} // namespace Cindral::Dungeon::Timelines
