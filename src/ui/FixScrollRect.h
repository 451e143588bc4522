#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IScrollHandler.h"

#include <string>

namespace Brasswick::Engine {
class ScrollRect;
}

namespace Cindral::Dungeon::UI {

// Lets an item that catches the pointer inside a scroll view still scroll it: drags and the
// wheel over the item go on to the view.
// Scene field: "scrollRect" (path from a scene root to the object with the ScrollRect).
class FixScrollRect : public Brasswick::Engine::Component,
                      public Brasswick::Engine::IBeginDragHandler,
                      public Brasswick::Engine::IDragHandler,
                      public Brasswick::Engine::IEndDragHandler,
                      public Brasswick::Engine::IScrollHandler {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ScrollRect> scrollRect;

    void OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnScroll(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    // The view, or null with one warning for the component's life.
    Brasswick::Engine::ScrollRect* View();

    std::string scrollRectPath;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
