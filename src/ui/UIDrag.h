#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace Brasswick::Engine {
class Camera;
}

namespace Cindral::Dungeon::UI {

// The carried copy of a UIDraggableCopy: lets the pointer through, follows it, and is
// destroyed when let go.
class UIDrag : public Brasswick::Engine::Component,
               public Brasswick::Engine::IDragHandler,
               public Brasswick::Engine::IEndDragHandler {
public:
    const Brasswick::Engine::Camera* dragCamera = nullptr;

    void SetDragCamera(const Brasswick::Engine::Camera* camera) { dragCamera = camera; }

    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Brasswick::Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Cindral::Dungeon::UI
