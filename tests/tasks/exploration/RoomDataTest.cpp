#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include "hub/ObjectiveBattle.h"
#include "platform/core/Random.h"
#include "platform/util/Guid.h"
#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

using TEMPLATE = RoomTemplateData::TEMPLATE;

bool NamesFile(const std::vector<std::string>& errors, const std::string& file)
{
    for (const std::string& error : errors) {
        if (error.find(file) != std::string::npos) return true;
    }
    return false;
}

std::vector<TEMPLATE> Numbers(const std::vector<const RoomTemplateData*>& templates)
{
    std::vector<TEMPLATE> numbers;
    for (const RoomTemplateData* entry : templates) numbers.push_back(entry->roomTemplate);
    return numbers;
}

class RoomDataTest : public ::testing::Test {
protected:
    ~RoomDataTest() override { Brasswick::Engine::Random::ResetSource(); }

    std::shared_ptr<RoomData> Room(const char* name) const
    {
        auto room = content.Named<RoomData>(name);
        EXPECT_NE(room, nullptr) << name;
        return room;
    }

    GameContent content;
    LogCapture log;
};

TEST_F(RoomDataTest, ShippedRoomsLoadWithTheirCellsAndKinds)
{
    EXPECT_FALSE(NamesFile(content.result.errors, "exploration/")) << content.result.errors.front();
    auto boss = Room("Morkhal_Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetSceneName(), "Morkhal_Boss");
    EXPECT_EQ(boss->tileset, Room::TILESET::MORKHAL);
    EXPECT_EQ(boss->type, Room::TYPE::BOSS);
    auto fight = Room("Sethnar_Fight_01");
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->cells, (std::vector<glm::ivec2>{{2, 3}, {3, 3}, {3, 4}}));
    ASSERT_EQ(fight->templates.size(), 2u);
    EXPECT_TRUE(fight->templates[1].awakeningConstraint);
    EXPECT_EQ(fight->templates[1].awakeningConstraintValue, 20);
    EXPECT_TRUE(Room("Sethnar_Fight_03")->templates[0].onlyForTesting);
}

// What is tested: which templates a room offers at an overall awakening, and the draw among them.
// Actions: ask the shipped rooms at several awakenings, every draw answering its lowest or its
//   highest value.
// Expected: test-only templates never offered, a constraint equal to the awakening met, one draw
//   among the available ones; with none available the fallback's shuffle, which may hand back a
//   constrained template and a test-only one only when all are.
TEST_F(RoomDataTest, AvailableTemplatesAndTheRandomPick)
{
    constexpr std::uint32_t low = 0;
    constexpr std::uint32_t high = 0xFFFFFFFFu;
    struct Case {
        const char* room;
        int awakening;
        std::vector<TEMPLATE> available;
        std::uint32_t raw;
        TEMPLATE picked;
        int draws;
    };
    const Case cases[] = {
        {"Sethnar_Fight_01", 0, {TEMPLATE::TEMPLATE_1}, high, TEMPLATE::TEMPLATE_1, 1},
        {"Sethnar_Fight_01", 19, {TEMPLATE::TEMPLATE_1}, high, TEMPLATE::TEMPLATE_1, 1},
        {"Sethnar_Fight_01", 20, {TEMPLATE::TEMPLATE_1, TEMPLATE::TEMPLATE_2}, high, TEMPLATE::TEMPLATE_2, 1},
        {"Sethnar_Fight_01", 20, {TEMPLATE::TEMPLATE_1, TEMPLATE::TEMPLATE_2}, low, TEMPLATE::TEMPLATE_1, 1},
        {"Sethnar_Fight_03", 100, {TEMPLATE::TEMPLATE_2}, high, TEMPLATE::TEMPLATE_2, 1},
        {"Morkhal_Fight_02", 35, {TEMPLATE::TEMPLATE_1, TEMPLATE::TEMPLATE_3}, high, TEMPLATE::TEMPLATE_3, 1},
        {"Morkhal_Fight_02", 29, {TEMPLATE::TEMPLATE_1}, high, TEMPLATE::TEMPLATE_1, 1},
        // None available: the shuffle of the two draws twice and keeps the order (low) or swaps
        // (high); either way a constrained template comes back.
        {"TestRoomLateFight", 49, {}, low, TEMPLATE::TEMPLATE_1, 2},
        {"TestRoomLateFight", 49, {}, high, TEMPLATE::TEMPLATE_2, 2},
        // The test-only T1 stays first in the shuffle and is passed over for T2.
        {"Sethnar_Fight_03", 59, {}, low, TEMPLATE::TEMPLATE_2, 2},
        // Every template test-only: the shuffle's first comes back.
        {"TestAiRoom", 100, {}, high, TEMPLATE::TEMPLATE_1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " at " + std::to_string(c.awakening) + (c.raw == low ? ", low" : ", high"));
        auto room = Room(c.room);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(Numbers(room->GetAvailableTemplates(c.awakening)), c.available);
        auto random = std::make_shared<FixedRandom>(c.raw);
        Brasswick::Engine::Random::SetSource(random);
        const RoomTemplateData* picked = room->GetRandomAvailableTemplate(c.awakening);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->roomTemplate, c.picked);
        EXPECT_EQ(random->draws, c.draws);
    }
}

