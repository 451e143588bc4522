#pragma once

#include "hub/UIStarholdDeployEntitySelectorItem.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

// A selector item that shows the record's name, in its hover colour under the pointer; a click
// picks the record.
// Scene fields: "nameText" (path of a Label below), "normal" and "hover" (colours).
class UIStarholdDeployEntitySelectorItemSimpleText : public UIStarholdDeployEntitySelectorItem,
                                                     public Brasswick::Engine::IPointerClickHandler {
public:
    Brasswick::Engine::Color normal{0.85f, 0.82f, 0.78f, 1.0f};
    Brasswick::Engine::Color hover{1.0f, 0.8f, 0.35f, 1.0f};

    void Populate(std::shared_ptr<EntityData> shown) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    Brasswick::Engine::Label* NameText() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string namePath;
};

} // namespace Cindral::Hub
