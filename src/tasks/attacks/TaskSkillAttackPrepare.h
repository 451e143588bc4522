#pragma once

#include "grid/DamageConstant.h"
#include "platform/localization/FormatArgument.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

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
template <class S, class T>
class ITargetUnavailable;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The common base of the attack aiming tasks of every shape: the input they listen to, the
// blocked-line display of a unit out of sight, the damage preview over a unit, the choice of
// the candidate nearest the camera rig and the skill end after the attack.
class TaskSkillAttackPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    using Unavailable = Grids::ITargetUnavailable<Entities::INodeSkillable, Entities::INodeDestroyable>;

    ~TaskSkillAttackPrepare() override;

    // The input handlers: a unit picked, the validate button pressed.
    virtual void OnSelected(Entities::INodeDestroyable* node) = 0;
    virtual void Validate() = 0;

protected:
    TaskSkillAttackPrepare();
    TaskSkillAttackPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);

    // Listens to the skill-control context's unit picks and validate button, or stops.
    void SubscribeInput(bool add);

    // The two lines and the marker of a unit whose line of sight is blocked; nothing for another
    // refusal.
    void ShowBlocked(const Unavailable& unavailable);
    void HideBlocked(const Unavailable& unavailable);
    // The predicted damage of the value over the unit, kept until force-hidden, with the
    // friendly-fire flag and the owner's armour lines.
    void ShowDamagePreview(Entities::INodeDestroyable* node, Grids::DamageConstant::DAMAGE_TYPE damageType,
                           const Data::SkillBehaviourTargetInfoValue* value);
    // The candidate whose centre is nearest the battle's camera rig; the first of equals.
    static Entities::INodeDestroyable* NearestToCamera(const std::vector<Entities::INodeDestroyable*>& candidates);
    // The skill end as its own routine, its arguments taken when called: it runs after the aim
    // may be gone.
    static Brasswick::Engine::Routine SkillEnd(Entities::INodeSkillable* owner, Data::ISkill* skill);
    // A term's translation formatted with the arguments.
    static std::string Term(const char* term, std::initializer_list<Brasswick::Engine::FormatArgument> args = {});

private:
    bool inputSubscribed = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
