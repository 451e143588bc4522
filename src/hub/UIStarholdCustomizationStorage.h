#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/UIPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
class PointerEventData;
class ScrollRect;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
}
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
class UIPrefabContainer;
}

namespace Cindral::Hub {

class Blueprint;
class ForgewrightData;
class UIBlueprint;
class UIEquipment;
class UIStarholdCostHandler;
class UIStarholdCustomizationStorageCategory;
class UIStarholdForgewrightCustomizationGauge;

// The storage panel of the customisation screen: a header on the commander shown and the list
// of every piece of equipment the player may plug, by category (weapons, support, then one per
// discipline the commander has unlocked equipment in). A tile dragged out leaves a new item in
// the pointer's hand; the tile stays.
// Scene fields (child paths below the panel unless said): "name", "portrait", "customizationGauge",
// "hudEntityLife", "level", "costHandler", "buttonSkillTreeLabel" (each may be empty), "storageContainer" (the
// list of categories, a UIPrefabContainer), "scrollRect" (the list's scroll view, optional),
// "prCategory" (template of a category), "imgSectionWeaponsBG", "imgSectionWeaponsIcon",
// "imgSectionSupportBG", "imgSectionSupportIcon" (sprite names), "scrollbar" (scene path of the
// list's scroll bar, handed to the tiles), "equipmentInfoContainer" (child path of the holder the
// tiles' tooltips are placed in, outside the list's mask so they show whole; empty: each tile).
class UIStarholdCustomizationStorage : public Dungeon::UI::UIPanel {
public:
    static constexpr const char* kTermWeapons = "HUB/Tech_Weapon_Title";
    static constexpr const char* kTermSupport = "HUB/Tech_Support_Title";
    static constexpr const char* kTermLevel = "Update1/HUB_Character_Level";
    static constexpr const char* kTermLevelUp = "Update1/UI_BtnLevelUp";
    static constexpr const char* kTermDisciplines = "UI/BtnDisciplines";

    std::string name;
    std::string portrait;
    std::string customizationGauge;
    std::string hudEntityLife;
    std::string level;
    std::string costHandler;
    std::string buttonSkillTreeLabel;
    std::string storageContainer;
    std::string scrollRect;
    std::string prCategory;
    std::string imgSectionWeaponsBG;
    std::string imgSectionWeaponsIcon;
    std::string imgSectionSupportBG;
    std::string imgSectionSupportIcon;
    std::string scrollbar;
    std::string equipmentInfoContainer;

    // The commander of the last refresh; none after a refresh without one.
    std::shared_ptr<ForgewrightData> forgewrightData;
    // The first button of the first tile, found a frame after every refresh; gamepad focus target.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> firstObjectStorage;

    UIStarholdCustomizationStorage();
    ~UIStarholdCustomizationStorage() override;

    // Rebuilds the header (with a commander) and the categories.
    void Refresh(std::shared_ptr<ForgewrightData> commander);
    // The header again on the commander of the last refresh (its energy after a plug); the list
    // stays.
    void RefreshHeader();
    // Whether a commander of the squad carries equipment made from the same asset.
    static bool IsAlreadyEquipped(const Dungeon::Data::IEquipment& equipment);
    // The categories of the last refresh, in order.
    std::vector<UIStarholdCustomizationStorageCategory*> Categories() const;

    Brasswick::Engine::Label* Name() const;
    Brasswick::Engine::Image* Portrait() const;
    Brasswick::Engine::Label* Level() const;
    UIStarholdForgewrightCustomizationGauge* CustomizationGauge() const;
    Dungeon::UI::HUDEntityLife* EntityLife() const;
    UIStarholdCostHandler* CostHandler() const;
    Brasswick::Engine::Label* ButtonSkillTreeLabel() const;
    Dungeon::UI::UIPrefabContainer* StorageContainer() const;
    Brasswick::Engine::ScrollRect* ScrollView() const;
    Brasswick::Engine::GameObject* EquipmentInfoContainer() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillHeader(ForgewrightData& commander);
    // The next level's price on the counter; hidden for a negative price.
    void RefreshCost();
    void AddCategory(const std::string& title, const Brasswick::Engine::Color& color, const std::string& background,
                     const std::string& icon, const std::vector<std::shared_ptr<Blueprint>>& blueprints);
    void OnBeginDragBlueprint(UIBlueprint* tile, Brasswick::Engine::PointerEventData& eventData);
    void SetScrolling(bool on);
    Brasswick::Engine::Routine RefreshScrolls();

    void Wire(bool add);
    void OnAnyBeganDrag(UIEquipment* item);
    void OnAnyStoppedDrag(UIEquipment* item);
    void OnCurrencyChanged(int owned);
};

} // namespace Cindral::Hub
