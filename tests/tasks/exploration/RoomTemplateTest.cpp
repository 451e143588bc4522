/*
 * Feeds small JSON records to RoomTemplate::LoadFields through a FieldReader and checks what ends
 * up in the template's data. Two tests load valid records and look at the fields, the objectives
 * and their task lists; the third expects malformed records to throw a ContentError. No
 * application or scene is created, since a RoomTemplate on the stack and parsed JSON are enough.
 * The text handed to the reader beside the JSON is a location, which the error messages must
 * repeat.
 */
#include "hub/ObjectiveBattle.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "tasks/battle/TaskOrrivaxInitializeBattle.h"
#include "tasks/enemy/TaskSkillOrrivaxActivation.h"
#include "tasks/exploration/RoomTemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Brasswick::Engine::ContentError;
using Brasswick::Engine::FieldReader;
using Cindral::Dungeon::Exploration::RoomTemplate;
using Cindral::Dungeon::Exploration::RoomTemplateData;

TEST(RoomTemplateTest, ReadsTheTemplateRecordWithItsObjectivesInOrder)
{
    RoomTemplate layout;
    const auto fields = nlohmann::json::parse(R"({"template": 3, "awakeningConstraint": true,
        "awakeningConstraintValue": 25, "armyCapacityConstraint": true, "armyCapacityConstraintValue": 4,
        "onlyForTesting": true, "objectives": [
        {"guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"}, {"guid": "c55c7d29-34a2-4e3c-8c31-079f1a75914c"}]})");
    layout.LoadFields(FieldReader(fields, "Room/Template_4"));
    // The stored number counts from zero, so 3 is TEMPLATE_4.
    EXPECT_EQ(layout.data.roomTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_4);
    EXPECT_TRUE(layout.data.awakeningConstraint);
    EXPECT_EQ(layout.data.awakeningConstraintValue, 25);
    EXPECT_TRUE(layout.data.armyCapacityConstraint);
    EXPECT_EQ(layout.data.armyCapacityConstraintValue, 4);
    EXPECT_TRUE(layout.data.onlyForTesting);
    // Fatal on a wrong size, because the lines below index both elements.
    ASSERT_EQ(layout.data.objectives.size(), 2u);
    EXPECT_EQ(layout.data.objectives[0]->guid.ToString(), "6c22a3b7-95da-4526-8fd0-60eec9f30d14");
    EXPECT_EQ(layout.data.objectives[1]->guid.ToString(), "c55c7d29-34a2-4e3c-8c31-079f1a75914c");
    // Asking for the second guid shows that the lookup compares guids and does not just return the
    // first objective.
    EXPECT_EQ(layout.data.GetObjective(layout.data.objectives[1]->guid), layout.data.objectives[1]);
}

// What it proves: an objective names the tasks run once it is complete, in their order.
TEST(RoomTemplateTest, AnObjectivesTasksAreReadInOrder)
{
    RoomTemplate layout;
    // Only the first objective has a $type and tasks; the second shows that both may be left out.
    const auto fields = nlohmann::json::parse(R"({"objectives": [
        {"$type": "ObjectiveSurvive", "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14", "nbFullTurn": 1,
         "tasks": [{"class": "TaskSkillOrrivaxActivation"}, {"class": "TaskOrrivaxInitializeBattle"}]},
        {"guid": "c55c7d29-34a2-4e3c-8c31-079f1a75914c"}]})");
    layout.LoadFields(FieldReader(fields, "Room/Template_1"));
    ASSERT_EQ(layout.data.objectives.size(), 2u);
    const auto& tasks = layout.data.objectives[0]->tasks;
    ASSERT_TRUE(tasks.has_value());
    ASSERT_EQ(tasks->size(), 2u);
    // dynamic_cast gives null for another class, so these two lines check both the type and the
    // place of each task.
    EXPECT_NE(dynamic_cast<Cindral::Dungeon::Enemy::Tasks::TaskSkillOrrivaxActivation*>((*tasks)[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Cindral::Dungeon::Battle::Tasks::TaskOrrivaxInitializeBattle*>((*tasks)[1].get()), nullptr);
    EXPECT_FALSE(layout.data.objectives[1]->tasks.has_value()) << "no list: nothing is run";
}

TEST(RoomTemplateTest, ABrokenFieldIsALoadErrorNamingIt)
{
    struct Case {
        const char* fields;
        const char* field;
    };
    // Each pair is a bad record and the text its error must contain. The last one expects the
    // unknown class name itself, not the field that holds it.
    for (const Case& broken : {Case{R"({"template": 10})", "template"},
                               Case{R"({"objectives": {"guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"}})", "objectives"},
                               Case{R"({"objectives": [{}]})", "objectives"},
                               Case{R"({"objectives": [{"guid": "not a guid"}]})", "objectives"},
                               Case{R"({"objectives": [{"guid": "00000000-0000-0000-0000-000000000000"}]})", "objectives"},
                               Case{R"({"awakeningConstraintValue": -5})", "awakeningConstraintValue"},
                               Case{R"({"objectives": [{"guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14", "tasks": {"class": "TaskOrrivaxInitialize"}}]})", "tasks"},
                               Case{R"({"objectives": [{"guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14", "tasks": ["TaskOrrivaxInitialize"]}]})", "tasks"},
                               Case{R"({"objectives": [{"guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14", "tasks": [{"class": "TaskNobodyWrote"}]}]})", "TaskNobodyWrote"}}) {
        RoomTemplate layout;
        const auto fields = nlohmann::json::parse(broken.fields);
        try {
            layout.LoadFields(FieldReader(fields, "TestScene: Room/Template_1"));
            // Reached only if LoadFields did not throw. ADD_FAILURE is not fatal, so the remaining
            // records are still tried; an exception of another type leaves the loop and fails the
            // test.
            ADD_FAILURE() << broken.fields << " loaded";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(broken.field), std::string::npos) << message;
            EXPECT_NE(message.find("Room/Template_1"), std::string::npos) << message;
        }
    }
}

} // namespace
