/*
 * Drives StoryLibrary along two paths: as a scene component reached through Instance() while an
 * Application runs, and as a plain local object filled by LoadFields from inline JSON or from the
 * shipped Config fields. Each test builds a GameContent before any field is read, because asset
 * fields are resolved against the current content registry. Expected assets are then fetched from
 * that same content by type and name, so most checks compare pointers instead of copied values.
 * The controller override, the current registry and the library instance are static state that the
 * tests share, so their order of set-up and reset matters.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/ShippedScene.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/StoryLibrary.h"
#include "hub/Mission.h"
#include "platform/content/ContentAsset.h"
#include "platform/core/Application.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "tasks/exploration/RoomData.h"
#include "ui/StoryDialog.h"
#include "ui/input/ControllerManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
namespace {

using Brasswick::Engine::FieldReader;
using Brasswick::Engine::LogType;

// Covers the life of the instance as well as the fields: null before the scene loads, set after
// the first tick, null again after Shutdown.
TEST(StoryLibraryTest, SceneFieldsNameTheShippedRoomsAndMissions)
{
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    // Component types have to be registered before LoadScene, which builds the scene's components
    // from them.
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    EXPECT_EQ(StoryLibrary::Instance(), nullptr);
    ASSERT_NE(app.Scenes().LoadScene("TestStoryLibrary"), nullptr);
    app.Tick();
    StoryLibrary* story = StoryLibrary::Instance();
    ASSERT_NE(story, nullptr);
    // Compared by identity: every field holds the very asset of the content it names, so a
    // field read under another name, or two fields swapped, shows here.
    const struct {
        const char* field;
        // Held through the ContentAsset base so that RoomData and Mission fields fit in one table;
        // the shared_ptr comparison below still tests for the same object.
        std::shared_ptr<Brasswick::Engine::ContentAsset> held;
        const char* type;
        const char* asset;
    } cases[] = {
        {"tutorialLastFight", story->tutorialLastFight, "RoomData", "Tutorial_LastFight"},
        {"bossSethnarFight", story->bossSethnarFight, "RoomData", "Sethnar_Boss"},
        {"bossMorkhalFight", story->bossMorkhalFight, "RoomData", "Morkhal_Boss"},
        {"bossTirzhelFight", story->bossTirzhelFight, "RoomData", "Tirzhel_Boss"},
        {"bossQuthranFight", story->bossQuthranFight, "RoomData", "Quthran_Boss"},
        {"bossAshbaradFight", story->bossAshbaradFight, "RoomData", "Ashbarad_Boss"},
        {"bossVelkhorFight", story->bossVelkhorFight, "RoomData", "Velkhor_Boss"},
        {"bossOrrivaxFight", story->bossOrrivaxFight, "RoomData", "Orrivax_Boss"},
        {"bossKyrathi", story->bossKyrathi, "RoomData", "Kyrathi_Boss"},
        {"lordVelkhorMission", story->lordVelkhorMission, "Mission", "Mission_Velkhor_Final"},
        {"dlcSchismarX1", story->dlcSchismarX1, "Mission", "Mission_Schismar_X1"},
        {"dlcSchismarX2", story->dlcSchismarX2, "Mission", "Mission_Schismar_X2"},
        {"dlcSchismarX3", story->dlcSchismarX3, "Mission", "Mission_Schismar_X3"},
        {"dlcSchismarX4", story->dlcSchismarX4, "Mission", "Mission_Schismar_X4"},
        {"dlcSchismarX5", story->dlcSchismarX5, "Mission", "Mission_Schismar_X5"},
    };
    for (const auto& c : cases) {
        const auto expected = content.registry.FindByName(c.type, c.asset);
        // Stops on a name the content lacks; otherwise a null field would equal a null expectation
        // and the row would pass.
        ASSERT_NE(expected, nullptr) << c.asset;
        EXPECT_EQ(c.held, expected) << c.field;
    }
    // The loop's EXPECT_EQ lets the test run on after a mismatch, so the pointer is checked again
    // before it is dereferenced.
    ASSERT_NE(story->dlcSchismarX1, nullptr);
    EXPECT_TRUE(story->dlcSchismarX1->IsMissionDlcSchismar());
    EXPECT_EQ(story->dlcSchismarX1->dlcSchismarRoomData, content.Named<Exploration::RoomData>("Schismar_Arena_01"));
    // The story pointer is not used past this call; only the static accessor is asked afterwards.
    app.Shutdown();
    EXPECT_EQ(StoryLibrary::Instance(), nullptr);
}

TEST(StoryLibraryTest, AssetFieldsThatCannotBeUsed)
{
    LogCapture log;
    GameContent content;
    // Both GUIDs belong to real assets of different types. The room's serves as the valid
    // reference, and the mission's is later put into a room field to provoke the wrong-kind
    // failure.
    const std::string mission = content.Named<Hub::Mission>("Mission_Sethnar_01")->guid.ToString();
    const std::string room = content.Named<Exploration::RoomData>("Sethnar_Boss")->guid.ToString();
    StoryLibrary story;

    // Missing and null fields are null, quietly; an unknown GUID is null with an error.
    const auto fields = nlohmann::json{{"bossSethnarFight", room},
                                       {"bossMorkhalFight", nullptr},
                                       {"bossTirzhelFight", "00000000-0000-4000-8000-0000000000ff"}};
    story.LoadFields(FieldReader(fields, "test"));
    EXPECT_EQ(story.bossSethnarFight, content.Named<Exploration::RoomData>("Sethnar_Boss"));
    EXPECT_EQ(story.bossMorkhalFight, nullptr);
    EXPECT_EQ(story.bossTirzhelFight, nullptr);
    // This key is absent from the JSON, which covers the missing case beside the explicit null and
    // the unknown GUID.
    EXPECT_EQ(story.dlcSchismarX1, nullptr);
    // The error has to carry both the field name and the GUID, and must be logged once, not once
    // per lookup attempt.
    EXPECT_EQ(log.Count(LogType::Error, {"bossTirzhelFight", "00000000-0000-4000-8000-0000000000ff"}), 1);

    // The campaign's missions alike: a lord's, the final one and each entry of an ending's list.
    log.entries.clear();
    // The four unknown GUIDs differ in their last digit (f1 to f4), so each logged error can be
    // tied to its own field. The inner braces become JSON arrays, so malvessaMissions has one good
    // and one bad entry and teloranMissions has a single bad one.
    story.LoadFields(FieldReader(nlohmann::json{{"lordMorkhalMission", "00000000-0000-4000-8000-0000000000f1"},
                                                {"lordVelkhorMission", "00000000-0000-4000-8000-0000000000f2"},
                                                {"malvessaMissions", {mission, "00000000-0000-4000-8000-0000000000f3"}},
                                                {"teloranMissions", {"00000000-0000-4000-8000-0000000000f4"}}},
                                 "test"));
    EXPECT_EQ(story.lordMorkhalMission, nullptr);
    EXPECT_EQ(story.lordVelkhorMission, nullptr);
    // An unresolved entry is dropped from the list instead of leaving a null slot: two entries in,
    // one mission out. The list of one bad entry therefore ends up empty.
    EXPECT_EQ(story.malvessaMissions, std::vector<std::shared_ptr<Hub::Mission>>{content.Named<Hub::Mission>("Mission_Sethnar_01")});
    EXPECT_TRUE(story.teloranMissions.empty());
    for (const auto& [field, guid] : {std::pair{"lordMorkhalMission", "00000000-0000-4000-8000-0000000000f1"},
                                      std::pair{"lordVelkhorMission", "00000000-0000-4000-8000-0000000000f2"},
                                      std::pair{"malvessaMissions", "00000000-0000-4000-8000-0000000000f3"},
                                      std::pair{"teloranMissions", "00000000-0000-4000-8000-0000000000f4"}}) {
        EXPECT_EQ(log.Count(LogType::Error, {field, guid}), 1) << field << "\n" << log.Text();
    }

    // An asset of the wrong kind, or text that is no GUID, fails the component.
    EXPECT_THROW(story.LoadFields(FieldReader(nlohmann::json{{"bossQuthranFight", mission}}, "test")),
                 Brasswick::Engine::ContentError);
    // The text is the name of a mission that exists, yet it still throws: a field refers to its
    // asset by GUID, not by name.
    EXPECT_THROW(story.LoadFields(FieldReader(nlohmann::json{{"dlcSchismarX2", "Mission_Schismar_X2"}}, "test")),
                 Brasswick::Engine::ContentError);

    // Without loaded content every asset field reads as null, with an error.
    Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
    log.entries.clear();
    // The same room GUID resolved at the start of this test, so the null now comes from the absent
    // registry and not from a bad reference.
    story.LoadFields(FieldReader(nlohmann::json{{"bossSethnarFight", room}}, "test"));
    EXPECT_EQ(story.bossSethnarFight, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"no content"}), 1);
}

// What: the tutorial dialogs that differ by input device, from the shipped story registry.
// Actions: ask the seven getters with a mouse, a gamepad and a touch screen active.
// End state: the Gamepad-named dialogs only on the touch screen, the plain ones otherwise.
TEST(StoryLibraryTest, TutorialDialogsNamedGamepadAreTheTouchScreensOnes)
{
    using CONTROLLER_TYPE = UI::ControllerManager::CONTROLLER_TYPE;
    GameContent content;
    StoryLibrary story;
    // The second FieldReader argument is a label for the source of the fields, while the fields
    // themselves come from the first.
    story.LoadFields(FieldReader(ShippedComponentFields("Config", "StoryLibrary"), "Config.json"));
    const struct {
        const char* dialog;
        // The lambdas capture story by reference and run only when called, so each getter answers
        // for the device active at that moment.
        std::function<std::shared_ptr<Cindral::UI::StoryDialog>()> get;
    } getters[] = {
        {"TutoHubDeployment", [&] { return story.TutoHubDeployment(); }},
        {"TutoHubTeam", [&] { return story.TutoHubTeam(); }},
        {"TutoHubEquipItem", [&] { return story.TutoHubEquipItem(); }},
        {"TutoExploExplained", [&] { return story.TutoExploExplained(); }},
        {"TutoBattleBeginTurnFORGEWRIGHT", [&] { return story.TutoBattleBeginTurnFORGEWRIGHT(); }},
        {"TutoBattleDeployment", [&] { return story.TutoBattleDeployment(); }},
        {"TutoBattleNoMoreActions", [&] { return story.TutoBattleNoMoreActions(); }},
    };
    const struct {
        CONTROLLER_TYPE device;
        const char* suffix;
    } devices[] = {{CONTROLLER_TYPE::MOUSE, ""}, {CONTROLLER_TYPE::GAMEPAD, ""}, {CONTROLLER_TYPE::TOUCH, "Gamepad"}};
    // A destructor does the reset because a failed ASSERT returns from the test early; the
    // override is static and would otherwise carry over into later tests.
    struct DeviceReset {
        ~DeviceReset() { UI::ControllerManager::ResetForTests(); }
    } reset;
    for (const auto& device : devices) {
        UI::ControllerManager::SetOverrideControllerType(device.device);
        for (const auto& getter : getters) {
            // For TutoHubTeam this gives "StoryDialog_TutoHubTeam" with the mouse or gamepad, and
            // "StoryDialog_TutoHubTeamGamepad" with the touch screen.
            const std::string expected = std::string("StoryDialog_") + getter.dialog + device.suffix;
            const auto dialog = getter.get();
            ASSERT_NE(dialog, nullptr) << expected;
            EXPECT_EQ(dialog->name, expected) << "device " << static_cast<int>(device.device);
            EXPECT_FALSE(dialog->messages.empty()) << expected;
        }
    }
}

TEST(StoryLibraryTest, TheTutorialMapRoomsUnitsAndDialogsComeFromContent)
{
    GameContent content;
    StoryLibrary story;
    story.LoadFields(FieldReader(ShippedComponentFields("Config", "StoryLibrary"), "Config.json"));
    EXPECT_EQ(story.tutorialDungeon, content.Named<Exploration::DungeonTemplate>("DungeonTemplate_Tutorial"));
    EXPECT_EQ(story.tutorialEndEvent, content.Named<Exploration::DungeonEvent>("DungeonEvent_TutorialEnd"));
    EXPECT_EQ(story.tutorialFirstFight, content.Named<Exploration::RoomData>("Tutorial_FirstFight"));
    EXPECT_EQ(story.tutorialLastFight, content.Named<Exploration::RoomData>("Tutorial_LastFight"));
    // The first and last fights must be two separate rooms, not one asset reached under two names.
    EXPECT_NE(story.tutorialFirstFight, story.tutorialLastFight);
    std::vector<std::string> units;
    for (const auto& unit : story.tutorialEntities) units.push_back(unit->name);
    // The comparison covers order as well as membership, so reordering tutorialEntities in the
    // shipped fields fails here.
    EXPECT_EQ(units, (std::vector<std::string>{"Forgewright_Aldren", "Troop_Drudge"}));
    EXPECT_EQ(story.lordMorkhalMission, content.Named<Hub::Mission>("Mission_Morkhal_Boss"));
    // A fatal check, since the loop below dereferences the dialog.
    ASSERT_NE(story.starhold01Intro, nullptr);
    std::vector<std::string> intro;
    for (const auto& message : story.starhold01Intro->messages) intro.push_back(message.text);
    EXPECT_EQ(intro, (std::vector<std::string>{"Story/Starhold01Intro_1", "Story/Starhold01Intro_2"}));
    EXPECT_EQ(story.tutoBattleBegin, content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoBattleBegin"));
    EXPECT_EQ(story.dialogVexilWarriorStart, content.Named<Cindral::UI::StoryDialog>("StoryDialog_DialogVexilWarriorStart"));
    // Load errors on other subjects are let through; only a message containing lower-case "story"
    // fails the test, as find is case-sensitive.
    for (const std::string& error : content.result.errors) {
        EXPECT_EQ(error.find("story"), std::string::npos) << error;
    }
}

} // namespace
} // namespace Cindral::Dungeon::Entities
