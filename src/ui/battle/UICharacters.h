#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

class UIBtnCharacter;

// The battle's party row: one portrait per unit of the squad, left to right in the order given,
// each with its life bar, marking the selected unit and greying the units that cannot be chosen. Shown once the
// player's units take control (Enable), hidden with the battle's interface.
// Content fields: "prBtnCharacter" (the portrait's template, holding a UIBtnCharacter),
// "prefabContainer" (child path of the object the portraits are made in), "slotWidth" and
// "slotSpacing" (pixels). A path naming nothing fails the load.
class UICharacters : public Brasswick::Engine::Component, public IUIElement {
public:
    using Units = std::vector<Entities::INodePlayable*>;

    UICharacters();
    ~UICharacters() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Show();
    void Hide() override;

    // Remakes the row for those units (null units left out); none changes nothing.
    void SetCharacters(const Units* units);
    // Enables (disables) the portraits of those units; none for every portrait. Enabling also
    // shows the row.
    void Enable(const Units* units);
    void Disable(const Units* units);
    // Redraws that unit's life bar (none: nothing).
    void Refresh(Entities::INodePlayable* unit);
    void Select(Entities::INodePlayable* unit);
    void UnSelect(Entities::INodePlayable* unit);

    bool IsShown() const;
    // The portraits, in row order.
    std::vector<UIBtnCharacter*> Portraits() const;

private:
    std::string prBtnCharacter;
    std::string prefabContainer;
    float slotWidth = 72.0f;
    float slotSpacing = 8.0f;
    std::vector<Brasswick::Engine::ObjectRef<UIBtnCharacter>> portraits;
};

} // namespace Cindral::Dungeon::UI
