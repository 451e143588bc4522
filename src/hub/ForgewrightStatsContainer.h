#pragma once

#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Hub {

// One commander's statistics, kept in its persistent record and counted while the commander fights:
// the listening state and the unit it listens for; the deployments it went on are counted at
// every launch, won or lost.
class ForgewrightStatsContainer : public Brasswick::Engine::Serializable {
public:
    // Remembers the unit; starts listening unless it already is.
    void Listen(Dungeon::Entities::NodeForgewright* unit);
    // Stops listening and forgets the unit.
    void Unlisten();

    // The missions the commander was sent on.
    int statDeployments = 0;
    void AddDeployment() { ++statDeployments; }

    bool IsListening() const { return listening; }
    Dungeon::Entities::NodeForgewright* GetUnit() const { return unit; }

    // The deployments; a record written before they were counted reads 0.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    bool listening = false;
    Dungeon::Entities::NodeForgewright* unit = nullptr;
};

} // namespace Cindral::Hub
