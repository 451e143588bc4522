#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Brasswick::Engine {
class GameObject;
class Tween;
}

namespace Cindral::Dungeon::Timelines {

// The move a swarm member makes into its swarm: after its delay it moves, in its parent's space
// (local) or in the world, from where it stands to its destination over `duration`. Done when it
// arrives, or at once once the member is gone. The swarm's exit steps are made of it.
class StepMitesMemberMove : public Blackbox::Steps::Step {
public:
    ~StepMitesMemberMove() override;

    float GetDelay() const { return delay; }

protected:
    // The member's model; null once it is gone.
    Brasswick::Engine::GameObject* Member() const;

protected:
    StepMitesMemberMove(std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                        glm::vec3 destination, float delay, bool local, float duration);

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

    glm::vec3 destination;

private:
    std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member;
    float delay;
    bool local;
    float duration;
    std::shared_ptr<Brasswick::Engine::Tween> move;
    bool arrived = false;
};

} // namespace Cindral::Dungeon::Timelines
