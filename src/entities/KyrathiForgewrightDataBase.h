#pragma once

#include "entities/EntityControllableDataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
class ForgewrightInfo;
}

namespace Cindral::Dungeon::Entities {

// The definition of the rival sect's commander.
class KyrathiForgewrightDataBase : public EntityControllableDataBase {
public:
    // The commander identity its portraits come from.
    std::shared_ptr<Hub::ForgewrightInfo> info;

    std::string_view TypeName() const override { return "KyrathiForgewrightDataBase"; }
    TYPE GetEntityType() const override { return TYPE::KYRATHI_FORGEWRIGHT; }
    bool IsTroop() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
