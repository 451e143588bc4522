#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

// The drag area over the research screen's hologram: dragging across it turns the hologram
// commander, one full turn per `dragSpeedX` pixels to the left, each drag measured from its own
// start; the model keeps its angle when the drag ends. The turned object is the shop sector's
// commander container, taken at start. Scene field: "dragSpeedX".
class UIStarholdShopDragHandler : public Brasswick::Engine::Component,
                                  public Brasswick::Engine::IBeginDragHandler,
                                  public Brasswick::Engine::IDragHandler,
                                  public Brasswick::Engine::IEndDragHandler {
public:
    float dragSpeedX = 600.0f;
    float startPosX = 0.0f;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> rotatorHandler;

    void OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
};

} // namespace Cindral::Hub
