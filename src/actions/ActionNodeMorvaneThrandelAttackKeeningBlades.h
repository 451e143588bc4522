#pragma once

#include "actions/ActionINodeAttackMelee.h"

#include <optional>

namespace Cindral::Dungeon::Actions {

// The Thrandel's keening blades: the strike grows with the attacks counted by the attacker's
// critical-up buff, which sets the animator's "Melee_Power" and picks the missed sound.
class ActionNodeMorvaneThrandelAttackKeeningBlades : public ActionINodeAttackMelee {
public:
    static constexpr const char* MELEE_POWER = "Melee_Power";

    ActionNodeMorvaneThrandelAttackKeeningBlades();

protected:
    void BeforeTrigger() override;
    std::string StrikeSound(bool hit) const override;

private:
    // The attack count of the attacker's buff; none when the attacker holds none.
    std::optional<int> HeldAttackCount() const;
};

} // namespace Cindral::Dungeon::Actions
