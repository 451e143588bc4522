/*
 * Builds a running application with a task manager in a scene, and supplies tasks that record
 * their own switches. A test creates the fixture, gives its tasks a journal that it owns, ticks
 * frames and compares the joined notes with an expected text. Because a note carries the frame
 * number, that one text checks both the order of events and their timing.
 */
#pragma once

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITaskInitializable.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/ITaskRestricted.h"
#include "blackbox/ITaskSingleInstance.h"
#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/ITaskSubSingle.h"
#include "blackbox/ITaskUpdatable.h"
#include "blackbox/Task.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace BlackboxTests {

using Brasswick::Engine::Routine;
using Cindral::Dungeon::Blackbox::BlackboxManager;
namespace Tasks = Cindral::Dungeon::Blackbox::Tasks;
using SUBTASK_TYPE = Tasks::TaskConfig::SUBTASK_TYPE;

// What tasks and routines did, each note "what@frame".
struct Journal {
    std::vector<std::string> notes;
    void Note(const std::string& what)
    {
        // The frame is read when the note is made, so "a.execute" noted in frame 2 is stored as
        // "a.execute@2".
        notes.push_back(what + "@" + std::to_string(Brasswick::Engine::Time::FrameCount()));
    }
    std::string Joined() const
    {
        std::string text;
        for (const std::string& note : notes) {
            // The space goes in front of the second and later notes, so an empty journal gives ""
            // and no text ends in a blank.
            text += text.empty() ? note : " " + note;
        }
        return text;
    }
};

// The scenes the manager loads when it starts, written as empty scenes.
inline const std::vector<std::string>& StartScenes()
{
    static const std::vector<std::string> names{"Config", "ConfigUITablet", "BattleConfig", "DungeonUITablet"};
    return names;
}

inline void WriteScene(const std::filesystem::path& root, const std::string& name)
{
    // Succeeds when the folder exists already, so several scenes can be written under one root.
    std::filesystem::create_directories(root / "scenes");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // application opens it.
    std::ofstream(root / "scenes" / (name + ".json")) << R"({ "objects": [] })";
}

// A fresh application and task manager per test; the manager's object dies with the fixture,
// which clears every static of the task engine.
class ManagerFixture {
public:
    explicit ManagerFixture(bool withStartScenes = true)
    {
        // The frame count is shared by the whole process; without the reset the "@frame" notes
        // would depend on the tests run before.
        Brasswick::Engine::Time::Reset();
        if (withStartScenes) {
            for (const std::string& name : StartScenes()) {
                WriteScene(content.Path(), name);
            }
        }
        // Created after the scene files are written, so they are on disk before the manager
        // starts.
        app = std::make_unique<Brasswick::Engine::Application>(content.Path());
        scene = app->Scenes().CreateScene("Mission");
        object = scene->CreateGameObject("Blackbox");
        manager = object->AddComponent<BlackboxManager>();
    }
    ~ManagerFixture()
    {
        // Destroys the application while the content folder still exists. The raw pointers to
        // scene, object and manager must not be used after this.
        app.reset();
        Brasswick::Engine::Time::Reset();
    }

    void Tick(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            app->Tick();
        }
    }

    // Declared before the application, so it is also destroyed after it.
    TemporaryFolder content;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::GameObject* object = nullptr;
    BlackboxManager* manager = nullptr;
};

// A main task that notes its switches and runs a routine made by the test.
class NoteTask : public Tasks::Task, public virtual Tasks::ITaskActive {
public:
    // Keeps a pointer to the journal, which must therefore outlive the task.
    NoteTask(Journal& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    using Task::Execute;
    Routine Execute() override
    {
        journal->Note(name + ".execute");
        // Makes the body a coroutine that ends without a single yield, so the task takes no extra
        // frame of its own.
        co_return;
    }
    void Activate() override { journal->Note(name + ".activate"); }
    void Deactivate() override { journal->Note(name + ".deactivate"); }

protected:
    Journal* journal;
    std::string name;
};

// A main task whose routine stays on the stack: one plain yield per frame, forever.
class HoldTask : public NoteTask {
public:
    using NoteTask::NoteTask;
    using Task::Execute;
    Routine Execute() override
    {
        journal->Note(name + ".execute");
        // Never returns, so the routine ends only when its owner drops it.
        while (true) {
            co_yield nullptr;
        }
    }
};

template <SUBTASK_TYPE Kind>
class SubSingle : public NoteTask, public Tasks::ITaskSubSingle {
public:
    using NoteTask::NoteTask;
    SUBTASK_TYPE GetSubTaskType() const override { return Kind; }
};

template <SUBTASK_TYPE Kind>
class SubMultiple : public NoteTask, public Tasks::ITaskSubMultiple {
public:
    using NoteTask::NoteTask;
    SUBTASK_TYPE GetSubTaskType() const override { return Kind; }
};

template <SUBTASK_TYPE Kind>
class SubMultipleSingleInstance : public SubMultiple<Kind>, public Tasks::ITaskSingleInstance {
public:
    using SubMultiple<Kind>::SubMultiple;
};

class InstantTask : public NoteTask, public Tasks::ITaskInstant {
public:
    using NoteTask::NoteTask;
};

class RestrictedTask : public NoteTask, public Tasks::ITaskRestricted {
public:
    // The answer is fixed at construction; a test picks the refused or the permitted case here.
    RestrictedTask(Journal& journal, std::string name, bool allowed) : NoteTask(journal, std::move(name)), allowed(allowed) {}
    bool CanExecute() override { return allowed; }

private:
    bool allowed;
};

class InitializableUpdatableTask : public NoteTask, public Tasks::ITaskInitializable, public Tasks::ITaskUpdatable {
public:
    using NoteTask::NoteTask;
    Routine Initialize() override
    {
        journal->Note(name + ".initialize");
        // The yield splits the two notes, so a test can see a start that is still in progress.
        co_yield nullptr;
        journal->Note(name + ".initialized");
    }
    void Update() override { journal->Note(name + ".update"); }
};

} // namespace BlackboxTests
