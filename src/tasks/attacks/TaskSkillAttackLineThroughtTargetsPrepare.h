#pragma once

#include "blackbox/ITaskInitializable.h"
#include "grid/DamageConstant.h"
#include "tasks/attacks/TaskSkillAttackPrepare.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class SkillBehaviourTargetInfoValue;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of a beam or heavy bolt that passes through every unit in its way up to the first
// blocking obstacle or the rule's reach. Two sphere casts run from 1 above the owner's centre
// toward the aimed point, the second 0.5 lower; the longer line wins (the lower one on a tie)
// and its units, nearest first, are the targets. The player turns the line with a click or
// tap; the touched units are marked with their preview and the line is drawn up to where it
// stops. The AI uses the line test alone (GetTargets) on a task never started.
class TaskSkillAttackLineThroughtTargetsPrepare : public TaskSkillAttackPrepare, public Blackbox::Tasks::ITaskInitializable {
public:
    using TargetInfoPtr = std::shared_ptr<Grids::TargetDestroyableInfo>;
    using TargetInfos = std::vector<TargetInfoPtr>;

    static constexpr float START_HEIGHT = 1.0f;
    static constexpr float LOWER_LINE = 0.5f;
    static constexpr float FIRST_AIM_DISTANCE = 10.0f;
    static constexpr float DEFAULT_LINE_WIDTH = 0.2f;

    TaskSkillAttackLineThroughtTargetsPrepare();
    TaskSkillAttackLineThroughtTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackLineThroughtTargetsPrepare() override;

    using Task::Execute;
    // The aiming base's routine, then the first line, 10 ahead of the unit.
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    // ITaskInitializable: the preview's values read; nothing shown.
    Brasswick::Engine::Routine Initialize() override;
    void DoCancel() override;

    // The radius of the line's casts.
    virtual float GetLineWidth() const { return DEFAULT_LINE_WIDTH; }

    // The line test toward the aimed point: fills the targets and the destination, and gives
    // the line's start and the units touched before that are no longer. Appends no step.
    void GetTargets(const glm::vec3& aimedPoint, glm::vec3& start, std::vector<Entities::INodeDestroyable*>& unitsToHide);
    void GetTargets(const glm::vec3& aimedPoint);
    const TargetInfos& GetTargetInfos() const { return searchTargetInfos; }
    const glm::vec3& GetDestination() const { return destination; }

    // Input: the line toward the floor point under the click, raised by 1.
    void OnLeftClickUpAsButton(glm::vec2 screenPosition) override;
    void Validate() override;
    void DrawRay(const glm::vec3& aimedPoint);
    void HideUi();

    // No unit is picked on a line.
    void OnHovered(Entities::INodeDestroyable* /*node*/) override {}
    void Select(Entities::INodeDestroyable* /*node*/) override {}
    Brasswick::Engine::Routine Attack() override;

    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const { return damageType; }
    const Data::SkillBehaviourTargetInfoValue* GetTargetDamageValue() const { return targetDamageValue; }

private:
    TargetInfos searchTargetInfos;
    glm::vec3 destination{0.0f};
    Grids::DamageConstant::DAMAGE_TYPE damageType = Grids::DamageConstant::DAMAGE_TYPE::NONE;
    const Data::SkillBehaviourTargetInfoValue* targetDamageValue = nullptr;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
