#pragma once

#include "blackbox/ITaskInitializable.h"
#include "grid/DamageConstant.h"
#include "tasks/attacks/TaskSkillAttackPrepare.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <unordered_set>

namespace Brasswick::Rendering {
class UnlitConeObject;
}
namespace Cindral::Dungeon::Data {
class SkillBehaviourTarget;
class SkillBehaviourTargetInfoValue;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Grids {
class GridNode;
class TargetDestroyableSearch;
} // namespace Cindral::Dungeon::Grids
namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskNodeSkillableSkillAttack;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on every unit in a cone opening from the attacker. The player turns
// the cone around the unit with a click or tap on the floor; every refresh turns the decal,
// searches the skill's rule 0 toward the aimed point (held at the height of the unit's centre)
// and marks every unit inside with its aim line and damage preview, the cone's cells lit.
// Validation runs the execution that GetTask builds and ends the skill. The AI never starts
// it: it hands a cone it searched (SetSearch) and takes the execution (GetTask).
class TaskSkillAttackConeAreaTargetsPrepare : public TaskSkillAttackPrepare, public Blackbox::Tasks::ITaskInitializable {
public:
    using SearchPtr = std::shared_ptr<Grids::TargetDestroyableSearch>;

    static constexpr float AIM_LINE_OFFSET = 1.0f;

    TaskSkillAttackConeAreaTargetsPrepare();
    TaskSkillAttackConeAreaTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackConeAreaTargetsPrepare() override;

    using Task::Execute;
    // The aiming base's routine, then the first aim one unit ahead of the unit; a frame later
    // the decal made by that aim is turned to it.
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    // ITaskInitializable: the target behaviour and the preview's values read; nothing shown.
    Brasswick::Engine::Routine Initialize() override;
    void DoCancel() override;

    // Stores the search and the aimed point; nothing else.
    void SetSearch(SearchPtr coneSearch, const glm::vec3& aimedPoint);
    // A fresh attack execution of the skill holding every result of the search in order, then
    // handed what else it needs (AddAdditionnalInfo); none without an attack template.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> GetTask(Data::ISkill* skill);

    // Input: aims at the floor point under the click, at the unit's height.
    void OnLeftClickUpAsButton(glm::vec2 screenPosition) override;
    void Validate() override;
    // The cone turns to the aimed point, is searched again and shown.
    void RefreshRadius();
    void HideUi();

    // No unit is picked on a cone.
    void OnHovered(Entities::INodeDestroyable* /*node*/) override {}
    void Select(Entities::INodeDestroyable* /*node*/) override {}
    Brasswick::Engine::Routine Attack() override;

    const SearchPtr& GetSearch() const { return search; }
    const glm::vec3& GetTargetPosition() const { return targetPosition; }
    Brasswick::Rendering::UnlitConeObject* GetConeShape() const { return coneShape; }
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const { return damageType; }
    const Data::SkillBehaviourTargetInfoValue* GetTargetDamageValue() const { return targetDamageValue; }

protected:
    // What the execution receives besides the targets: nothing here.
    virtual void AddAdditionnalInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& /*task*/) {}

private:
    void SearchTargets();
    void ShowUi();
    void TurnDecal();

    glm::vec3 targetPosition{0.0f};
    std::shared_ptr<Data::SkillBehaviourTarget> bTarget;
    Brasswick::Rendering::UnlitConeObject* coneShape = nullptr;
    SearchPtr search;
    Grids::DamageConstant::DAMAGE_TYPE damageType = Grids::DamageConstant::DAMAGE_TYPE::NONE;
    const Data::SkillBehaviourTargetInfoValue* targetDamageValue = nullptr;
    // The search's cells without the attacker's own: what the highlight shows.
    std::unordered_set<Grids::GridNode*> radiusNodes;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
