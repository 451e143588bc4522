#pragma once

#include "ai/ActionSkillAttack.h"

namespace Cindral::Dungeon::AI {

// Sweeps the plan's cone with the flamer: the plan's cone search and aimed point go to the
// flamer's aim, which gives the attack. The target results keep their own rules.
class ActionSkillTalvicFlammer : public ActionSkillAttack {
protected:
    Brasswick::Engine::Routine Task() override;
    // The plan or its cone search is missing.
    bool MissesPlanTargets() const override;
    AttackTask GetTask() override;
};

} // namespace Cindral::Dungeon::AI
