#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <functional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Button;
class GameObject;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

class UIBattleDeployNodeButton;

// The battle's deployment bar, shown under the lifted control bar while the player places
// units: one entry per unit offered (commanders first, then the others grouped by entity type),
// the start button, and the remove button of a placed troop. A registered mission screen, found
// through UIManager::GetUI.
// Content fields: "prefabEntry" (the entry's template, holding a UIBattleDeployNodeButton),
// "container" (child path of the object the entries are made in, left to right),
// "entryWidth" and "entrySpacing" (pixels), "btnStart" and "btnDelete" (child paths of the
// buttons), "labelButtonDeploy" (child path of the start button's caption). A path naming
// nothing fails the load.
class UIBattleDeploy : public Brasswick::Engine::Component, public IUIElement {
public:
    using UnitHandler = std::function<void(Entities::INodePlayable*)>;
    using StartHandler = std::function<void()>;

    UIBattleDeploy();
    ~UIBattleDeploy() override;

    static constexpr const char* kTermDone = "UI/Done";
    static constexpr const char* kTermStartBattle = "UI/StartBattle";

    // The first living unit of the last Refresh that had one; none before.
    Entities::INodePlayable* firstSelected = nullptr;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Hooks the buttons (once).
    void Initialize() override;
    void Hide() override;
    // Activates the bar; for a preview of the reinforcements (no start button) or for the real
    // deployment.
    void Show(bool forPreview);
    bool IsForPreview() const { return forPreview; }

    // Fills the bar with the units offered and the handlers its entries and buttons call. Null
    // units are left out; dead ones take no click; the first living one is framed. The caption
    // reads "done" for reinforcements, "start the battle" otherwise.
    void Refresh(std::vector<Entities::INodePlayable*> units, UnitHandler onSelect, UnitHandler onRemove,
                 StartHandler onStart, bool forReinforcement, bool freeDeployment);
    // Lets go of the handlers of the last filling (the task that gave them has ended): the
    // entries and buttons stay on screen, their clicks reach no one until the next filling.
    void ReleaseHandlers();
    // Selects the first entry, as a click on it does.
    void SelectFirst();
    // The entry of that unit shows as selected, every other as not.
    void OnUnitSelected(Entities::INodePlayable* unit);
    // The entry of that unit shows as placed, or as no longer placed; a unit the bar does not
    // hold changes nothing (a warning names it).
    void Spawn(Entities::INodePlayable* unit);
    void Remove(Entities::INodePlayable* unit);
    void ShowDeleteButton();
    void HideDeleteButton();

    // The start button: the start handler, once per filling, and the bus's validate event.
    void PressStart();
    // The remove button: the removal handler with the selected unit and the bus's event.
    void PressDelete();

    // The units in bar order; the entries, in the same order (gone ones skipped).
    const std::vector<Entities::INodePlayable*>& GetUnits() const { return units; }
    std::vector<UIBattleDeployNodeButton*> GetEntries() const;
    UIBattleDeployNodeButton* EntryOf(const Entities::INodePlayable* unit) const;
    Entities::INodePlayable* GetSelected() const { return selected; }
    Brasswick::Engine::Button* StartButton() const;
    Brasswick::Engine::Button* DeleteButton() const;

    // The order the bar shows the units in: the commanders (class exactly NodeForgewright) in
    // the given order, then the others grouped by entity type, the groups in the order their
    // first unit came, each in the given order.
    static std::vector<Entities::INodePlayable*> Order(const std::vector<Entities::INodePlayable*>& units);

private:
    void ClearEntries();
    void SetSpawned(Entities::INodePlayable* unit, bool spawned, const char* what);
    void SetCaption(bool forReinforcement) const;

    std::string prefabEntry;
    std::string containerPath;
    std::string btnStartPath;
    std::string btnDeletePath;
    std::string labelButtonDeploy;
    float entryWidth = 96.0f;
    float entrySpacing = 8.0f;

    bool forPreview = false;
    bool hooked = false;
    bool started = false;
    std::vector<Entities::INodePlayable*> units;
    std::vector<Brasswick::Engine::ObjectRef<UIBattleDeployNodeButton>> entries;
    Entities::INodePlayable* selected = nullptr;
    UnitHandler onSelect;
    UnitHandler onRemove;
    StartHandler onStart;
};

} // namespace Cindral::Dungeon::UI
