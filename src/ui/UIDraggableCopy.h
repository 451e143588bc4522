#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"

namespace Cindral::Dungeon::UI {

// Dragging it carries a copy of it on top of its canvas, while it stays in place; the copy
// vanishes when let go (drop zones never take it).
class UIDraggableCopy : public Brasswick::Engine::Component,
                        public Brasswick::Engine::IBeginDragHandler,
                        public Brasswick::Engine::IDragHandler {
public:
    void OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;
};

} // namespace Cindral::Dungeon::UI
