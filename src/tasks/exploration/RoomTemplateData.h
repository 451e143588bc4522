#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Guid;
}
namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Exploration {

// The layout variant of a battle room: its template number and the battle's objectives in
// order.
class RoomTemplateData {
public:
    enum class TEMPLATE : std::int32_t {
        TEMPLATE_1 = 0,
        TEMPLATE_2 = 1,
        TEMPLATE_3 = 2,
        TEMPLATE_4 = 3,
        TEMPLATE_5 = 4,
        TEMPLATE_6 = 5,
        TEMPLATE_7 = 6,
        TEMPLATE_8 = 7,
        TEMPLATE_9 = 8,
        TEMPLATE_10 = 9,
    };

    static bool IsValid(TEMPLATE value) { return value >= TEMPLATE::TEMPLATE_1 && value <= TEMPLATE::TEMPLATE_10; }

    RoomTemplateData();
    ~RoomTemplateData();

    TEMPLATE roomTemplate = TEMPLATE::TEMPLATE_1;  // "template"
    std::vector<std::shared_ptr<Hub::ObjectiveBattle>> objectives;
    // A layout that holds more or fewer enemies: its value is added to the battle's enemy
    // deployment points when set.
    bool armyCapacityConstraint = false;
    std::int32_t armyCapacityConstraintValue = 0;

    // The objective with that GUID, or null (also for the empty GUID).
    std::shared_ptr<Hub::ObjectiveBattle> GetObjective(const Brasswick::Engine::Guid& guid) const;
};

} // namespace Cindral::Dungeon::Exploration
