#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <functional>

namespace Cindral::Dungeon::UI {

// Hands the pointer's enter, exit, click and release over this object to code. Click and
// release count only when the press began on this object.
class UIPointerEvent : public Brasswick::Engine::Component,
                       public Brasswick::Engine::IPointerEnterHandler,
                       public Brasswick::Engine::IPointerExitHandler,
                       public Brasswick::Engine::IPointerClickHandler,
                       public Brasswick::Engine::IPointerUpHandler {
public:
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void()> onClick;
    std::function<void()> onUp;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;

private:
    bool PressedHere(const Brasswick::Engine::PointerEventData& eventData) const;
};

} // namespace Cindral::Dungeon::UI
