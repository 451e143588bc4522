#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerStartBattle.h"
#include "platform/util/Guid.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class BuffMorvaneInfiltratorStealth;

// Hides its holder at the start of each battle until its first base attack, with a critical
// bonus kept under `criticalGuid`.
class BuffCogVesperinStealth : public BuffClass<BuffCogVesperinStealth>, public virtual IBuffTriggerStartBattle {
public:
    BuffCogVesperinStealth();
    ~BuffCogVesperinStealth() override;

    // The GUID of the stealth it lends.
    Brasswick::Engine::Guid buffGuid;
    Brasswick::Engine::Guid criticalGuid;
    int criticalBonus = 0;

    // The stealth it lends: made on first use (and again when the cache is empty, as after a
    // load) with `buffGuid`, one turn, ended by a base attack, and no add task of its own.
    // (Buff::GetBuff already names the buff itself, hence the longer name.)
    const std::shared_ptr<BuffMorvaneInfiltratorStealth>& GetStealthBuff();

    // Copies the three saved values; a copy makes its own stealth.
    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskStartBattle() override;

private:
    std::shared_ptr<BuffMorvaneInfiltratorStealth> buff;
};

} // namespace Cindral::Dungeon::Data
