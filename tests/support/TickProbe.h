#pragma once

// A buff one tick of its rule counts from 1 to 0 and so takes off: that removal notes
// "ticked <holder>", so a test reads which units' buffs a turn moment counted down, and in what
// order among the other notes.

#include "blackbox/ITaskInstant.h"
#include "blackbox/StandInCalls.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerRemove.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"
#include "tasks/buffs/TaskBuffEffect.h"

#include <memory>
#include <string>

namespace SupportTests {

class TickProbeRemoved : public Cindral::Dungeon::Buffs::Tasks::TaskBuffEffect {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        // Any other removal (a battle's end) takes it off still counting 1.
        if (GetBuff() && GetBuff()->nbTurn == 0) {
            Cindral::Dungeon::Blackbox::StandInCalls::Note("ticked " + Cindral::Config::NodeName::Of(GetNodeBuffable()));
        }
        co_return;
    }
};

class TickProbe : public Cindral::Dungeon::Data::BuffClass<TickProbe>, public virtual Cindral::Dungeon::Data::IBuffTriggerRemove {
public:
    // Puts a probe counted by `rule` on the unit; the held copy.
    static std::shared_ptr<Cindral::Dungeon::Data::Buff> Hold(Cindral::Dungeon::Entities::INodeBuffable& unit,
                                                              Cindral::Dungeon::Data::Buff::DECREASE_BEHAVIOUR rule)
    {
        auto probe = std::make_shared<TickProbe>();
        probe->GetGuid();
        probe->name = "TickProbe";
        probe->nbTurn = 1;
        probe->decreaseBehaviour = rule;
        return unit.GetBuffs().Add(probe);
    }

protected:
    std::shared_ptr<Cindral::Dungeon::Buffs::Tasks::ITaskBuff> NewTaskRemove() override
    {
        return std::make_shared<TickProbeRemoved>();
    }
};

} // namespace SupportTests