// The fallback shuffles a copy: the asset is shared by every later fight and keeps its order.
TEST_F(RoomDataTest, TheFallbackLeavesTheAssetsOwnOrder)
{
    auto room = Room("Morkhal_Fight_02");
    ASSERT_NE(room, nullptr);
    // Draw 1 of [0, 2) swaps the two templates.
    Brasswick::Engine::Random::SetSource(std::make_shared<ScriptedRandom>(
        std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(0, 2, 1), ScriptedRandom::Int(1, 2, 1)}));
    const RoomTemplateData* picked = room->GetRandomTemplate();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->roomTemplate, TEMPLATE::TEMPLATE_3);
    EXPECT_EQ(picked, &room->templates[1]) << "the asset's own record, not a copy";
    ASSERT_EQ(room->templates.size(), 2u);
    EXPECT_EQ(room->templates[0].roomTemplate, TEMPLATE::TEMPLATE_1);
    EXPECT_EQ(room->templates[1].roomTemplate, TEMPLATE::TEMPLATE_3);

    // An asset without templates has nothing to draw: none, and an error naming it.
    RoomData empty;
    empty.name = "Room_Empty";
    EXPECT_EQ(empty.GetRandomAvailableTemplate(0), nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Room_Empty"}), 1);
}

TEST(RoomTemplateDataTest, ObjectivesByGuidAndTheLast)
{
    const auto objective = [](const char* text) {
        auto made = std::make_shared<Hub::ObjectiveBattle>();
        EXPECT_TRUE(Brasswick::Engine::Guid::TryParse(text, made->guid));
        return made;
    };
    RoomTemplateData data;
    EXPECT_EQ(data.GetLastObjective(), nullptr);
    EXPECT_EQ(data.GetObjective(Brasswick::Engine::Guid()), nullptr);
    data.objectives = {objective("6c22a3b7-95da-4526-8fd0-60eec9f30d14"), objective("c55c7d29-34a2-4e3c-8c31-079f1a75914c"),
                       objective("6c22a3b7-95da-4526-8fd0-60eec9f30d14")};
    EXPECT_EQ(data.GetObjective(data.objectives[2]->guid), data.objectives[0]) << "the first with that GUID";
    EXPECT_EQ(data.GetObjective(data.objectives[1]->guid), data.objectives[1]);
    EXPECT_EQ(data.GetObjective(Brasswick::Engine::Guid()), nullptr);
    EXPECT_EQ(data.GetLastObjective(), data.objectives[2]);
}

// Room content that cannot be played is a load error naming the file and the field.
TEST(RoomDataLoadTest, BrokenRoomContentIsALoadErrorNamingFileAndField)
{
    DefinitionFolder folder;
    struct Case {
        const char* name;
        const char* fields;
        const char* field;
    };
    const Case cases[] = {
        {"BadTileset", R"("tileset": 8, "roomType": 0, "cells": [[0, 0]], "templates": [])", "tileset"},
        {"BadType", R"("tileset": 1, "roomType": 4, "cells": [[0, 0]], "templates": [])", "roomType"},
        {"BadTemplateHigh", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 10}])", "template"},
        {"BadTemplateLow", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": -1}])", "template"},
        // Too wide for the enums: these must not wrap onto SETHNAR, LORD or TEMPLATE_4.
        {"WideTileset", R"("tileset": 4294967297, "roomType": 0, "cells": [[0, 0]], "templates": [])", "tileset"},
        {"WideType", R"("tileset": 1, "roomType": 4294967298, "cells": [[0, 0]], "templates": [])", "roomType"},
        {"WideTemplate", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": -4294967293}])", "template"},
        {"NegativeAwakening", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]],
            "templates": [{"template": 0, "awakeningConstraint": true, "awakeningConstraintValue": -1}])", "awakeningConstraintValue"},
        {"NoCells", R"("tileset": 1, "roomType": 0, "templates": [{"template": 0}])", "cells"},
        {"EmptyCells", R"("tileset": 1, "roomType": 0, "cells": [], "templates": [{"template": 0}])", "cells"},
        {"HalfCell", R"("tileset": 1, "roomType": 0, "cells": [[0.5, 0]], "templates": [{"template": 0}])", "cells"},
        {"ObjectiveNoGuid", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 0, "objectives": [{}]}])", "objectives"},
        {"ObjectiveBadGuid", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]],
            "templates": [{"template": 0, "objectives": [{"guid": "not a guid"}]}])", "objectives"},
        // Sound fields, but no scene of its name: a fight that could be drawn and never open.
        {"NoScene", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 0}])", "scenes/NoScene.json"},
    };
    for (const Case& c : cases) folder.Write("RoomData", c.name, c.fields);
    std::filesystem::create_directories(folder.Root() / "scenes");
    WriteText(folder.Root() / "scenes" / "Good.json", R"({"objects": []})");
    // A negative army value is a malus, and sound.
    folder.Write("RoomData", "Good", R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 9,
        "awakeningConstraint": true, "awakeningConstraintValue": 0, "armyCapacityConstraintValue": -3,
        "objectives": [{"guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"}]}])");
    const auto& result = folder.Load();
    for (const Case& c : cases) {
        EXPECT_TRUE(AnyErrorNames(result, {std::string(c.name) + ".json", c.field}))
            << c.name << ": " << ::testing::PrintToString(result.errors);
        EXPECT_EQ(folder.registry.FindByName<RoomData>(c.name), nullptr) << c.name;
    }
    EXPECT_EQ(result.errors.size(), std::size(cases));
    auto good = folder.registry.FindByName<RoomData>("Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(Numbers(good->GetAvailableTemplates(0)), std::vector<TEMPLATE>{TEMPLATE::TEMPLATE_10});
    ASSERT_EQ(good->templates[0].objectives.size(), 1u);
    EXPECT_EQ(good->templates[0].objectives[0]->guid.ToString(), "6c22a3b7-95da-4526-8fd0-60eec9f30d14");
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
