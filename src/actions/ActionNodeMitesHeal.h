#pragma once

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Actions {

// The swarm's heal: its move sound and the repair trigger, whatever the hit; nothing is relayed.
class ActionNodeMitesHeal : public ActionINodeAttack {
public:
    static constexpr const char* SOUND = "event:/SFX/Character/Mite/M_SFX_Deplacement_Mites";

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override;
    void EndAttack() override {}
};

} // namespace Cindral::Dungeon::Actions
