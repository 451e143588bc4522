#pragma once

#include "actions/ActionINodeDestroyableDamage.h"
#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

namespace SupportTests {

// Notes every damage shown, as "Damaged <unit>", in the order the damage actions run (each
// raises the damaged event once); it stops listening when destroyed.
class DamageListener {
public:
    using Damage = Cindral::Dungeon::Actions::ActionINodeDestroyableDamage;

    DamageListener() { Damage::OnUnitDamaged.Add({this, &DamageListener::Heard}); }
    ~DamageListener() { Damage::OnUnitDamaged.Remove({this, &DamageListener::Heard}); }
    DamageListener(const DamageListener&) = delete;
    DamageListener& operator=(const DamageListener&) = delete;

    void Heard(int, Cindral::Dungeon::Entities::INodeDestroyable* unit, const Cindral::Dungeon::Grids::IHitInfo*)
    {
        Cindral::Dungeon::Blackbox::StandInCalls::Note("Damaged " + Cindral::Config::NodeName::Of(unit));
    }
};

} // namespace SupportTests
