#pragma once

#include "tasks/events/DungeonEventDialogAction.h"

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogActionRewardData;
class DungeonEventDialogActionRewardIncreaseAwakening;

// A bundle of rewards authored as one action: each reward it holds is given when its flag is
// set. It runs nothing itself; it is opened (GetActions) before anything runs. Here the two
// reward kinds that exist; the other kinds join it with the event rewards.
class DungeonEventDialogActionRewardFactory : public DungeonEventDialogAction {
public:
    DungeonEventDialogActionRewardFactory();
    ~DungeonEventDialogActionRewardFactory() override;

    bool hasData = false;
    std::shared_ptr<DungeonEventDialogActionRewardData> data;
    bool hasIncreaseAwakening = false;
    std::shared_ptr<DungeonEventDialogActionRewardIncreaseAwakening> increaseAwakening;

    int GetPriorityLevel() const override { return -100; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    // The enabled rewards, in field order.
    List GetActions() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
