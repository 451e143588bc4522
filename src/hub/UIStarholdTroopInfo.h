#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

class EntityData;

// The troop information view of the hub: shows one troop's record. Here: the record kept and its
// name on the view's title.
// Field: "title" (Label below the view, may be empty).
class UIStarholdTroopInfo : public Brasswick::Engine::Component, public IUIStarholdEntityData {
public:
    std::string title;
    std::shared_ptr<EntityData> record;

    // Keeps the record, shows its name and the view.
    void Populate(std::shared_ptr<EntityData> shown) override;
    // Hides the view; the record stays until the next Populate.
    void Hide();

    Brasswick::Engine::Label* Title() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
