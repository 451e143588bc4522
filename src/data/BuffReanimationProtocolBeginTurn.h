#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerBeginTurnDead.h"
#include "data/IBuffTriggerEndBattle.h"
#include "data/IBuffTriggerStartBattle.h"

namespace Cindral::Dungeon::Data {

// Brings its dead holder back at the start of its turn, a limited number of times per battle. A holder keeps at most
// one.
class BuffReanimationProtocolBeginTurn : public BuffClass<BuffReanimationProtocolBeginTurn>,
                                         public virtual IBuffSingleton,
                                         public virtual IBuffTriggerStartBattle,
                                         public virtual IBuffTriggerAdd,
                                         public virtual IBuffTriggerEndBattle,
                                         public virtual IBuffTriggerBeginTurnDead {
public:
    int reanimationMax = 0;
    int reanimationHeal = 0;
    int reanimationCount = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskStartBattle() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskEndBattle() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskBeginTurnDead() override;
};

} // namespace Cindral::Dungeon::Data
