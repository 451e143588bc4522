#pragma once

#include "hub/SLOT.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Button;
class GameObject;
class Label;
class Routine;
}
namespace Cindral::Dungeon::UI {
class UIPanel;
}

namespace Cindral::Hub {

class SkillTreeNodeEquipment;
class SkillTreeNodeSkill;
class UIBlueprint;
class UIStarholdCostHandler;
class UIStarholdForgewrightCustomizationGauge;
class UIStarholdSkillInfo;

// The level-up confirmation popup of the skill-tree panel: the level reached, what it brings
// (a skill, or the first armour piece of the slot chosen), the price, what is left and the
// commander's energy with the point the level adds. Opening it puts its own input context on
// top; Buy pays and applies the level, Cancel closes it and hands control back through
// `OnCancel`, which the screen holding the panel sets.
// Scene fields (child paths below the popup; empty: none, or for "skillTreePopupPanel" the
// panel on the popup's own object): "skillTreePopupPanel" (UIPanel), "labelLevelup" (Label),
// "skillUnlocked", "armorUnlocked" (the two views), "skillInfo" (UIStarholdSkillInfo),
// "blueprint" (UIBlueprint), "costHandlerLevelup", "costHandlerRemaining"
// (UIStarholdCostHandler), "customizationGauge" (UIStarholdForgewrightCustomizationGauge),
// "btnBuy" (Button).
class UIStarholdSkillTreePopup : public Brasswick::Engine::Component {
public:
    static constexpr const char* kTermTitle = "Update1/HUB_Character_PopupLevel_Description";
    static constexpr const char* kSoundBuy = "event:/UI/M_UI_Bouton_SkillTree_Validation_SKILL";

    std::string skillTreePopupPanel;
    std::string labelLevelup;
    std::string skillUnlocked;
    std::string armorUnlocked;
    std::string skillInfo;
    std::string blueprint;
    std::string costHandlerLevelup;
    std::string costHandlerRemaining;
    std::string customizationGauge;
    std::string btnBuy;
    // Run after a cancel; nothing when unset.
    std::function<void()> OnCancel;

    // Exactly one of the two is set by the last Refresh.
    std::shared_ptr<SkillTreeNodeSkill> nodeSkill;
    std::shared_ptr<SkillTreeNodeEquipment> nodeEquipment;
    SLOT slot = SLOT::NONE;

    void Refresh(std::shared_ptr<SkillTreeNodeSkill> node);
    void Refresh(std::shared_ptr<SkillTreeNodeEquipment> node, SLOT chosen);
    // Pushes the popup's context layer; a frame later the pad focus goes to its first control.
    void Open();
    // Pops that layer when it is on top.
    void Close();
    // The first press starts the purchase and shuts Buy until it has ended; later presses
    // meanwhile do nothing.
    void OnClickBtnBuy();
    // Ignored while the hub is locked: the panel closes, the layer goes, then `OnCancel`.
    void OnClickBtnCancel();
    bool IsBuying() const { return buying; }

    Dungeon::UI::UIPanel* Panel() const;
    Brasswick::Engine::Label* LabelLevelup() const;
    Brasswick::Engine::GameObject* SkillUnlocked() const;
    Brasswick::Engine::GameObject* ArmorUnlocked() const;
    UIStarholdSkillInfo* SkillInfo() const;
    UIBlueprint* Blueprint() const;
    UIStarholdCostHandler* CostHandlerLevelup() const;
    UIStarholdCostHandler* CostHandlerRemaining() const;
    UIStarholdForgewrightCustomizationGauge* CustomizationGauge() const;
    Brasswick::Engine::Button* BtnBuy() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::Routine CrtBuy();
    void RefreshCommon();
    void SetBuyOpen(bool open);

    bool buying = false;
};

} // namespace Cindral::Hub
