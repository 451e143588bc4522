#pragma once

#include "actions/ActionNodeHalvanniRangerAttackQuelliteRifle.h"

namespace Cindral::Dungeon::Actions {

// The ranger's disabling shot: it looks as its rifle shot does.
class ActionNodeHalvanniRangerAttackDisableShot : public ActionNodeHalvanniRangerAttackQuelliteRifle {
public:
    ~ActionNodeHalvanniRangerAttackDisableShot() override;
};

} // namespace Cindral::Dungeon::Actions
