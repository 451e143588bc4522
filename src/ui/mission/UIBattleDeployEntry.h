#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

#include <array>
#include <functional>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

// One entry of the deployment bar: a unit's portrait (its name when it has none), its
// cognition cost (nothing when it costs none), and the marks of the selected and of the placed
// unit. A click on it is handed to the bar.
// Content fields (child paths below the entry): "imgPortrait" (image), "txtName", "txtCost"
// (labels), "cost" (the object holding the cost, shown or hidden with it), "imgSelected",
// "imgPlaced" (images). A path naming nothing fails the load; a part left unset is skipped.
class UIBattleDeployEntry : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    std::function<void(UIBattleDeployEntry*)> onClick;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Draws the unit with that cost (0 or less: no cost shown), neither selected nor placed.
    void Set(Entities::INodePlayable* unit, int cost);
    void SetSelected(bool value);
    void SetPlaced(bool value);

    Entities::INodePlayable* Unit() const { return unit; }
    bool IsSelected() const { return selected; }
    bool IsPlaced() const { return placed; }
    int Cost() const { return cost; }

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    enum PART { PORTRAIT, NAME, COST_TEXT, COST, SELECTED, PLACED, PART_COUNT };
    Brasswick::Engine::GameObject* PartObject(PART part) const;
    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Label* NameText() const;
    Brasswick::Engine::Label* CostText() const;

private:
    void SetShown(PART part, bool shown) const;

    std::array<std::string, PART_COUNT> paths;
    Entities::INodePlayable* unit = nullptr;
    int cost = 0;
    bool selected = false;
    bool placed = false;
};

} // namespace Cindral::Dungeon::UI
