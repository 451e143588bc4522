#pragma once

#include "ui/UIPrefabContainer.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::Data {
class IEquipable;
}

namespace Cindral::Dungeon::UI {

// A unit's passive skills as a list of items, one per displayed passive.
class UISkillsPassiveContainer : public UIPrefabContainer, public IUIElement {
public:
    // Template path of the item (a UISkillsPassiveItem).
    std::string prefabItem;

    // Rebuilds the list: one item per equipped skill typed PASSIVE and not NOT_DISPLAYED, in
    // order.
    void Populate(const Data::IEquipable* equipable);

    void Initialize() override;
    void Hide() override {}

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::UI
