#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Transform;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

class VFX;
class VFXContainer;

// What update listeners receive: reads null once the container is gone.
using VFXContainerHandle = Brasswick::Engine::ObjectRef<VFXContainer>;

// A composite effect on the root of its template: it owns its parts (single effects on child
// objects, registered by InitializeVfx when it is made) and plays them as one. While
// `startTransform` is set it follows that node each frame, after every update, facing
// `destination`. The concrete container raises OnCompleted when the presentation may go on,
// and destroys itself once its last part is done.
class VFXContainer : public Brasswick::Engine::Component {
public:
    // The events and what the container's delayed calls read: kept apart from the component,
    // so a call that comes after its destruction still raises them and touches nothing gone.
    struct Shared {
        Brasswick::Delegates::Event<VFXContainerHandle> onUpdated;
        Brasswick::Delegates::Event<> onCompleted;
        Brasswick::Delegates::Event<> onDestroyed;
        Brasswick::Delegates::Event<> onDestinationReached;
        VFXContainerHandle self;
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object;
    };

private:
    std::shared_ptr<Shared> shared;

public:
    VFXContainer();

    std::vector<Brasswick::Engine::ObjectRef<VFX>> vfxs;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> startTransform;
    std::optional<glm::vec3> destination;

    Brasswick::Delegates::Event<VFXContainerHandle>& OnUpdated;
    Brasswick::Delegates::Event<>& OnCompleted;
    Brasswick::Delegates::Event<>& OnDestroyed;

    virtual void InitializeVfx() = 0;
    virtual void Play() = 0;
    virtual void UpdateStartTransform();
    // Raises OnDestroyed, then removes the object with its parts (nothing more when it is
    // already going).
    virtual void Destroy();

    // In world space, facing along the direction (when it is not zero).
    void SetPosition(glm::vec3 position, glm::vec3 direction);
    // Follows the node from now on, facing the destination; moved to the node at once.
    void SetPosition(Brasswick::Engine::Transform* start, glm::vec3 destination);
    void AddVfx(VFX* vfx);
    void TriggerOnCompleted();

    // The block, for listeners that may outlive the container and must still unsubscribe.
    const std::shared_ptr<Shared>& GetShared() const { return shared; }
    // Destroy as a delayed call runs it: on the container while it lives, else its event only.
    static void DestroyOn(const std::shared_ptr<Shared>& shared);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace Cindral::Dungeon::Effects
