#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonModifier;
}

namespace Cindral::Dungeon::Battle::Actions {

// Puts a mission modifier in force for an alarm level: appended only while fewer modifiers
// than the level are in force, so a filled level adds nothing. The level slots refresh.
class ActionDungeonAwakeAddModifier : public Blackbox::Actions::ActionItem<std::shared_ptr<Exploration::DungeonModifier>> {
public:
    ActionDungeonAwakeAddModifier(std::shared_ptr<Exploration::DungeonModifier> modifier, int level);
    ~ActionDungeonAwakeAddModifier() override;

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    int level;
};

} // namespace Cindral::Dungeon::Battle::Actions
