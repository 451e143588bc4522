#pragma once

#include "hub/IUIStarholdEntityData.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
class Scrollbar;
}
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
class UIPrefabContainer;
}

namespace Cindral::Hub {

class EntityData;
class ForgewrightData;
class UIStarholdCostHandler;
class UIStarholdEntityRename;
class UIStarholdForgewrightCustomizationGauge;
class UIStarholdForgewrightSkillTreeResume;

// The commander information panel of the hub: portrait, name (with renaming), level, life bar,
// energy gauge, the next level's price, the summary of the skill tree, the equipment carried and
// the list of attributes and campaign statistics. It follows the bound commander's skill tree
// and the currency while it is enabled.
// Scene fields, child paths below the panel, each may be empty: "name" (label; "title" in older
// scenes), "entityRename", "portrait" (image), "customizationGauge", "hudEntityLife", "level"
// (label), "skillTreeResume", "statLineScrollbar", "trContainerStats", "equipmentContainer"
// (a UIPrefabContainer), "costHandler", "labelLevelUpWarning", "buttonSkillTreeLabel",
// "btnDisciplines"; and "prStatLine", the template of a statistic line.
class UIStarholdEntityInfo : public Brasswick::Engine::Component, public IUIStarholdEntityData {
public:
    static constexpr int kStatLines = 19;
    static constexpr float kLevelUpWarningAlpha = 0.5f;
    static constexpr const char* kTermLevel = "Update1/HUB_Character_Level";
    static constexpr const char* kTermLevelUp = "Update1/UI_BtnLevelUp";
    static constexpr const char* kTermDisciplines = "UI/BtnDisciplines";

    // The commander shown, or none.
    std::shared_ptr<ForgewrightData> forgewrightData;
    // The commander whose skill-tree event the panel listens to, or none.
    std::shared_ptr<ForgewrightData> currentlyListening;

    std::string name;
    std::string entityRename;
    std::string portrait;
    std::string customizationGauge;
    std::string hudEntityLife;
    std::string level;
    std::string skillTreeResume;
    std::string prStatLine;
    std::string statLineScrollbar;
    std::string trContainerStats;
    std::string equipmentContainer;
    std::string costHandler;
    std::string labelLevelUpWarning;
    std::string buttonSkillTreeLabel;
    std::string btnDisciplines;

    // A commander record binds the panel to it, shows it and the view; any other record
    // unbinds the panel and leaves what it shows as it was.
    void Populate(std::shared_ptr<EntityData> shown) override;
    void Populate(std::shared_ptr<ForgewrightData> shown);
    // Shows the bound commander again; nothing without one.
    void Refresh();
    // The 19 attribute and statistic lines of the bound commander; nothing without a list.
    void RefreshStats();
    // Stops listening to the commander's skill tree.
    void Unlisten();
    // Gamepad focus on the skill-tree button, one frame later.
    void SelectFirstElement();
    // The currency changed: the price of the next level again.
    void OnResourceDataValueChanged(int amount);
    // Hides the view; the record stays until the next Populate.
    void Hide();

    // The number as the statistics show it: no decimals when whole ("10"), else up to two.
    static std::string NumberText(double value);
    // The bar revealed on the commander between missions: its life out of its max health, and
    // its two armour maxima.
    static void FillLife(Dungeon::UI::HUDEntityLife& life, ForgewrightData& commander);

    Brasswick::Engine::Label* NameLabel() const;
    UIStarholdEntityRename* EntityRename() const;
    Brasswick::Engine::Image* Portrait() const;
    UIStarholdForgewrightCustomizationGauge* CustomizationGauge() const;
    Dungeon::UI::HUDEntityLife* EntityLife() const;
    Brasswick::Engine::Label* LevelLabel() const;
    UIStarholdForgewrightSkillTreeResume* SkillTreeResume() const;
    Brasswick::Engine::Scrollbar* StatLineScrollbar() const;
    Brasswick::Engine::GameObject* ContainerStats() const;
    Dungeon::UI::UIPrefabContainer* EquipmentContainer() const;
    UIStarholdCostHandler* CostHandler() const;
    Brasswick::Engine::Label* LabelLevelUpWarning() const;
    Brasswick::Engine::Label* ButtonSkillTreeLabel() const;
    Brasswick::Engine::GameObject* BtnDisciplines() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshCost();
    void RefreshEquipment();
    bool listeningCurrency = false;
};

} // namespace Cindral::Hub
