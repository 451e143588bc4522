#pragma once

#include "ai/GetTargetsInRange.h"

namespace Cindral::Dungeon::AI {

// The cone weapon's plan from where the unit stands: of 20 directions around it, the one that
// catches the most enemies and no ally (the lower direction on ties); none when every cone
// catches an ally or no enemy. The plan holds the direction's search and aimed point.
class GetTargetsInRangeSkillCone : public GetTargetsInRange {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    bool ignoreMelee = false;

protected:
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
