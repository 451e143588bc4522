#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "hub/UIStarholdEntityHover.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/util/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

// A name slot of a squad composer. A left click empties it and asks for a new record (the
// click callback gets none, the slot having just been emptied); a right click only empties it.
// Scene fields: "entityName" (path of a Label below), "normal" and "hover" (colours).
class UIStarholdDeployEntitySlot : public Brasswick::Engine::Component,
                                   public IUIStarholdEntityData,
                                   public Brasswick::Engine::IPointerClickHandler,
                                   public Brasswick::Engine::IPointerEnterHandler,
                                   public Brasswick::Engine::IPointerExitHandler {
public:
    // Listeners are held weakly (UIStarholdEntityHover).
    static inline UIStarholdEntityHover onHover;

    std::function<void(const std::shared_ptr<EntityData>&, UIStarholdDeployEntitySlot*)> onClicked;
    std::function<void()> onRemoved;
    Brasswick::Engine::Color normal{0.85f, 0.82f, 0.78f, 1.0f};
    Brasswick::Engine::Color hover{1.0f, 0.8f, 0.35f, 1.0f};

    void Populate(std::shared_ptr<EntityData> shown) override;
    virtual void Clear();
    const std::shared_ptr<EntityData>& GetData() const { return data; }
    Brasswick::Engine::Label* EntityName() const;

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    void Awake() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    std::shared_ptr<EntityData> data;

private:
    std::string namePath;
};

} // namespace Cindral::Hub
