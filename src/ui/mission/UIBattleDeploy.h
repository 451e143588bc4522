#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <functional>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

// The battle's deployment bar, shown under the lifted control bar while the player places
// units: one entry per unit offered (commanders first, then the others grouped by entity type),
// the start button, and the remove button of a placed troop. A registered mission screen, found
// through UIManager::GetUI.
class UIBattleDeploy : public Brasswick::Engine::Component, public IUIElement {
public:
    using UnitHandler = std::function<void(Entities::INodePlayable*)>;
    using StartHandler = std::function<void()>;

    // The unit of the bar's first entry after the last Refresh; none before.
    Entities::INodePlayable* firstSelected = nullptr;

    void Initialize() override {}
    void Hide() override;
    // Activates the bar; for a preview of the reinforcements or for the real deployment.
    void Show(bool forPreview);
    bool IsForPreview() const { return forPreview; }

    // Fills the bar with the units offered and the handlers its entries and buttons call.
    void Refresh(std::vector<Entities::INodePlayable*> units, UnitHandler onSelect, UnitHandler onRemove,
                 StartHandler onStart, bool forReinforcement, bool freeDeployment);
    // Selects the first entry, as a click on it does.
    void SelectFirst();
    // The entry of that unit shows as selected.
    void OnUnitSelected(Entities::INodePlayable* unit);
    // The entry of that unit shows as placed, or as no longer placed.
    void Spawn(Entities::INodePlayable* unit);
    void Remove(Entities::INodePlayable* unit);
    void ShowDeleteButton();
    void HideDeleteButton();

private:
    bool forPreview = false;
    std::vector<Entities::INodePlayable*> units;
    UnitHandler onSelect;
    UnitHandler onRemove;
    StartHandler onStart;
};

} // namespace Cindral::Dungeon::UI
