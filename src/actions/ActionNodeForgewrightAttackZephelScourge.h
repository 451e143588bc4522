#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Zephel scourge: a single shot; the attacker faces its first target only.
class ActionNodeForgewrightAttackZephelScourge : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackZephelScourge();
};

} // namespace Cindral::Dungeon::Actions
