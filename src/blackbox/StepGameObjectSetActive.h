#pragma once

#include "blackbox/StepGameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Activates or deactivates the object when it starts; done at once.
class StepGameObjectSetActive : public StepGameObject {
public:
    StepGameObjectSetActive(Brasswick::Engine::GameObject* gameObject, bool value);

    // The object, or null once it is gone; whether it is switched on.
    Brasswick::Engine::GameObject* GetObject() const { return gameObject.Get(); }
    bool GetValue() const { return value; }

protected:
    void Start() override;

private:
    bool value;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
