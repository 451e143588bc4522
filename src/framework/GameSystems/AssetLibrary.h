#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::GameSystems {

// Base of the scene registries: a component of class T that publishes itself as
// T::Instance() when its object wakes, then runs Initialize. The registry that woke last is
// published. When the published registry is destroyed, Instance() goes back to null, so it
// never dangles; destroying a registry that is no longer published leaves Instance() alone.
template <class T>
class AssetLibrary : public Engine::Component {
public:
    ~AssetLibrary() override { Unpublish(); }

    static T* Instance() { return static_cast<T*>(instance); }

protected:
    virtual void Initialize() {}

    void Awake() override
    {
        instance = this;
        Initialize();
    }
    void OnDestroy() override { Unpublish(); }

private:
    void Unpublish()
    {
        if (instance == this) instance = nullptr;
    }

    // Kept as the base, so the destructor can compare it once T's part is gone.
    static inline AssetLibrary* instance = nullptr;
};

} // namespace Brasswick::GameSystems
