#pragma once

#include "hub/EntityData.h"
#include "saves/UniqueObjectClass.h"

#include <memory>

namespace Cindral::Hub {

class ForgewrightInfo;
class ForgewrightStatsContainer;

// A commander's record kept between missions. Its visual identity follows its position in the
// team, which the team record sets after every load.
class ForgewrightData : public Saves::UniqueObjectClass<ForgewrightData, EntityData> {
public:
    std::shared_ptr<ForgewrightInfo> info;
    // The commander's statistics: the very container its unit counts into in battle. Not
    // written with the record yet: the container holds no counters so far.
    std::shared_ptr<ForgewrightStatsContainer> statistics;
    // Unspent skill-tree points.
    int skillTreePoints = 1;
    // Levels bought or earned so far; records written before levels existed read 0.
    int level = 0;

    // The identity; a record without one takes the player-side library's next free identity on
    // first use, so commanders made one after another differ (null without a library or
    // identities).
    std::shared_ptr<ForgewrightInfo> GetInfo();

    ForgewrightData();
    ~ForgewrightData() override;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
