#pragma once

#include "blackbox/StepGameObject.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Enables every renderer of type T of the object and its children, inactive ones included,
// when it starts; done at once.
template <class T>
class StepGameObjectRendererEnable : public StepGameObject {
public:
    using StepGameObject::StepGameObject;

protected:
    void Start() override
    {
        auto* object = LiveObject();
        if (!object) return;
        for (T* renderer : object->template GetComponentsInChildren<T>(true)) {
            renderer->SetEnabled(true);
        }
    }
};

} // namespace Cindral::Dungeon::Blackbox::Steps
