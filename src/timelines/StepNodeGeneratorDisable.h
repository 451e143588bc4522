#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Timelines {

// Puts the generator's model out: idle effect off, light and emission to 0 over 1.5 s; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeGeneratorDisable : public Blackbox::Steps::Step {
public:
    explicit StepNodeGeneratorDisable(Entities::NodeGenerator* node);

    // Null once the object is gone.
    Entities::NodeGenerator* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeGenerator> node;
};

} // namespace Cindral::Dungeon::Timelines
