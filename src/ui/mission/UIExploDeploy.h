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

class UIBattleDeployNodeButton;

// The exploration party bar: one entry per unit of the squad (commanders first, then the others
// grouped by entity type, as the deployment bar orders them), each with the unit's life bars; a
// dead unit's entry is greyed and takes no click.
// Content fields: "nodeButtonPrefab" (the entry's template, holding a UIBattleDeployNodeButton),
// "nodeContainer" (child path of the object the entries are made in, left to right),
// "entryWidth" and "entrySpacing" (pixels). A path naming nothing fails the load.
class UIExploDeploy : public Brasswick::Engine::Component, public IUIElement {
public:
    using Units = std::vector<Entities::INodePlayable*>;

    UIExploDeploy();
    ~UIExploDeploy() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Hide() override;
    // Remakes the bar for those units (null units left out) and shows it; none changes nothing.
    void Show(const Units* units);
    // What a portrait click does in exploration.
    void OnUnitSelected(Entities::INodePlayable* unit);
    // Redraws every entry's life from its unit.
    void RefreshLifes();

    bool IsShown() const;
    std::vector<UIBattleDeployNodeButton*> GetEntries() const;

private:
    void ClearEntries();

    std::string nodeButtonPrefab;
    std::string nodeContainer;
    float entryWidth = 96.0f;
    float entrySpacing = 8.0f;
    std::vector<Brasswick::Engine::ObjectRef<UIBattleDeployNodeButton>> entries;
    // Each entry's unit while it lives, in entry order.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Component>> unitObjects;
};

} // namespace Cindral::Dungeon::UI
