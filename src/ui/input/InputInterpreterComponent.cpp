/*
 * Finds the scene entity of type T under the pointer and reports hovers and picks. The mouse
 * interpreter of the same context drives it: moves lead to Hover, clicks to Select, and both
 * refill cachedHitObjects through GetObjectsHit before reading its nearest entry. Listeners that
 * only follow the hover hear changes, while a click is reported each time it lands.
 */
#include "ui/input/InputInterpreterComponent.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodePlayable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "framework/Delegates/Delegate.h"
#include "framework/input/InputContext.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "scene/ScreenUtils.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterMouse.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

template <class T>
T* InputInterpreterComponent<T>::HoveredObject() const
{
    // The raw pointer outlives its entity, so the weak reference decides first whether it may be
    // handed out.
    return hoveredIsComponent && !hoveredComponent ? nullptr : hovered;
}

template <class T>
void InputInterpreterComponent<T>::SetHoveredObject(T* value)
{
    hovered = value;
    // T need not derive from Component, so the cast looks at the object's real type. Null clears
    // all three fields.
    auto* component = value ? dynamic_cast<Brasswick::Engine::Component*>(value) : nullptr;
    hoveredComponent = component;
    hoveredIsComponent = component != nullptr;
}

template <class T>
void InputInterpreterComponent<T>::GetObjectsHit()
{
    // Cleared before the early return below, so a search that cannot run finds nothing instead of
    // repeating the last result.
    cachedHitObjects.clear();
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        // No cursor yet and no rig to start it on: the cursor would read as the origin.
        if (!InputInterpreterGamepadCamera::virtualPosition && !InputInterpreterGamepadCamera::cameraContainer) return;
        Scene::ScreenUtils::GetObjectsHitGamepad(InputInterpreterGamepadCamera::GetVirtualPosition(), true,
                                                 &cachedHitObjects, layerMask);
    } else {
        Scene::ScreenUtils::GetObjectsHit(Brasswick::Engine::Camera::Main(), cursorScreenPos, true, &cachedHitObjects,
                                          layerMask);
    }
    if (constraints) {
        const auto& members = *constraints;
        // Erasing keeps the order of the rest, so the last entry is still the nearest permitted
        // hit.
        std::erase_if(cachedHitObjects, [&members](T* found) { return !members.contains(found); });
    }
}

template <class T>
void InputInterpreterComponent<T>::Hover(glm::vec2 position)
{
    cursorScreenPos = position;
    GetObjectsHit();
    T* found = NearestHitObject();
    T* current = HoveredObject();
    // Moving over A, A, nothing, nothing, B raises A, none, B.
    if (found && found == current) return;
    if (!found && !current) return;
    // Stored before the event is raised, so a listener that reads HoveredObject gets the new
    // entity.
    SetHoveredObject(found);
    OnHovered.Invoke(found);
}

// The hover first, so a click on a new entity is heard as a hover of it and then as its
// pick; the pick itself leaves HoveredObject alone.
template <class T>
void InputInterpreterComponent<T>::Select(glm::vec2 position)
{
    Hover(position);
    // Searched again because OnHovered listeners may have just changed the constraints or the
    // layer mask.
    GetObjectsHit();
    T* found = NearestHitObject();
    if (!found) return;
    // Raised even when the hover did not change: a click on a new entity is heard as two hovers
    // and a pick, a click on the hovered one as one hover and a pick.
    OnHovered.Invoke(found);
    OnSelected.Invoke(found);
}

template <class T>
void InputInterpreterComponent<T>::CleanEvents()
{
    OnHovered.Clear();
    OnSelected.Clear();
}

template <class T>
std::vector<Brasswick::Input::InputClass> InputInterpreterComponent<T>::GetDependencies()
{
    return {Brasswick::Input::InputClass::Of<InputInterpreterMouse>()};
}

template <class T>
void InputInterpreterComponent<T>::EnableDependencies()
{
    // Drops an earlier subscription first, so enabling twice does not make each move and click
    // count double.
    DisableDependencies();
    mouse = context ? context->Get<InputInterpreterMouse>() : nullptr;
    if (!mouse) return;
    mouse->OnCursorMoving.Add(Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterComponent::Hover));
    mouse->OnLeftClickUpAsButton.Add(Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterComponent::Select));
}

template <class T>
void InputInterpreterComponent<T>::DisableDependencies()
{
    if (!mouse) return;
    // Built from the same object and methods as in EnableDependencies, so that they match what was
    // added.
    mouse->OnCursorMoving.Remove(Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterComponent::Hover));
    mouse->OnLeftClickUpAsButton.Remove(
        Brasswick::Delegates::Delegate<glm::vec2>(this, &InputInterpreterComponent::Select));
    // Makes a second call do nothing.
    mouse = nullptr;
}

// The entity types picked in the world.
template class InputInterpreterComponent<Entities::INodeControllable>;
// The member bodies are defined in this .cpp, so using a T without such a line fails at link time.
template class InputInterpreterComponent<Entities::INodePlayable>;
template class InputInterpreterComponent<Entities::INodeDestroyable>;
template class InputInterpreterComponent<Entities::INodeTacticalPointCollectable>;
template class InputInterpreterComponent<Entities::INodeInteractive>;
template class InputInterpreterComponent<Entities::INodeOrbdroneFollowable>;

} // namespace Cindral::Dungeon::UI
