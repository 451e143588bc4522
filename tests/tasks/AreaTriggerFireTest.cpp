#include "tasks/HitTaskFixture.h"
#include "support/SnareZone.h"

#include "tasks/interactive/TaskIAreaTriggerTrigger.h"
#include "timelines/StepUITurnVexilHide.h"
#include "timelines/StepUITurnVexilShow.h"

#include <gtest/gtest.h>

namespace HitTaskTests {
namespace {

using Interactive::Tasks::TaskIAreaTriggerTrigger;
using SnareTests::SnareZone;

class AreaTriggerFireTest : public HitTaskFixture {};

// What is tested: what firing a zone does for the unit that entered it.
// Actions: for each row, a drawn snare of both sides set as the row says, fired for the row's unit.
// Expected: a zone that may fire is marked triggered and hidden, then runs its effect when it
// has one, under the activity banner only for the player's unit of a zone that asks for it;
// a zone the unit cannot set off, or a spent once-only one, does nothing at all and stays drawn.
TEST_F(AreaTriggerFireTest, AZoneFiresItsEffectForTheUnitUnderItsBanner)
{
    struct Row {
        const char* name;
        std::function<void(SnareZone&)> arrange;
        bool enemy;
        std::vector<std::string> notes;
        bool triggered;
        bool hidden;
        bool banner;
    };
    const std::vector<Row> rows{
        {"fires", [](SnareZone&) {}, false, {"Snare caught Drudge"}, true, true, false},
        {"the unit cannot set it off", [](SnareZone& zone) { zone.byAnyone = false; }, false, {}, false, false, false},
        {"nothing left to trigger", [](SnareZone& zone) { zone.armed = false; }, false, {}, true, true, false},
        {"a spent once-only zone",
         [](SnareZone& zone) {
             zone.once = true;
             zone.triggered = true;
         },
         false, {}, true, false, false},
        {"the banner for the player's unit", [](SnareZone& zone) { zone.banner = true; }, false, {"Snare caught Drudge"}, true,
         true, true},
        {"no banner for an enemy", [](SnareZone& zone) { zone.banner = true; }, true, {"Snare caught Warrior"}, true, true,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SnareZone zone("Snare", {grid->GetNode(2, 2)}, {cindral, vexil});
        row.arrange(zone);
        ASSERT_TRUE(zone.Drawn());
        steps.clear();
        StandInCalls::Clear();
        Entities::INodeSkillable* unit = row.enemy ? static_cast<Entities::INodeSkillable*>(warrior) : drudge;
        ASSERT_TRUE(RunRecorded(std::make_shared<TaskIAreaTriggerTrigger>(&zone, unit)));

        EXPECT_EQ(Notes({"Snare"}), row.notes);
        EXPECT_EQ(zone.triggered, row.triggered);
        EXPECT_EQ(!Kinds("StepHUDShapeHide").empty(), row.hidden) << "the outline hidden when the zone fires";
        EXPECT_TRUE(zone.Drawn()) << "the outline itself is kept";
        const auto shown = Of<Timelines::StepUITurnVexilShow>();
        const std::vector<std::string> banner{"StepUITurnVexilShow", "StepUITurnVexilHide"};
        EXPECT_EQ(Kinds("StepUITurnVexil"), row.banner ? banner : std::vector<std::string>{});
        if (!shown.empty()) {
            EXPECT_EQ(shown.front()->GetText(), "Suspicious activity detected");
        }
    }
}

} // namespace
} // namespace HitTaskTests
