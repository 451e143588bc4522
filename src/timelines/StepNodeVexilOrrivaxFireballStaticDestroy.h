#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballStatic;
}

namespace Cindral::Dungeon::Timelines {

// A static fireball bursts: its model's explosion plays; done at once. A fireball or model gone
// by then is an error, and nothing plays.
class StepNodeVexilOrrivaxFireballStaticDestroy : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilOrrivaxFireballStaticDestroy(Entities::NodeVexilOrrivaxFireballStatic* node);

    // Null once the fireball is gone.
    Entities::NodeVexilOrrivaxFireballStatic* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilOrrivaxFireballStatic> node;
};

} // namespace Cindral::Dungeon::Timelines
