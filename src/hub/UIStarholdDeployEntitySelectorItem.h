#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "hub/UIStarholdEntityHover.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <functional>
#include <memory>

namespace Cindral::Hub {

// One record in a selector's list. Hovering raises the static onHover shared by all items.
class UIStarholdDeployEntitySelectorItem : public Brasswick::Engine::Component,
                                           public IUIStarholdEntityData,
                                           public Brasswick::Engine::IPointerEnterHandler,
                                           public Brasswick::Engine::IPointerExitHandler {
public:
    // Listeners are held weakly (UIStarholdEntityHover).
    static inline UIStarholdEntityHover onHover;

    std::shared_ptr<EntityData> data;
    std::function<void(const std::shared_ptr<EntityData>&)> onSelected;

    void Populate(std::shared_ptr<EntityData> shown) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
};

} // namespace Cindral::Hub
