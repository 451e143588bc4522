#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerBeginTurnNotDead.h"

namespace Cindral::Dungeon::Data {

// A second use of the holder's base attack once per turn. A holder keeps at most one.
class BuffMultiTask : public BuffClass<BuffMultiTask>,
                      public virtual IBuffSingleton,
                      public virtual IBuffTriggerBeginTurnNotDead {
public:
    // Whether the base attack may still be used twice this turn.
    bool multiTaskActive = true;

    void Reset() { multiTaskActive = true; }
    void Use() { multiTaskActive = false; }
    bool IsActive() const { return multiTaskActive; }

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskBeginTurnNotDead() override;
};

} // namespace Cindral::Dungeon::Data
