#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}
namespace Cindral::Dungeon::Actions {
class IActionINodeAttack;
}
namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskNodeSkillableExecute;
class ITaskNodeSkillablePrepare;
class ITaskNodeSkillableSkillAttack;
} // namespace Cindral::Dungeon::UnitTurn::Tasks

namespace Cindral::Dungeon::Data {

// The tasks a skill is played through, kept as templates that stand for their class only: each
// request makes a new default object of the template's class, so two requests never share a
// task. Tasks are set up with the skill's owner and the skill; a prayer-power selection skill
// also lists the prayer powers it offers.
class SkillBehaviourTask : public SkillBehaviour {
public:
    using Canticles = std::vector<std::shared_ptr<Hub::Canticle>>;

    SkillBehaviourTask();
    ~SkillBehaviourTask() override;

    // The templates, each null when the skill has none.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillablePrepare> prepare;
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableExecute> execute;
    Canticles canticles;
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> executeAttack;
    std::shared_ptr<Actions::IActionINodeAttack> actionAttack;

    bool IsPreparable() const { return prepare != nullptr; }
    bool IsExecutable() const { return execute != nullptr || executeAttack != nullptr; }
    bool IsAttackExecutable() const { return executeAttack != nullptr; }
    // Whether the execution is a prayer-power choice (or a kind derived from it).
    bool IsCanticleSelect() const;
    // None for a negative index or one at or past the count.
    std::shared_ptr<Hub::Canticle> GetCanticle(int index) const;
    const Canticles& GetAllCanticles() const { return canticles; }

    // Each a new task set up with the owner and the skill, or none without its template.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillablePrepare> GetTaskPrepare() const;
    // A prayer-power choice also receives `canticles`.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableExecute> GetTaskExecute() const;
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> GetTaskAttackExecute() const;
    // A new action, without set-up; a commander's weapon attack is told the slot of the skill's
    // equipment (NONE without one). None without its template.
    std::shared_ptr<Actions::IActionINodeAttack> GetActionAttack() const;

    // "prepare", "execute", "executeAttack" and "actionAttack" as class names, "canticles" as
    // asset references. A name outside the skill task (or attack action) classes, or of a class
    // that is not of its field's kind, and a prayer power the game does not have, refuse the file.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
