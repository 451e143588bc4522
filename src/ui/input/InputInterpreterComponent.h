#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "platform/scene/ObjectRef.h"
#include "ui/input/IInputInterpreterHoverable.h"

#include <glm/vec2.hpp>

#include <optional>
#include <unordered_set>
#include <vector>

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Dungeon::UI {

class InputInterpreterMouse;

// The pointing at and picking of scene entities that carry a T (a unit, a destroyable, an
// interactive object...). It follows the context's mouse interpreter: each pointer move
// searches the entities of type T under the pointer by a ray of the main camera (with the
// gamepad, straight down onto its virtual cursor on the ground) and raises OnHovered when the
// entity found changes; a click raises OnHovered and OnSelected with the entity under it.
//
// The entity reported is the one of the nearest hit along the ray that passes the
// constraints: the player means what they see in front. The hovered entity is held weakly,
// so once destroyed it reads as none. Reset (a context enabled again) keeps the hover, the
// pointer, the constraints and the layer mask: they belong to the task that set them.
//
// Made for the entity types listed at the end of InputInterpreterComponent.cpp.
template <class T>
class InputInterpreterComponent : public Brasswick::Input::InputInterpreter, public IInputInterpreterHoverable {
public:
    // The entity under the pointer changed; none when it left every entity.
    Brasswick::Delegates::Event<T*> OnHovered;
    // A click landed on an entity.
    Brasswick::Delegates::Event<T*> OnSelected;

    // The last pointer position received, in screen pixels.
    glm::vec2 cursorScreenPos{0.0f};
    // The result of the last search, reused: entities of the farthest hit first.
    std::vector<T*> cachedHitObjects;
    // When set, only its members can be found.
    std::optional<std::unordered_set<T*>> constraints;
    // The layers the search considers; all at first.
    int layerMask = -1;

    // The entity last reported by OnHovered from the pointer's moves; none once destroyed.
    T* HoveredObject() const;
    void SetHoveredObject(T* value);

    void SetConstraints(std::optional<std::unordered_set<T*>> value) { constraints = std::move(value); }
    void SetLayerMask(int mask) { layerMask = mask; }

    // Fills cachedHitObjects with the entities under the pointer (or the gamepad's cursor),
    // constraints applied; nothing without a main camera, nor with the gamepad before its
    // cursor exists while there is no camera rig to put it on.
    void GetObjectsHit();
    // The entity the last search reports: the nearest hit's; none when it found nothing.
    T* NearestHitObject() const { return cachedHitObjects.empty() ? nullptr : cachedHitObjects.back(); }

    void TriggerOnHover(std::optional<glm::vec2> /*screenPosition*/) override {}

    void CleanEvents() override;
    void SetupBindings() override {}
    // The pointer is read through the mouse interpreter of the same context.
    std::vector<Brasswick::Input::InputClass> GetDependencies() override;
    void EnableDependencies() override;
    void DisableDependencies() override;

protected:
    // The mouse's pointer moves.
    void Hover(glm::vec2 position);
    // The mouse's clicks, at the click position.
    void Select(glm::vec2 position);

private:
    T* hovered = nullptr;
    // The hovered entity's component, when it is one, for its lifetime.
    // An entity that is not a component has no lifetime to follow and is kept as it is.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> hoveredComponent;
    bool hoveredIsComponent = false;
    // The mouse subscribed to, for the removal.
    InputInterpreterMouse* mouse = nullptr;
};

} // namespace Cindral::Dungeon::UI
