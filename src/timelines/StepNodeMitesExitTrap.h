#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Tween;
}

namespace Cindral::Dungeon::Timelines {

// A swarm member crawls out of a trap: after its delay it moves, in its parent's space, from where
// it was made to its local destination. Done when it arrives, or at once once the member is gone.
class StepNodeMitesExitTrap : public Blackbox::Steps::Step {
public:
    static constexpr float MOVE_DURATION = 0.6f;

    StepNodeMitesExitTrap(std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                          glm::vec3 localDestination, float delay);
    ~StepNodeMitesExitTrap() override;

    glm::vec3 GetLocalDestination() const { return localDestination; }
    float GetDelay() const { return delay; }
    std::string ToString() const override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member;
    glm::vec3 localDestination;
    float delay;
    std::shared_ptr<Brasswick::Engine::Tween> move;
    bool arrived = false;
};

} // namespace Cindral::Dungeon::Timelines
