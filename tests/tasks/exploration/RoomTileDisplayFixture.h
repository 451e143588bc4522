#pragma once

// A room tile made from the shipped template "Map/RoomTile" (floor, borders, walls, a model with
// two column locators, a pointer collider) in the headless application, whose frames last
// 1/30 s, with a record at grid (2, 3), two door models and the recording sound backend.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/INodeDungeonEventDoor.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "ui/StoryManager.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/input/InputEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {

// An event node on the map with only what the room display reads: its event, its glyphs and
// whether it has ended; a door also knows its two rooms.
class TestEventNode : public virtual Entities::INodeDungeonEvent {
public:
    std::shared_ptr<Saves::ISavedInjectable> GetData() const override { return nullptr; }
    void SetData(std::shared_ptr<Saves::ISavedInjectable>) override {}
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    Entities::Node* GetNode() const override { return nullptr; }
    // The room position and the objective are dropped: GetRoom stays at (0, 0) and GetObjective
    // stays null whatever is passed here.
    void Setup(std::shared_ptr<DungeonEvent> value, std::vector<std::shared_ptr<Glyph>> values, glm::vec2,
               std::shared_ptr<Objective>) override
    {
        dungeonEvent = std::move(value);
        glyphs = std::move(values);
    }
    std::shared_ptr<Objective> GetObjective() const override { return nullptr; }
    std::shared_ptr<DungeonEventDialog> GetEventDialog() const override { return nullptr; }
    void SetEventDialog(std::shared_ptr<DungeonEventDialog>) override {}
    bool GetIsStarted() const override { return false; }
    void SetIsStarted(bool) override {}
    bool GetIsEnded() const override { return ended; }
    void SetIsEnded(bool value) override { ended = value; }
    glm::vec2 GetRoom() const override { return glm::vec2(0.0f); }
    std::shared_ptr<DungeonEvent> GetDungeonEvent() const override { return dungeonEvent; }
    std::vector<std::shared_ptr<Glyph>> GetGlyphs() const override { return glyphs; }
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskShow(float) override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskHide() override { return nullptr; }

    // Public so that a test can swap the event or end it between two refreshes without calling
    // Setup again.
    std::shared_ptr<DungeonEvent> dungeonEvent;
    std::vector<std::shared_ptr<Glyph>> glyphs;
    bool ended = false;
};

class TestDoorNode : public TestEventNode, public Entities::INodeDungeonEventDoor {
public:
    // Sets only the two rooms; the event stays null until the four-argument Setup is called.
    TestDoorNode(glm::vec2 from, glm::vec2 to) : room1(from), room2(to) {}
    using TestEventNode::Setup;
    // This overload would hide the inherited four-argument Setup by name; the using-declaration
    // above keeps both callable on a door.
    void Setup(glm::vec2 from, glm::vec2 to) override
    {
        room1 = from;
        room2 = to;
    }
    glm::vec2 GetRoom1() const override { return room1; }
    glm::vec2 GetRoom2() const override { return room2; }

    glm::vec2 room1;
    glm::vec2 room2;
};

// A derived fixture that overrides SetUp must call this one first and stop if HasFatalFailure is
// true, because a failed ASSERT here returns from this SetUp only and leaves room null.
class RoomTileDisplayFixture : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;
    // 0.25 s is 7.5 frames, so 8 would just pass it; 9 frames (0.3 s) leave one to spare.
    static constexpr int kQuarterSecond = 9;  // frames of 1/30 s: past the 0.25 s tweens

    void SetUp() override
    {
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        ResetFlags();
        // Also static, so a value left by an earlier test would carry over.
        Cindral::Scene::FmodExtensions::disable = false;
        scene = app.Scenes().CreateScene("Exploration");
        std::string error;
        Brasswick::Engine::GameObject* object = app.Scenes().Instantiate("Map/RoomTile", nullptr, &error);
        ASSERT_NE(object, nullptr) << error;
        // RoomSounds finds the tile's sounds by this name, and tests count warnings by it.
        object->SetName("RoomTile (2, 3)");
        room = object->GetComponent<RoomTile>();
        ASSERT_NE(room, nullptr);
        // No map yet, so the grid and world positions are given the same value; a fixture with a
        // map calls Setup again.
        room->Setup(nullptr, glm::vec2(2.0f, 3.0f), glm::vec2(2.0f, 3.0f), nullptr);
        for (const char* name : {"Door A", "Door B"}) {
            Brasswick::Engine::GameObject* door = object->CreateChild(name);
            // Doors start inactive, so one found active later was switched on during the test.
            door->SetActive(false);
            room->doors.emplace_back(door);
        }
        // Must stay last, to drop the sounds and messages of the set-up itself.
        Recorder().Clear();
        log.entries.clear();
    }

    void TearDown() override
    {
        ResetFlags();
        // Static as well: handlers added during the test are removed before the application they
        // may refer to shuts down.
        UI::InputEvents::OnEventTriggered.Clean();
        DungeonManager::Clean();
        app.Shutdown();
    }

    static void ResetFlags()
    {
        UI::UIExploEvent::isDisplayed = false;
        UI::UIWindowMenuPauseDungeon::isDisplayed = false;
        UI::StoryManager::isDisplayed = false;
        NodeDungeonPointer::isMoving = false;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }

    Brasswick::Engine::GameObject* Child(const char* path) const
    {
        // A missing path records a failure but still returns null, so the caller must not rely on
        // the pointer after one.
        Brasswick::Engine::GameObject* found = room->GetGameObject()->FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        // A cast to a reference throws std::bad_cast if the backend is of another type, instead of
        // giving null.
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app.Audio().Backend());
    }
    // The one-shots played attached to the room tile's object, in order.
    Names RoomSounds()
    {
        Names found;
        for (const auto& call : Recorder().Calls()) {
            // Matched by object name, not identity: another object with the tile's name would be
            // counted too.
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached &&
                call.attachedObject == room->GetGameObject()->Name()) {
                found.push_back(call.path);
            }
        }
        return found;
    }
    // Every one-shot played attached to anything, as "object: path".
    Names AllOneShots()
    {
        Names found;
        for (const auto& call : Recorder().Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) {
                found.push_back(call.attachedObject + ": " + call.path);
            }
        }
        return found;
    }

    LogCapture log;
    GameContent content;
    // Declared after log and content, so it is built after them and destroyed before them.
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    // Scene and room point at objects made through the application and must not be used after
    // TearDown.
    Brasswick::Engine::Scene* scene = nullptr;
    RoomTile* room = nullptr;
};

} // namespace Cindral::Dungeon::Exploration::Testing
