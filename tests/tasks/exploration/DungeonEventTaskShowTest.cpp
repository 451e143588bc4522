#include "tasks/exploration/DungeonEventTaskFixture.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "tasks/exploration/NodeDungeonEventEmpty.h"
#include "tasks/exploration/TaskINodeDungeonEventEmptyHide.h"
#include "tasks/exploration/TaskINodeDungeonEventEmptyShow.h"
#include "tasks/exploration/TaskINodeDungeonEventHide.h"
#include "tasks/exploration/TaskINodeDungeonEventShow.h"
#include "tasks/exploration/TaskPlayerInit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Exploration;
using Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventHide;
using Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventShow;
using Texts = std::vector<std::string>;

// A node of kind K that remembers the scale its show was asked for.
template <class K>
class ScaleSeen : public K {
public:
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskShow(float scale) override
    {
        seen = scale;
        return K::GetTaskShow(scale);
    }
    float seen = -1.0f;
};

enum class KIND { DEFAULT, DOOR, EMPTY };

// The squad's side stands in room (1, 0).
class DungeonEventShowTest : public DungeonEventTaskFixture {
protected:
    DungeonEventShowTest()
    {
        EXPECT_TRUE(Run(std::make_shared<Tasks::TaskPlayerInit>(gameContent.Named<Cindral::Dungeon::Entities::Player>("Player_Cindral"))));
        auto* side = DungeonManager::GetCindral();
        EXPECT_NE(side, nullptr);
        if (side) side->GetNodePlayerData()->room = {1.0f, 0.0f};
    }

    // A node of that kind for the event in the room, and the scale its show is asked for.
    Cindral::Dungeon::Entities::INodeDungeonEvent* Make(KIND kind, const char* event, glm::vec2 room, const float** scale)
    {
        switch (kind) {
        case KIND::DEFAULT: {
            auto* node = EventNode<ScaleSeen<NodeDungeonEventDefault>>("Event 6", Event(event), room);
            *scale = &node->seen;
            return node;
        }
        case KIND::DOOR: {
            auto* node = EventNode<ScaleSeen<NodeDungeonEventDoor>>("Event 6", Event(event), room);
            *scale = &node->seen;
            return node;
        }
        case KIND::EMPTY:
        default: {
            auto* node = EventNode<ScaleSeen<NodeDungeonEventEmpty>>("Event 6", Event(event), room);
            *scale = &node->seen;
            return node;
        }
        }
    }
};

// What is tested: showing a node by kind, room and state; hiding it by kind.
// Actions: show (or hide) a node of each row's kind and event in the squad's room or another,
// ended or not.
// Expected: the row's steps in order, the scale its kind's show was given, its object shown (hidden).
TEST_F(DungeonEventShowTest, ShowAndHideQueueTheKindsStepsByRoomAndState)
{
    const struct {
        const char* name;
        KIND kind;
        const char* event;
        glm::vec2 room;
        bool ended;
        bool hide;
        float scale;  // asked of the kind's show; -1: not shown
        Texts steps;
    } rows[] = {
        {"default in the squad's room", KIND::DEFAULT, "DungeonEvent_Generic", {1.0f, 0.0f}, false, false, 1.0f,
         {"StepGameObjectShow", "StepUIDungeonEventTriggerShow", "StepUIDungeonEventTriggerInteractable"}},
        {"default elsewhere", KIND::DEFAULT, "DungeonEvent_Generic", {2.0f, 0.0f}, false, false, 0.5f,
         {"StepGameObjectShow", "StepUIDungeonEventTriggerShow", "StepUIDungeonEventTriggerHide"}},
        {"ended default in the squad's room", KIND::DEFAULT, "DungeonEvent_Generic", {1.0f, 0.0f}, true, false, 1.0f,
         {"StepGameObjectShow", "StepUIDungeonEventTriggerShow", "StepUIDungeonEventTriggerHide"}},
        {"a default that runs by itself shows no marker", KIND::DEFAULT, "DungeonEvent_Start", {1.0f, 0.0f}, false, false, 1.0f,
         {"StepGameObjectShow", "StepUIDungeonEventTriggerInteractable"}},
        {"door in the squad's room", KIND::DOOR, "DungeonEvent_OpenedDoor", {1.0f, 0.0f}, false, false, 1.0f,
         {"StepGameObjectShow", "StepRoomTileEventTriggerShow", "StepRoomTileEventTriggerShow", "StepUIDungeonEventTriggerInteractable"}},
        {"ended door elsewhere", KIND::DOOR, "DungeonEvent_OpenedDoor", {0.0f, 0.0f}, true, false, 0.5f,
         {"StepGameObjectShow", "StepRoomTileEventTriggerShow", "StepRoomTileEventTriggerHide", "StepUIDungeonEventTriggerHide"}},
        {"empty in the squad's room", KIND::EMPTY, "DungeonEvent_Empty", {1.0f, 0.0f}, false, false, 1.0f,
         {"StepGameObjectShow", "StepUIDungeonEventTriggerInteractable"}},
        {"default hidden", KIND::DEFAULT, "DungeonEvent_Generic", {1.0f, 0.0f}, false, true, -1.0f,
         {"StepGameObjectHide", "StepUIDungeonEventTriggerHide"}},
        {"door hidden", KIND::DOOR, "DungeonEvent_OpenedDoor", {1.0f, 0.0f}, false, true, -1.0f,
         {"StepGameObjectHide", "StepRoomTileEventTriggerHide"}},
        {"empty hidden", KIND::EMPTY, "DungeonEvent_Empty", {1.0f, 0.0f}, false, true, -1.0f, {"StepGameObjectHide"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const float* scale = nullptr;
        auto* node = Make(row.kind, row.event, row.room, &scale);
        node->SetIsEnded(row.ended);
        node->GetSceneObject()->SetActive(row.hide);
        if (row.hide) {
            ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventHide>(node)));
        } else {
            ASSERT_TRUE(RunRecorded(std::make_shared<TaskINodeDungeonEventShow>(node)));
        }
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(*scale, row.scale);
        EXPECT_EQ(node->GetSceneObject()->ActiveSelf(), !row.hide);
    }
}

// An event without a map place shows and hides as the empty kind does.
TEST_F(DungeonEventShowTest, ASimpleEventShowsAndHidesAsTheEmptyKind)
{
    DungeonEventSimple simple;
    EXPECT_NE(std::dynamic_pointer_cast<Tasks::TaskINodeDungeonEventEmptyShow>(simple.GetTaskShow(1.0f)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Tasks::TaskINodeDungeonEventEmptyHide>(simple.GetTaskHide()), nullptr);
}

} // namespace
