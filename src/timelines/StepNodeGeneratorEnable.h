#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Timelines {

// Lights the generator's model: idle effect on, light and emission to their base values in 0.3 s; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeGeneratorEnable : public Blackbox::Steps::Step {
public:
    explicit StepNodeGeneratorEnable(Entities::NodeGenerator* node);

    // Null once the object is gone.
    Entities::NodeGenerator* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeGenerator> node;
};

} // namespace Cindral::Dungeon::Timelines
