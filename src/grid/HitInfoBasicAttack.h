#pragma once

#include "grid/HitInfo.h"

namespace Cindral::Dungeon::Grids {

// The hit of a weapon attack: dodge, defensive matrix, critical, shields, the attacker's hit
// buffs, the target's received-damage modifiers, then the points per pool.
class HitInfoBasicAttack : public HitInfo {
public:
    HitInfoBasicAttack(std::shared_ptr<TargetDestroyableInfo> info, TASK_ATTACK_TYPE attackType);

protected:
    void CalculateValues() override;

private:
    // True when the hit is dodged (steps that end the calculation).
    bool Dodged();
    bool DodgedByMatrix();
    // The active units of the target's side, in the registry's order, that hold a shield and
    // have skills, and whose shield covers the target: themselves, and whom their shield's rule
    // finds. None for a target without life.
    void FindShields();
    // The amount of one entry, with the hit-type changes the attacker's buffs make.
    int Amount(const HitInfoDamage& entry);
    void Absorb(int& amount);
};

} // namespace Cindral::Dungeon::Grids
