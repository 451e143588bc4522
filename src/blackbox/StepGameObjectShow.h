#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Activates the object when it starts; done at once. An object that is gone by then (or none)
// is left alone.
class StepGameObjectShow : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> {
public:
    explicit StepGameObjectShow(Brasswick::Engine::GameObject* object);

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
