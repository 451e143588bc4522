#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Camera;
class GameObject;
}

namespace Cindral::Dungeon::UI {

// An element the player carries from one drop zone to another of its channel; dropped anywhere
// else it goes back where it came from. While carried its state buttons are off and its image
// lets the pointer through to the zone below.
// Scene field: "dragChannel" (int).
class UIDraggable : public Brasswick::Engine::Component,
                    public Brasswick::Engine::IDragHandler,
                    public Brasswick::Engine::IBeginDragHandler,
                    public Brasswick::Engine::IEndDragHandler {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> baseParent;
    glm::vec3 basePosition{0.0f};
    bool absorbed = false;
    int dragChannel = 0;
    bool dragging = false;
    const Brasswick::Engine::Camera* dragCamera = nullptr;

    // A drop zone took the element: it stays there at the end of the drag.
    void Absorb() { absorbed = true; }

    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Update() override;

private:
    void SwitchStateButtons(bool on);
    void TakeCasts(bool on);
};

} // namespace Cindral::Dungeon::UI
