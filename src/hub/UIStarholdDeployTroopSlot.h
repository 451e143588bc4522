#pragma once

#include "ui/buttons/UIStateButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Button;
class GameObject;
class Image;
class Label;
}
namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Hub {

class EntityData;
class UIStarholdCostHandler;
class UIStarholdWindowDeployment;

// One troop kind of the deployment window with its count in the squad, its capacity cost, its
// currency cost and its cognition cost. The plus button tests the capacity only; a click on the
// slot (or a gamepad submit) tests the currency first.
// Fields, child paths below the slot: "portrait", "border", "locker" (Image), "number", "cost"
// (Label), "add", "remove" (Button), "costHandler" (UIStarholdCostHandler),
// "cognitionCostContainer", "goQuantity", "btnGamepad" (objects, may be empty);
// "disabledBorder" (sprite name); template "prefabCognitionCost" (one cognition pip).
class UIStarholdDeployTroopSlot : public Dungeon::UI::UIStateButton {
public:
    static constexpr const char* kSoundAdd = "event:/UI/M_UI_Bouton_plus_et_moins_dans_Deployement";

    std::shared_ptr<Hub::EntityData> entityData;
    int quantity = 0;
    std::function<bool()> CanAdd;
    std::function<void()> onUpdate;
    std::function<void(const std::shared_ptr<Hub::EntityData>&)> onAdd;
    std::function<void(const std::shared_ptr<Hub::EntityData>&)> onRemove;
    // The window that owns the squad; set by the window when it makes the slot.
    UIStarholdWindowDeployment* window = nullptr;
    std::function<void(const std::shared_ptr<Hub::EntityData>&)> onPointerEnter;

    std::string portrait;
    std::string border;
    std::string locker;
    std::string disabledBorder;
    std::string number;
    std::string cost;
    std::string add;
    std::string remove;
    std::string costHandler;
    std::string prefabCognitionCost;
    std::string cognitionCostContainer;
    // Laid out by the template; nothing reads it.
    std::string goQuantity;
    std::string btnGamepad;
    std::string normalBorder;

    void Setup(std::shared_ptr<Hub::EntityData> record, std::function<bool()> canAdd, std::function<void()> update,
               std::function<void(const std::shared_ptr<Hub::EntityData>&)> added,
               std::function<void(const std::shared_ptr<Hub::EntityData>&)> removed);
    void SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context);
    const std::shared_ptr<Hub::EntityData>& EntityData() const { return entityData; }
    void Refresh();
    void UpdateState();
    // The plus button: capacity only.
    void Add();
    void Remove();
    // A left click or a gamepad submit: the currency, then the capacity.
    void AddWithGamepad();
    int GetDeploymentCapacityUsed() const;
    int GetMissionCost() const;
    // A new list of `quantity` fresh records of the kind, every call.
    std::vector<std::shared_ptr<Hub::EntityData>> GetEntities() const;

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    // The pointer entering also tells onPointerEnter, with the record shown.
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Image* Border() const;
    Brasswick::Engine::Image* Locker() const;
    Brasswick::Engine::Label* Number() const;
    Brasswick::Engine::Label* Cost() const;
    Brasswick::Engine::Button* AddButton() const;
    Brasswick::Engine::Button* RemoveButton() const;
    UIStarholdCostHandler* CostHandler() const;
    Brasswick::Engine::GameObject* CognitionCostContainer() const;
    Brasswick::Engine::GameObject* BtnGamepad() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
