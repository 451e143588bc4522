#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/mission/IUIElement.h"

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

class HUDEntityLife;
class HUDTextInfo;

// One portrait of a deployment or party bar: the unit's portrait (its name when it has none),
// its life bars, its deployment cost as points, the placed mark and the selection frame, and
// the name over it while hovered or selected. A left click selects the unit (OnSelected), a right
// click hands it back to the remove callback; a dead unit's button takes no click.
// Content fields (child paths below the button): "portrait", "imgDeployed", "imgSelected"
// (images), "txtName" (the label naming a unit without portrait), "containerHudLife" (parent of
// the life bars), "costContainerGameObject" (holder of the cost points) and
// "removeContainerGameObject" (the remove mark, kept hidden); "prefabCognitionCost" is the
// template of one cost point. A path naming nothing fails the load; a part left unset is skipped.
// The name label is the HUDTextInfo among the button's children, when there is one.
class UIBattleDeployNodeButton : public Brasswick::Engine::Component,
                                 public IUIElement,
                                 public Brasswick::Engine::IPointerClickHandler,
                                 public Brasswick::Engine::IPointerEnterHandler,
                                 public Brasswick::Engine::IPointerExitHandler {
public:
    using UnitHandler = std::function<void(Entities::INodePlayable*)>;
    static constexpr const char* kSoundSelect = "event:/UI/M_UI_ForcedSwitchCharacter_2D";
    static constexpr float kSpawnTintSeconds = 0.2f;

    UIBattleDeployNodeButton();
    ~UIBattleDeployNodeButton() override;

    // Raised by a left click with the button's unit.
    Brasswick::Delegates::Event<Entities::INodePlayable*> OnSelected;
    bool spawned = false;
    bool disable = false;
    bool freeCognition = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Makes the life bars on first use.
    void Initialize() override;
    void Hide() override {}
    // Draws the unit, neither selected nor placed; `onSelect` hears OnSelected, `onRemove` runs
    // on a right click or Remove.
    void Populate(Entities::INodePlayable* unit, UnitHandler onSelect, UnitHandler onRemove, bool freeCognition);
    // The frame and the name shown when the unit is this button's or `force` is set; hidden and
    // false otherwise.
    bool Select(Entities::INodePlayable* unit, bool force);
    void SetSpawned(bool value);
    // The unit is dead: its disabled portrait, and no click from now on.
    void Disable();
    void Remove();
    void RefreshLife();
    void RefreshCognition();
    void RefreshRemove();

    Entities::INodePlayable* Unit() const { return nodePlayable; }
    bool IsSelected() const;
    bool IsPlaced() const { return spawned; }
    // The cost points under the holder (0 without a holder).
    int CostPoints() const;

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnDisable() override;

    enum PART { PORTRAIT, NAME, SELECTED, DEPLOYED, COST, REMOVE, HUD_LIFE, PART_COUNT };
    Brasswick::Engine::GameObject* PartObject(PART part) const;
    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Label* NameText() const;
    HUDEntityLife* EntityLife() const { return hudEntityLife.Get(); }
    HUDTextInfo* NameLabel() const;

    // Where the life bars sit under their holder.
    static constexpr float kLifeX = 0.0f;
    static constexpr float kLifeY = 6.0f;

private:
    void SetShown(PART part, bool shown) const;
    void ShowName(Entities::INodePlayable* unit) const;

    std::array<std::string, PART_COUNT> paths;
    std::string prefabCognitionCost;
    Entities::INodePlayable* nodePlayable = nullptr;
    UnitHandler onRemove;
    Brasswick::Engine::ObjectRef<HUDEntityLife> hudEntityLife;
};

} // namespace Cindral::Dungeon::UI
