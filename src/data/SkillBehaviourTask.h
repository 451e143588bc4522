#pragma once

#include "data/SkillBehaviour.h"

namespace Cindral::Dungeon::Data {

// The task a skill runs when used. Here: whether that task executes an attack; the task it
// builds comes with the skill work.
class SkillBehaviourTask : public SkillBehaviour {
public:
    bool attack = false;

    // Whether the skill's task can execute an attack.
    virtual bool IsAttackExecutable() const { return attack; }

    // "attack".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
