/*
 * Resolves its container through the step's item once, on start, and asks it to stop; a container
 * that cannot be resolved is reported and the step goes on.
 */
#pragma once

#include "blackbox/StepItem.h"
#include "blackbox/StepWarnings.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFXProjectileContainer.h"

#include <type_traits>

namespace Cindral::Dungeon::Blackbox::Steps {

// Stops a projectile container when it starts; done at once.
template <class T>
class StepVFXProjectileContainerStop : public StepItem<Brasswick::Engine::ObjectRef<T>> {
    // A type outside the VFXProjectileContainer family fails here at compile time.
    static_assert(std::is_base_of_v<Effects::VFXProjectileContainer, T>);

public:
    explicit StepVFXProjectileContainerStop(T* container) : StepItem<Brasswick::Engine::ObjectRef<T>>(container) {}

protected:
    void Start() override
    {
        // The this-> is needed: item sits in a base that depends on T, where plain lookup does not
        // search.
        T* container = this->item.Get();
        if (!container) {
            StepWarnings::Missing(*this, "projectile container");
            return;
        }
        container->Stop();
    }
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
