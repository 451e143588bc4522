#pragma once

#include "grid/DamageConstant.h"
#include "platform/localization/FormatArgument.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class SkillBehaviourTargetInfoValue;
}
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
template <class S, class T>
class ITargetUnavailable;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Attacks::Tasks {

// The common base of the attack aiming tasks of every shape: the input they listen to, the
// blocked-line display of a unit out of sight, the damage preview over a unit, the choice of
// the candidate nearest the camera rig and the skill end after the attack.
class TaskSkillAttackPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    using Unavailable = Grids::ITargetUnavailable<Entities::INodeSkillable, Entities::INodeDestroyable>;

    ~TaskSkillAttackPrepare() override;

    // The input handlers: a unit picked (hovered, then selected), the validate button pressed
    // (the attack started on the routine stack), the touch cancel while validation is offered
    // (the hover withdrawn and the button hidden).
    void OnSelected(Entities::INodeDestroyable* node);
    virtual void Validate();
    void DoCancel() override;
    // A click or tap released as a button press, at a screen position: nothing here; the aims
    // that turn around their unit aim at the floor point under it.
    virtual void OnLeftClickUpAsButton(glm::vec2 /*screenPosition*/) {}

    virtual void OnHovered(Entities::INodeDestroyable* node) = 0;
    virtual void Select(Entities::INodeDestroyable* node) = 0;
    virtual Brasswick::Engine::Routine Attack() = 0;

protected:
    TaskSkillAttackPrepare();
    TaskSkillAttackPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);

    // Listens to the skill-control context's unit picks and validate button, or stops.
    void SubscribeInput(bool add);
    // Listens to the skill-control context's released clicks (OnLeftClickUpAsButton), or stops.
    void SubscribeFloorClick(bool add);
    // The floor point under the screen position, from the battle's camera rig with its ground
    // check; none without a rig.
    static bool FloorPoint(glm::vec2 screenPosition, glm::vec3& point);
    // The raw touch cancel, raised as over the interface: the unit-control loop cancels the skill.
    static void RaiseCancelTouch();

    // The two lines and the marker of a unit whose line of sight is blocked; nothing for another
    // refusal.
    void ShowBlocked(const Unavailable& unavailable);
    void HideBlocked(const Unavailable& unavailable);
    // For every unit of the search out of range, its distance from the owner, floored to 0.1,
    // not in view; and what withdraws every refusal's display.
    void ShowOutOfRangeDistances(const Grids::TargetDestroyableSearch& search);
    void HideUnavailable(const Grids::TargetDestroyableSearch& search);
    // Why the search refused the unit: its blocked line, or the out-of-range text kept until
    // force-hidden; and what withdraws them.
    void ShowReasons(const Grids::TargetDestroyableSearch& search, Entities::INodeDestroyable* node);
    void HideReasons(const Grids::TargetDestroyableSearch& search, Entities::INodeDestroyable* node);
    // The selection sound, on the main camera's object.
    static void PlaySelectionSound();
    // The predicted damage of the value over the unit, kept until force-hidden, with the
    // friendly-fire flag and the owner's armour lines.
    void ShowDamagePreview(Entities::INodeDestroyable* node, Grids::DamageConstant::DAMAGE_TYPE damageType,
                           const Data::SkillBehaviourTargetInfoValue* value);
    // The candidate whose centre is nearest the battle's camera rig; the first of equals.
    static Entities::INodeDestroyable* NearestToCamera(const std::vector<Entities::INodeDestroyable*>& candidates);
    // The skill end as its own routine, its arguments taken when called: it runs after the aim
    // may be gone.
    static Brasswick::Engine::Routine SkillEnd(Entities::INodeSkillable* owner, Data::ISkill* skill);
    // The skill asset's name, as errors give it.
    static std::string SkillName(const Data::ISkill* skill);
    // A term's translation formatted with the arguments.
    static std::string Term(const char* term, std::initializer_list<Brasswick::Engine::FormatArgument> args = {});

private:
    bool inputSubscribed = false;
    bool clickSubscribed = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
