#include "support/DefinitionFolder.h"
#include "support/GameContent.h"

#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>

#include <filesystem>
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

TEST(RoomDataTest, ShippedRoomsLoadAndOfferTheirPlayableTemplates)
{
    GameContent content;
    EXPECT_FALSE(NamesFile(content.result.errors, "exploration/")) << content.result.errors.front();
    struct Case {
        const char* room;
        int awakening;
        std::vector<TEMPLATE> expected;
    };
    const Case cases[] = {
        {"Sethnar_Fight_01", 0, {TEMPLATE::TEMPLATE_1}},
        {"Sethnar_Fight_01", 19, {TEMPLATE::TEMPLATE_1}},
        {"Sethnar_Fight_01", 20, {TEMPLATE::TEMPLATE_1, TEMPLATE::TEMPLATE_2}},
        // The test template is never offered, whatever the awakening.
        {"Sethnar_Fight_03", 100, {TEMPLATE::TEMPLATE_2}},
        {"Sethnar_Fight_03", 59, {}},
        {"Morkhal_Fight_02", 35, {TEMPLATE::TEMPLATE_1, TEMPLATE::TEMPLATE_3}},
    };
    for (const Case& c : cases) {
        auto room = content.Named<RoomData>(c.room);
        ASSERT_NE(room, nullptr) << c.room;
        EXPECT_EQ(room->GetAvailableTemplates(c.awakening), c.expected) << c.room << " at " << c.awakening;
    }
    auto boss = content.Named<RoomData>("Morkhal_Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetSceneName(), "Morkhal_Boss");
    EXPECT_EQ(boss->tileset, Room::TILESET::MORKHAL);
    EXPECT_EQ(boss->type, Room::TYPE::BOSS);
}

TEST(RoomDataTest, UnknownTilesetTypeOrTemplateIsALoadErrorNamingTheRoom)
{
    DefinitionFolder folder;
    struct Case {
        const char* name;
        const char* fields;
    };
    const Case cases[] = {
        {"BadTileset", R"("tileset": 8, "roomType": 0, "templates": [])"},
        {"BadType", R"("tileset": 1, "roomType": 4, "templates": [])"},
        {"BadTemplateHigh", R"("tileset": 1, "roomType": 0, "templates": [{"template": 10}])"},
        {"BadTemplateLow", R"("tileset": 1, "roomType": 0, "templates": [{"template": -1}])"},
        // Too wide for the enums: these must not wrap onto SETHNAR, LORD or TEMPLATE_4.
        {"WideTileset", R"("tileset": 4294967297, "roomType": 0, "templates": [])"},
        {"WideType", R"("tileset": 1, "roomType": 4294967298, "templates": [])"},
        {"WideTemplate", R"("tileset": 1, "roomType": 0, "templates": [{"template": -4294967293}])"},
        {"Good", R"("tileset": 1, "roomType": 0, "templates": [{"template": 9}])"},
    };
    for (const Case& c : cases) folder.Write("RoomData", c.name, c.fields);
    const auto& result = folder.Load();
    auto& registry = folder.registry;
    for (const char* bad : {"BadTileset", "BadType", "BadTemplateHigh", "BadTemplateLow", "WideTileset",
                            "WideType", "WideTemplate"}) {
        EXPECT_TRUE(folder.ErrorNames(bad)) << bad;
        EXPECT_EQ(registry.FindByName<RoomData>(bad), nullptr) << bad;
    }
    EXPECT_EQ(result.errors.size(), 7u);
    auto good = registry.FindByName<RoomData>("Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->GetAvailableTemplates(0), std::vector<TEMPLATE>{TEMPLATE::TEMPLATE_10});
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
