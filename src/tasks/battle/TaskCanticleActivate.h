#pragma once

#include "blackbox/TaskItem.h"
#include "framework/Delegates/Event.h"

#include <memory>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Plays a canticle: it is put in force for the battle; each of its buffs for the player's side
// goes onto that side and the units the canticle accepts, each of its buffs for the enemy onto
// the enemy's side and all its units. Then the squad prays: the camera goes to the first unit
// that prays (one the canticle accepts, or the praying commander), and each praying unit, side
// by side on its own character lane, plays the prayer effect, the commanders kneeling first.
// Then its effect task, when it has one, is reset, given the canticle and run to its end, and
// the turn order is redrawn. Only with the use flag does the canticle join the mission's used
// canticles; a canticle played again by a skill stays available.
class TaskCanticleActivate : public Blackbox::Tasks::TaskItem<std::shared_ptr<Hub::Canticle>> {
public:
    explicit TaskCanticleActivate(std::shared_ptr<Hub::Canticle> canticle, bool use = false);
    ~TaskCanticleActivate() override;

    static constexpr const char* kSoundPrayer = "event:/SFX/Character/M_sfx_PriereCantique_avant_Fight";
    static constexpr float kBuffsWait = 0.5f;
    static constexpr float kSoundDelay = 0.45f;
    static constexpr float kPrayerWait = 1.1f;

    // The commander whose skill plays the canticle: it prays even when the canticle does not
    // accept it.
    TaskCanticleActivate& SetForgewright(Entities::NodeForgewright* commander)
    {
        prayingForgewright = commander;
        return *this;
    }

    bool GetUse() const { return use; }
    Entities::NodeForgewright* GetForgewright() const { return prayingForgewright; }

    // Raised with the canticle each time one is played, before anything of it is applied.
    static inline Brasswick::Delegates::Event<std::shared_ptr<Hub::Canticle>> OnExecute;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool use;
    Entities::NodeForgewright* prayingForgewright = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Tasks
