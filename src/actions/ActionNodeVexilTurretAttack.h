#pragma once

#include "actions/ActionINodeAttack.h"

#include <string>

namespace Cindral::Dungeon::Actions {

// The turret's shot: it turns slowly to its target's aim point, then its bolt leaves the
// muzzle; no animation and no weapon event.
class ActionNodeVexilTurretAttack : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_NERROWSHREDDER";
    static constexpr float TURN_SPEED = 10.0f;

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}

protected:
    // The model point the bolt leaves from.
    virtual std::string Muzzle() const { return POINT; }
};

} // namespace Cindral::Dungeon::Actions
