#pragma once

#include "ai/GetTargetsInRange.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::AI {

// The line weapon's plans from where the unit stands: a plan per target the skill reaches whose
// side's faction holds the alien-tech sect's faction as hostile, so the line spares the sect.
class GetTargetsInRangeSkillPyrelance : public GetTargetsInRange {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    // The target's faction regards the sect's (the sect's side node) as HOSTILE; false without
    // either.
    static bool IsHostileToSect(const Entities::INodeDestroyable* target);

    bool ignoreMelee = false;

protected:
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
