#pragma once

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::Triggers {

// The first lifecycle step of scene components, before preparation and initialisation.
class ISetupable {
public:
    virtual ~ISetupable() = default;
    virtual void Setup() = 0;
    virtual Engine::GameObject* GetSceneObject() const = 0;
};

} // namespace Brasswick::Triggers
