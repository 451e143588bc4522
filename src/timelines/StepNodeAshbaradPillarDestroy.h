#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
}

namespace Cindral::Dungeon::Timelines {

// The pillar's model breaks: its explosion plays and it goes dark; done at once.
// A pillar without its model changes nothing.
class StepNodeAshbaradPillarDestroy : public Blackbox::Steps::Step {
public:
    explicit StepNodeAshbaradPillarDestroy(Entities::NodeAshbaradPillar* node);

    // Null once the pillar is gone.
    Entities::NodeAshbaradPillar* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeAshbaradPillar> node;
};

} // namespace Cindral::Dungeon::Timelines
