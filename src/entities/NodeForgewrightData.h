#pragma once

#include "entities/NodeControllableHackerData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cindral::Hub {
class ForgewrightInfo;
class ForgewrightStatsContainer;
}

namespace Cindral::Dungeon::Entities {

class NodeForgewright;

// A commander's saved battle data: the collector record with the commander's identity (names,
// level, experience), its look (`info`, from the persistent commander record) and its
// statistics, which are the persistent record's own container so that battle deeds land there.
class NodeForgewrightData : public NodeControllableHackerData {
public:
    // After the unit record's set-up: the data-net researcher, the look from the persistent
    // record (on first use it takes a free one) with its portraits, the identity from the
    // definition copy and the persistent record's statistics. A look the persistent record
    // cannot give leaves the portraits as they were, with a warning; a record set up without a
    // commander entity has neither look nor persistent statistics.
    void SetupKind(const EntityControllableDataBase* definition) override;
    // The unit record's initialise, a new empty buff container, then the statistics (a new
    // container when there is none) listening for the unit.
    void Initialize(NodeForgewright* unit);
    // On the loaded record: a new researcher; the saved look goes to the persistent record
    // and gives the portraits (an unresolved one changes neither, with a warning); the loaded
    // record counts into the persistent record's statistics when it has them (rather than its
    // own read copy, whose counts no one keeps); the old statistics stop listening and the
    // loaded ones listen.
    void InjectKind(NodeControllableData& old, NodeControllableData& loaded) override;

    // "firstname lastname", not localised.
    std::string GetName() const override;
    std::int32_t GetLevel() const { return level; }
    // Experience gained; levelling up is the hub's. The sum is held to the int range.
    void AddXP(int value);

    void Serialize(Brasswick::Engine::Archive& archive) override;

    std::string firstname;
    std::string lastname;
    std::int32_t level = 0;
    std::int32_t xp = 0;
    std::shared_ptr<Hub::ForgewrightStatsContainer> statistics;
    std::shared_ptr<Hub::ForgewrightInfo> info;

private:
    // The portraits of the look.
    void TakeAvatars(const Hub::ForgewrightInfo& look);
    // "Commander 'name'", for messages.
    std::string Describe() const;
};

} // namespace Cindral::Dungeon::Entities
