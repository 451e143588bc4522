#pragma once

#include "entities/NodeControllableHackerData.h"

#include <cstdint>
#include <string>

namespace Cindral::Dungeon::Entities {

class ForgewrightDataBase;

// A commander's saved battle data, in its least form. Here: its identity (names, level,
// experience), copied from the definition copy at set-up; statistics, buffs and the visual
// info come with the commander work.
class NodeForgewrightData : public NodeControllableHackerData {
public:
    // From the entity's definition copy.
    void Setup(const ForgewrightDataBase& definition);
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
};

} // namespace Cindral::Dungeon::Entities
