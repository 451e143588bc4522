#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Tween;
}

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Timelines {

// The move a swarm member makes into its swarm, which the swarm's exit steps are made of.
//
// Built without the swarm: after its delay it moves, in its parent's space (local) or in the
// world, from where it stands to its destination over `duration`. Done when it arrives, or at
// once once the member is gone.
//
// Built with the swarm: the exit's own way out (Leave) starts, and the member's idle loop joins
// the swarm's `mitesSFX` and starts at once. Done when Leave reports its end, or once the member
// is gone; with the swarm or the member already gone nothing moves (an error) and it is done.
class StepMitesMemberMove : public Blackbox::Steps::Step {
public:
    ~StepMitesMemberMove() override;

    float GetDelay() const { return delay; }
    std::string ToString() const override;

protected:
    // The step's class name, and what does not happen when it finds nothing to move.
    struct Naming {
        const char* step;
        const char* nothing;
    };

    StepMitesMemberMove(Naming naming, std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                        glm::vec3 destination, float delay, bool local, float duration);
    StepMitesMemberMove(Naming naming, Entities::NodeMites* node,
                        std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                        glm::vec3 destination, float delay, bool local, float duration);

    // The member's model; null once it is gone.
    Brasswick::Engine::GameObject* Member() const;
    // With the swarm: moves the member out, calling `done` once when its move ends or is killed.
    virtual void Leave(Brasswick::Engine::GameObject& model, Entities::NodeMites& swarm, std::function<void()> done) = 0;

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

    glm::vec3 destination;

private:
    Naming naming;
    std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member;
    float delay;
    bool local;
    float duration;
    std::shared_ptr<Brasswick::Engine::Tween> move;
    bool arrived = false;
    bool withSwarm = false;
    Brasswick::Engine::ObjectRef<Entities::NodeMites> node;
    // Shared with the swarm move's callback, which may come after the step is gone.
    std::shared_ptr<bool> isComplete = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Timelines
