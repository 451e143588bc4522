#pragma once

#include "blackbox/StepGameObject.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Switches every renderer of type T of the object and its children, inactive ones included,
// on or off when it starts; done at once. The base of the enable and disable steps.
template <class T, bool Enabled>
class StepGameObjectRendererSwitch : public StepGameObject {
public:
    using StepGameObject::StepGameObject;

protected:
    void Start() override
    {
        auto* object = LiveObject();
        if (!object) return;
        for (T* renderer : object->template GetComponentsInChildren<T>(true)) {
            renderer->SetEnabled(Enabled);
        }
    }
};

} // namespace Cindral::Dungeon::Blackbox::Steps
