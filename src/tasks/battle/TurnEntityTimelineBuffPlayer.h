#pragma once

#include "entities/Faction.h"
#include "tasks/battle/TurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffPlayer;
}

namespace Cindral::Dungeon::Battle {

// The turn entry of a side-wide buff that lasts a number of passes of the turn order: one for
// the side, none for its units. Not shown in the turn-order bar. Once it has been passed its
// number of rounds, its end task takes the buff off the side of its faction, found when it
// runs, so a restored entry needs nothing found again.
class TurnEntityTimelineBuffPlayer : public TurnEntity {
public:
    TurnEntityTimelineBuffPlayer();
    TurnEntityTimelineBuffPlayer(Entities::Faction::TYPE faction, std::shared_ptr<Data::BuffPlayer> buff,
                                 std::int32_t initiative, std::int32_t nbRound);
    ~TurnEntityTimelineBuffPlayer() override;

    Entities::Faction::TYPE faction = Entities::Faction::TYPE::NEUTRAL;
    std::int32_t nbRound = 0;

    const std::shared_ptr<Data::BuffPlayer>& GetBuff() const { return buff; }

    bool CanExecute(int offsetExecution) const override { return offsetExecution + nbExecuted >= nbRound; }
    bool DisplayInTimeline() const override { return false; }

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The expiry (TaskBattleTurnEntityTimelineBuffPlayer), which checks the rounds and the side
    // itself.
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskEnd() override;

private:
    std::shared_ptr<Data::BuffPlayer> buff;
};

} // namespace Cindral::Dungeon::Battle
