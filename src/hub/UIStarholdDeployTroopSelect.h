#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/CallbackList.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {

class EntityData;
class UIStarholdDeployEntitySelector;
class UIStarholdDeployEntitySlot;

// A simple squad composer: commander and troop name slots filled from the campaign's squad
// record; clicking a slot offers the records it may take in the selector.
// Scene fields: "selector" (path of a UIStarholdDeployEntitySelector below), "entitySlotPrefab"
// and "forgewrightSlotPrefab" (slot templates), "forgewrightsSlotContainer" and
// "supportsSlotContainer" (paths below), "onAddTroop" (authored calls after every slot change).
class UIStarholdDeployTroopSelect : public Brasswick::Engine::Component {
public:
    UIStarholdDeployEntitySlot* currentSlot = nullptr;
    std::vector<UIStarholdDeployEntitySlot*> forgewrightSlots;
    std::vector<UIStarholdDeployEntitySlot*> supportSlots;
    Brasswick::Engine::CallbackList<> onAddTroop;

    UIStarholdDeployTroopSelect();

    void Initialize();
    std::vector<std::shared_ptr<EntityData>> GetForgewrights() const;
    std::vector<std::shared_ptr<EntityData>> GetEntityToDeploy() const;

    void OnClickForgewright(const std::shared_ptr<EntityData>& data, UIStarholdDeployEntitySlot* slot);
    void OnClickTroop(const std::shared_ptr<EntityData>& data, UIStarholdDeployEntitySlot* slot);
    void OnSelected(const std::shared_ptr<EntityData>& data);
    void OnRemoved();

    UIStarholdDeployEntitySelector* Selector() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void OpenSelector(const std::vector<std::shared_ptr<EntityData>>& offered, UIStarholdDeployEntitySlot* slot);
    UIStarholdDeployEntitySlot* MakeSlot(const std::string& templatePath, const char* field, const std::string& containerPath,
                                         bool commander);

    std::string selectorPath;
    std::string entitySlotPrefab;
    std::string forgewrightSlotPrefab;
    std::string forgewrightsContainerPath;
    std::string supportsContainerPath;
};

} // namespace Cindral::Hub
