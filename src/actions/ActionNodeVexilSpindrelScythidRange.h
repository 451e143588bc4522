/*
 * Declares a ranged attack whose begin and end phases are empty, leaving the work to Attack.
 */
#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The cutting-beam construct's beam.
class ActionNodeVexilSpindrelScythidRange : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_SCYTHID_CUTTING_BEAM";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    // Without the using-declaration, this override would hide the base's other Attack overloads.
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
