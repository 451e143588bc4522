#pragma once

#include "data/BuffPlayer.h"
#include "data/IBuffTriggerLumivellEnter.h"
#include "data/IBuffTriggerLumivellExit.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class BuffDamageIncrease;

// Held by the player's side: a unit inside the side's data-net range takes `nbDamage` more
// energetic and physical damage, through the generated buff the enter task gives it and the
// exit task takes back.
class BuffPlayerLumivellDamageIncrease : public BuffClass<BuffPlayerLumivellDamageIncrease, BuffPlayer>,
                                         public virtual IBuffTriggerLumivellEnter,
                                         public virtual IBuffTriggerLumivellExit {
public:
    BuffPlayerLumivellDamageIncrease();
    ~BuffPlayerLumivellDamageIncrease() override;

    int nbDamage = 0;
    // Saved, never edited in content: the generated buff, built at the first request.
    std::shared_ptr<BuffDamageIncrease> buff;

    int GetNbDamage() const { return nbDamage; }
    // Exactly one buff: built once (this GUID, permanent, an energetic and a physical
    // received-damage increase of `nbDamage`, both `ADD` under this GUID), then the same object,
    // whatever `nbDamage` became since.
    std::vector<std::shared_ptr<BuffDamageIncrease>> GetGeneratedBuffs();

    // Copies `nbDamage` only: the copy builds its own generated buff.
    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskLumivellEnter() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskLumivellExit() override;
};

} // namespace Cindral::Dungeon::Data
