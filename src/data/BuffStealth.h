#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAdd.h"

namespace Cindral::Dungeon::Data {

// Hides its holder from every rule that tests for stealth by class (subclasses count): it
// receives no opportunity attacks, target searches and taunts pass over it. Abstract: each
// stealth kind gives the task its add trigger runs. A holder keeps at most one.
class BuffStealth : public Buff, public virtual IBuffSingleton, public virtual IBuffTriggerAdd {
public:
    // Whether adding the buff runs the kind's add task. Not copied by Clone: a held copy never
    // runs it again.
    bool triggerAddTask = false;

    bool IsClassOf(const Buff& other) const override { return dynamic_cast<const BuffStealth*>(&other) != nullptr; }
    bool IsInstanceOf(const std::type_info& kind) const override
    {
        return kind == typeid(BuffStealth) || Buff::IsInstanceOf(kind);
    }

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    virtual std::shared_ptr<Buffs::Tasks::ITaskBuff> GetTriggerAddTask() = 0;
    // The kind's task when `triggerAddTask` is set, else none.
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
};

} // namespace Cindral::Dungeon::Data
