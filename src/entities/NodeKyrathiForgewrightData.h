#pragma once

#include "entities/NodeControllableData.h"

#include <memory>

namespace Cindral::Hub {
class ForgewrightInfo;
}

namespace Cindral::Dungeon::Entities {

// The rival sect commander's saved record: the unit record and the commander look it wears (saved
// as a reference to its asset), whose portraits it shows.
class NodeKyrathiForgewrightData : public NodeControllableData {
public:
    // The definition's look and its three portrait fields; a definition without one keeps the
    // definition's portraits, with a warning naming the unit and the field.
    void SetupKind(const EntityControllableDataBase* definition) override;
    // A loaded look goes back on the entity's definition copy, and the portraits are taken from it
    // again.
    void InjectKind(NodeControllableData& old, NodeControllableData& loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    std::shared_ptr<Hub::ForgewrightInfo> info;

private:
    void TakeAvatars();
};

} // namespace Cindral::Dungeon::Entities
