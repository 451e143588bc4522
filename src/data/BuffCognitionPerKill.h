#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerKill.h"

namespace Cindral::Dungeon::Data {

// Cognition points for the holder's side at each of its kills.
class BuffCognitionPerKill : public BuffClass<BuffCognitionPerKill>, public virtual IBuffTriggerKill {
public:
    int cpPerKill = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuffKill> NewTaskKill() override;
};

} // namespace Cindral::Dungeon::Data
