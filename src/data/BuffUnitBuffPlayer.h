#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerDie.h"
#include "data/IBuffTriggerSpawn.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class BuffPlayer;

// A unit's buff that lends side-wide buffs to its side while it lives: given when the unit
// spawns, taken back when it dies.
class BuffUnitBuffPlayer : public BuffClass<BuffUnitBuffPlayer>,
                           public virtual IBuffTriggerSpawn,
                           public virtual IBuffTriggerDie {
public:
    BuffUnitBuffPlayer();
    ~BuffUnitBuffPlayer() override;

    std::vector<std::shared_ptr<BuffPlayer>> buffPlayers;

    // The copy shares the list's buffs.
    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskSpawn() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskDie() override;
};

} // namespace Cindral::Dungeon::Data
