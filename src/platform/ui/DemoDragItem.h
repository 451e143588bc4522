#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::Engine {

class GameObject;

// The demo screen's draggable: follows the pointer on top of its canvas, and goes back to
// where it was unless a DemoDropSlot of its channel took it.
class DemoDragItem : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    const std::string& Channel() const { return channel; }
    void Absorb() { absorbed = true; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;

private:
    std::string channel;
    bool absorbed = false;
    ObjectRef<GameObject> home;
    glm::vec2 homePosition{0.0f};
};

} // namespace Brasswick::Engine
