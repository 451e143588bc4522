#pragma once

#include "ui/battle/UISkills.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class ComponentRegistry;
}
namespace Cindral::Dungeon::UI {
class UICognitionGauge;
class UISkillInfoContainer;
}

namespace Cindral::Hub {

class EntityData;
class ForgewrightData;

// The hub's skill bar for a unit record, on the customisation window: the battle bar's buttons
// from the record's equipped skills (reloads left out), a cognition gauge of the record's kind,
// and the skill tooltip while a weapon button or a passive item is hovered. Scene fields beyond
// the bar's: "skillsList" (child paths of the weapon buttons' constraints, in focus order),
// "containerSkillTreeConsole" (child path, optional), "cognitionGauge" (child path of a
// UICognitionGauge, optional).
class UISkillsMeta : public Dungeon::UI::UISkills {
public:
    static constexpr int kForgewrightCognition = 5;
    static constexpr int kTroopCognition = 4;

    std::vector<std::string> skillsList;
    std::string containerSkillTreeConsole;
    std::string cognitionGauge;

    UISkillsMeta();
    ~UISkillsMeta() override;

    // Registers the bar's button kinds ("Starhold.UI.UIBtnSkill", "UIBtnSkillWeapon"), whose
    // namespace would hide the game's own UI namespace from the registration list.
    static bool RegisterButtons(Brasswick::Engine::ComponentRegistry& components);

    using UISkills::Display;
    void Display() override;
    void Populate(EntityData* record);
    void Populate(ForgewrightData* record);

    // The first weapon button whose constraint holds takes the gamepad focus.
    void SelectAvailableSkill();
    void ShowSkillInfo(Dungeon::Data::ISkill* skill);
    void HideSkillInfo();
    void ShowSkillInfoSkillTree(Dungeon::Data::ISkill* skill);
    void HideSkillInfoSkillTree();

    Dungeon::UI::UICognitionGauge* CognitionGauge() const;
    // The tooltip container among the bar's children, inactive ones included.
    Dungeon::UI::UISkillInfoContainer* SkillInfo() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Brasswick::Engine::GameObject* InstanciatePrefabBtnSkill(Dungeon::Data::ISkill* skill) override;
    std::string GetPrefabBtnSkill(Dungeon::Data::ISkill* skill) const override;
    void DestroyBtnSkill(Brasswick::Engine::GameObject* button) override;
    bool CanDisplaySkill(Dungeon::Data::ISkill* skill) const override;

private:
    // Kept here: the passive items hold them weakly and call nothing once they are gone.
    std::shared_ptr<const std::function<void(Dungeon::Data::ISkill*)>> passiveHover;
    std::shared_ptr<const std::function<void()>> passiveExit;
};

} // namespace Cindral::Hub
