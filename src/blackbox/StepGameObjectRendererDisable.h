#pragma once

#include "blackbox/StepGameObject.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Disables every renderer of type T of the object and its children, inactive ones included,
// when it starts; done at once.
template <class T>
class StepGameObjectRendererDisable : public StepGameObject {
public:
    using StepGameObject::StepGameObject;

protected:
    void Start() override
    {
        auto* object = LiveObject();
        if (!object) return;
        for (T* renderer : object->template GetComponentsInChildren<T>(true)) {
            renderer->SetEnabled(false);
        }
    }
};

} // namespace Cindral::Dungeon::Blackbox::Steps
