#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

// A heal of the holder with its text, animation and the effect of its side. Here: it keeps what
// it was made with, and running it notes its class.
class TaskBuffRepair : public TaskBuffEffect {
public:
    // Whose repair it shows: the player's sparks or the enemy's heal.
    enum class TYPE : std::int32_t { CINDRAL = 0, VEXIL = 1 };

    TaskBuffRepair(int pointPerTurn, TYPE type, std::string text, std::string animationTrigger)
        : pointPerTurn(pointPerTurn), type(type), text(std::move(text)), animationTrigger(std::move(animationTrigger))
    {
    }
    int GetPointPerTurn() const { return pointPerTurn; }
    TYPE GetType() const { return type; }
    const std::string& GetText() const { return text; }
    const std::string& GetAnimationTrigger() const { return animationTrigger; }

private:
    int pointPerTurn;
    TYPE type;
    std::string text;
    std::string animationTrigger;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
