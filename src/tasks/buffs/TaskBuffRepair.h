#pragma once

#include "entities/NodeConfig.h"
#include "tasks/buffs/TaskBuff.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Whose repair a repair task shows: the player's sparks or the enemy's heal.
enum class TaskBuffRepairType : std::int32_t { CINDRAL = 0, VEXIL = 1 };

// The repair of a holder that is alive and hurt: camera, the text with the amount, the
// animation, the side's effects, then `hpRestored` health through the repair task; it ends once
// the whole timeline has played. A holder at full health, dead or not destroyable: nothing.
Brasswick::Engine::Routine RunBuffRepair(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int hpRestored,
                                         TaskBuffRepairType type, const std::string& localizedString,
                                         Entities::NodeConfig::TRIGGER animationTrigger);

// A heal of the holder with its text, animation and the effect of its side, made with the
// figures of the moment the buff T hands it out.
template <class T>
class TaskBuffRepair : public TaskBuff<T> {
public:
    using TYPE = TaskBuffRepairType;

    TaskBuffRepair(int hpRestored, TYPE type, std::string localizedString, Entities::NodeConfig::TRIGGER animationTrigger)
        : hpRestored(hpRestored), type(type), localizedString(std::move(localizedString)), animationTrigger(animationTrigger)
    {
    }
    int GetHpRestored() const { return hpRestored; }
    TYPE GetType() const { return type; }
    const std::string& GetLocalizedString() const { return localizedString; }
    Entities::NodeConfig::TRIGGER GetAnimationTrigger() const { return animationTrigger; }

    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (!this->Usable()) co_return;
        co_yield RunBuffRepair(*this, this->GetNodeBuffable(), hpRestored, type, localizedString, animationTrigger);
    }

private:
    int hpRestored = 1;
    TYPE type;
    std::string localizedString;
    Entities::NodeConfig::TRIGGER animationTrigger;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
