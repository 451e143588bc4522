#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// A step about one scene object, held weakly (the object belongs to its scene). Start and End
// do nothing and Update reports done, so a subclass that only acts at start is done at once.
class StepGameObject : public Step {
public:
    explicit StepGameObject(Brasswick::Engine::GameObject* gameObject);

protected:
    void Start() override {}
    void End() override {}
    // The live object, or null after one warning naming the step.
    Brasswick::Engine::GameObject* LiveObject() const;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> gameObject;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
