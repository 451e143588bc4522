#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Archive;
class Guid;
}
namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Exploration {

// One layout of a battle room as data: its number, when it may be drawn for a fight, the enemy
// points it adds and the battle's objectives in order. The room asset lists these, and each
// layout under a room scene carries one. Saves keep only the number.
//   {"template": 0, "awakeningConstraint": true, "awakeningConstraintValue": 20,
//    "armyCapacityConstraint": false, "armyCapacityConstraintValue": 0,
//    "objectives": [{"guid": "<GUID>"}, ...], "onlyForTesting": false}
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
    RoomTemplateData(const RoomTemplateData&);
    RoomTemplateData& operator=(const RoomTemplateData&);
    ~RoomTemplateData();

    TEMPLATE roomTemplate = TEMPLATE::TEMPLATE_1;  // "template"
    // When set, the layout is offered only once the campaign's overall awakening has reached
    // the value.
    bool awakeningConstraint = false;
    std::int32_t awakeningConstraintValue = 0;
    // When set, the value is added to the battle's enemy deployment points.
    bool armyCapacityConstraint = false;
    std::int32_t armyCapacityConstraintValue = 0;
    std::vector<std::shared_ptr<Hub::ObjectiveBattle>> objectives;
    // The camera's yaw in degrees when the battle starts ("baseYCameraRotation"); none keeps the
    // camera's own.
    std::optional<float> baseYCameraRotation;
    // Never drawn for a fight.
    bool onlyForTesting = false;

    // Not for testing only, and its awakening constraint off or at most the overall awakening.
    bool IsAvailable(int overallAwakening) const;

    // The first objective with that GUID, or null (also for the empty GUID).
    std::shared_ptr<Hub::ObjectiveBattle> GetObjective(const Brasswick::Engine::Guid& guid) const;
    // The last objective; null for an empty list.
    std::shared_ptr<Hub::ObjectiveBattle> GetLastObjective() const;

    // What makes the record unfit as content: the field and the problem; none when sound.
    struct Problem {
        std::string field;
        std::string text;
    };
    std::optional<Problem> FindProblem() const;

    // The asset form above; a record unfit as content fails the read naming its field.
    void Serialize(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Exploration
