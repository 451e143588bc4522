#pragma once

// A buff that answers the five triggers of the battle's reaction pass (hit, kill, die, spawn,
// life refresh): its tasks note "hook <trigger> <holder>", then the unit they learnt of (a
// hit's source, a killer's victim), so a test reads which reactions a pass ran, on whom and in
// what order.

#include "blackbox/ITask.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Task.h"
#include "data/Buff.h"
#include "data/IBuffTriggerDie.h"
#include "data/IBuffTriggerHit.h"
#include "data/IBuffTriggerKill.h"
#include "data/IBuffTriggerRefreshLife.h"
#include "data/IBuffTriggerSpawn.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "helpers/NodeName.h"
#include "tasks/buffs/ITaskBuffHit.h"
#include "tasks/buffs/ITaskBuffKill.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace SupportTests {

class ReactionHookTask : public Cindral::Dungeon::Blackbox::Tasks::Task,
                         public Cindral::Dungeon::Blackbox::Tasks::ITaskInstant,
                         public virtual Cindral::Dungeon::Buffs::Tasks::ITaskBuffHit,
                         public virtual Cindral::Dungeon::Buffs::Tasks::ITaskBuffKill {
public:
    using INode = Cindral::Dungeon::Entities::INode;
    using INodeBuffable = Cindral::Dungeon::Entities::INodeBuffable;
    using ITaskBuff = Cindral::Dungeon::Buffs::Tasks::ITaskBuff;

    // Set by a test, cleared by it when done: called as a hook's task starts, before it notes;
    // and asked by a hit hook, after it notes, for a task to run next (null for none).
    static inline std::function<void()> onStart;
    static inline std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>(INodeBuffable*)> afterHit;

    explicit ReactionHookTask(std::string trigger) : trigger(std::move(trigger)) {}

    ITaskBuff& SetNodeBuffable(INodeBuffable* value) override
    {
        node = value;
        return *this;
    }
    ITaskBuff& SetBuff(std::shared_ptr<Cindral::Dungeon::Data::Buff> value) override
    {
        buff = std::move(value);
        return *this;
    }
    Cindral::Dungeon::Buffs::Tasks::ITaskBuffHit& SetSource(Cindral::Dungeon::Entities::INodePlayer* value) override
    {
        other = value;
        return *this;
    }
    Cindral::Dungeon::Buffs::Tasks::ITaskBuffKill& SetTarget(Cindral::Dungeon::Entities::INodeDestroyable* value) override
    {
        other = value;
        return *this;
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (onStart) onStart();
        std::string note = "hook " + trigger + " " + Name(node) + (buff ? "" : " nobuff");
        if (other) note += " " + Name(other);
        Cindral::Dungeon::Blackbox::StandInCalls::Note(note);
        if (trigger != "hit" || !afterHit) co_return;
        if (auto next = afterHit(node)) co_yield Task::Execute(next);
    }

private:
    static std::string Name(INode* unit) { return unit ? Cindral::Config::NodeName::Of(unit) : std::string("none"); }

    std::string trigger;
    INodeBuffable* node = nullptr;
    INode* other = nullptr;
    std::shared_ptr<Cindral::Dungeon::Data::Buff> buff;
};

class ReactionHookBuff : public Cindral::Dungeon::Data::Buff,
                         public Cindral::Dungeon::Data::IBuffTriggerHit,
                         public Cindral::Dungeon::Data::IBuffTriggerKill,
                         public Cindral::Dungeon::Data::IBuffTriggerDie,
                         public Cindral::Dungeon::Data::IBuffTriggerSpawn,
                         public Cindral::Dungeon::Data::IBuffTriggerRefreshLife {
protected:
    using ITaskBuff = Cindral::Dungeon::Buffs::Tasks::ITaskBuff;

    std::shared_ptr<Cindral::Dungeon::Data::Buff> NewInstance() const override { return std::make_shared<ReactionHookBuff>(); }
    std::shared_ptr<Cindral::Dungeon::Buffs::Tasks::ITaskBuffHit> NewTaskHit() override
    {
        return std::make_shared<ReactionHookTask>("hit");
    }
    std::shared_ptr<Cindral::Dungeon::Buffs::Tasks::ITaskBuffKill> NewTaskKill() override
    {
        return std::make_shared<ReactionHookTask>("kill");
    }
    std::shared_ptr<ITaskBuff> NewTaskDie() override { return std::make_shared<ReactionHookTask>("die"); }
    std::shared_ptr<ITaskBuff> NewTaskSpawn() override { return std::make_shared<ReactionHookTask>("spawn"); }
    std::shared_ptr<ITaskBuff> NewTaskRefreshLife() override { return std::make_shared<ReactionHookTask>("life"); }
};

} // namespace SupportTests
