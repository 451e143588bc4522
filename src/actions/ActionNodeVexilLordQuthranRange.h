#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The third lord's bolt from its staff of embers.
class ActionNodeVexilLordQuthranRange : public ActionINodeAttack {
public:
    static constexpr const char* POINT = "POINT_VFX_LORD_QUTHRAN_STAFF_OF_EMBERS";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
