#pragma once

#include "ui/battle/UISkills.h"

namespace Cindral::Dungeon::UI {

class HUDEntityLife;
class HUDTextInfo;

// The mission's skill bar: run-time buttons from the configuration's skill-button pool, and
// the shown unit's name label and life bars beside the portrait.
// Scene fields besides the bar's: "hudTextInfoName" (HUDTextInfo), "hudEntityLife"
// (HUDEntityLife), paths below the bar's object.
class UISkillsDungeon : public UISkills {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Hide() override;
    using UISkills::Display;
    void Display(Entities::INodeControllable* unit) override;

    // The run-time buttons show.
    void SetBattleMod();
    // Shown without the run-time buttons, as on the exploration map.
    void SetExploModAndShow();
    void OnPointerEnterPortrait() {}
    void OnPointerExitPortrait() {}

    HUDTextInfo* GetHudTextInfoName() const;
    HUDEntityLife* GetHudEntityLife() const;

protected:
    Brasswick::Engine::GameObject* InstanciatePrefabBtnSkill(Data::ISkill* skill) override;
    std::string GetPrefabBtnSkill(Data::ISkill* skill) const override;
    void DestroyBtnSkill(Brasswick::Engine::GameObject* button) override;
    bool CanDisplaySkill(Data::ISkill*) const override { return true; }

private:
    std::string hudTextInfoName;
    std::string hudEntityLife;
};

} // namespace Cindral::Dungeon::UI
