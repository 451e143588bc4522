/*
 * Sets up what an event task needs and runs such a task frame by frame while noting the timeline
 * steps it queues. The constructor fills the story library, the campaign and the mission; a test
 * then makes nodes with EventNode, passes a task to RunRecorded and reads steps or PlayedFor. The
 * campaign, the mission and the map also sit in static managers, beyond the fixture's own members.
 * Each run clears the recordings of the one before, so they have to be read between runs.
 */
#pragma once

#include "tasks/RestoreFixture.h"

#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "entities/Node.h"
#include "entities/StoryLibrary.h"
#include "hub/Mission.h"
#include "platform/core/Time.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonEventDoor.h"
#include "tasks/exploration/TaskExploCheckEnd.h"
#include "ui/StoryDialog.h"

#include <memory>
#include <string>
#include <vector>

// Event nodes on the mission's task manager: a story library with the exploration tutorials, a
// campaign whose tutorials are still open, the shipped events, and the timeline's steps recorded
// by class in the order they were queued.
class DungeonEventTaskFixture : public RestoreTests::RestoreFixture {
protected:
    using StandInCalls = Cindral::Dungeon::Blackbox::StandInCalls;
    using DungeonEvent = Cindral::Dungeon::Exploration::DungeonEvent;
    using DungeonManager = Cindral::Dungeon::Exploration::DungeonManager;
    using TaskExploCheckEnd = Cindral::Dungeon::Exploration::Tasks::TaskExploCheckEnd;

    DungeonEventTaskFixture()
    {
        auto* library = scene->CreateGameObject("StoryLibrary")->AddComponent<Cindral::Dungeon::Entities::StoryLibrary>();
        library->tutoExploRoomObjective = gameContent.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoExploRoomObjective");
        library->tutoExploEndEventFight = gameContent.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoExploEndEventFight");
        library->tutorialEndEvent = Event("DungeonEvent_TutorialEnd");
        campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        Cindral::Saves::SaveManager::Set(campaign);
        auto& story = *campaign->dataStarhold->story;
        // Goes over the addresses of the two pointers and skips a tutorial the story does not
        // hold. Clearing isEnded makes both count as not yet seen.
        for (auto* state : {&story.tutoExploRoomObjective, &story.tutoExploEndEventFight}) {
            if (*state) (*state)->isEnded = false;
        }
        mission = gameContent.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
        DungeonManager::mission = mission;
    }
    ~DungeonEventTaskFixture() override
    {
        // The map and the loaded save are static and would otherwise reach into the next test.
        // This runs before the base fixture is torn down.
        DungeonManager::map.reset();
        Cindral::Saves::SaveManager::Unload();
    }

    std::shared_ptr<DungeonEvent> Event(const char* name)
    {
        auto event = gameContent.Named<DungeonEvent>(name);
        EXPECT_NE(event, nullptr) << name;
        return event;
    }
    std::shared_ptr<Cindral::Dungeon::Exploration::Objective> Objective() const
    {
        return mission && mission->primaryObjective ? mission->primaryObjective->GetObjective() : nullptr;
    }

    // A prepared event node of kind T on an object of that name, set up in room `room`.
    template <class T = Cindral::Dungeon::Exploration::NodeDungeonEventDefault>
    T* EventNode(const char* name, std::shared_ptr<DungeonEvent> event, glm::vec2 room = {0.0f, 0.0f},
                 std::shared_ptr<Cindral::Dungeon::Exploration::Objective> objective = nullptr)
    {
        auto* object = scene->CreateGameObject(name);
        // The Node has to be on the object before Prepare runs, because Prepare looks it up and
        // logs an error when it is missing. Setup follows with an empty glyph list.
        object->AddComponent<Cindral::Dungeon::Entities::Node>();
        auto* node = object->AddComponent<T>();
        node->Prepare();
        node->Setup(std::move(event), {}, room, std::move(objective));
        return node;
    }

    // Runs the task to its end, recording the steps it queued, then plays the timeline out
    // (steps outlive their task: the music waits its second) before the next run.
    bool RunRecorded(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 200)
    {
        steps.clear();
        played.clear();
        // Fills both vectors in the same call, so index i means the same step in steps and in
        // played. A completed time of -1 marks a step that is still running.
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            steps.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            played.push_back({step, Brasswick::Engine::Time::TimeSinceStartup(), -1.0});
        });
        // Shared with the routine, so the flag stays valid even if the frames run out and the
        // routine is still alive after this function returns.
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) Tick(recorder);
        // The timeline gets up to 600 further frames of its own, whether or not the task finished.
        // Steps left after that fail the test, but the return value still tells only whether the
        // task ended.
        for (int frame = 0; frame < 600 && !TimelineEmpty(); ++frame) Tick(recorder);
        EXPECT_TRUE(TimelineEmpty());
        return *done;
    }

    // Seconds from the first step of that class being queued to its completion; -1 when none
    // completed.
    double PlayedFor(const std::string& name) const
    {
        for (std::size_t i = 0; i < played.size(); ++i) {
            // Steps of that class that never completed are passed over. With one unfinished and a
            // second queued at 1.0 and completed at 2.5, the answer is 1.5.
            if (steps[i] == name && played[i].completed >= 0.0) return played[i].completed - played[i].queued;
        }
        return -1.0;
    }

    static bool TimelineEmpty()
    {
        // Looks through the sub-layers of every layer, as a single step left in one of them means
        // the timeline is still playing.
        for (const auto& layer : Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                if (!subLayer->GetSteps().empty()) return false;
            }
        }
        return true;
    }

    std::shared_ptr<Cindral::Saves::SaveState> campaign;
    std::shared_ptr<Cindral::Hub::Mission> mission;
    // Class names in queue order, for the last run only.
    std::vector<std::string> steps;

private:
    struct Played {
        // Kept so that Tick can go on asking the step whether it is completed.
        TimelineRecorder::Step step;
        double queued;
        double completed;
    };

    void Tick(TimelineRecorder& recorder)
    {
        recorder.Tick(*app);
        for (auto& entry : played) {
            // Checked after the frame has advanced, so times are only as fine as one frame. The
            // test for a negative value keeps the first completion time from being overwritten on
            // later frames.
            if (entry.completed < 0.0 && entry.step->IsCompleted()) entry.completed = Brasswick::Engine::Time::TimeSinceStartup();
        }
    }

    std::vector<Played> played;
};
