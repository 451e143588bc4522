#pragma once

#include "blackbox/Step.h"
#include "entities/NodeConfig.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Timelines {

// Sets an animation trigger on one member of a swarm (on every member without one). Here: it
// notes "StepNodeMitesAnimateState <swarm> <trigger> <member>" when it plays (names taken when
// queued); the animation comes with the swarm work. Completes at once when instant.
class StepNodeMitesAnimateState : public Blackbox::Steps::Step {
public:
    StepNodeMitesAnimateState(Entities::NodeMites* mites, Entities::NodeConfig::TRIGGER trigger, bool instant,
                              Brasswick::Engine::GameObject* member);

protected:
    void Start() override;
    void End() override {}

private:
    std::string note;
};

} // namespace Cindral::Dungeon::Timelines
