/*
 * Gives widget tests a running interface with working pointer events, and records what the widgets
 * cause: bus events, one-shot sounds and logged problems. A test acts on a widget or scripts
 * input, runs frames and then reads these records. BusListener hears events only while it exists,
 * so it is created just before the action under test. Sounds and problems gather over the whole
 * test until cleared.
 */
#pragma once

// The mission interface's widgets, headless (see MissionUIFixture): paths under its
// "Widgets" object, the recorded one-shot sounds, and the bus events the widgets raise, in
// the order heard.

#include "ui/mission/MissionUIFixture.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/EventSystem.h"
#include "ui/input/InputEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace WidgetTests {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UIManager;

// What the bus carried, one text per event: "OnBtnCancel", "OnBtnSkillExecuteClicked 0x.. 1",
// "OnBtnRotateCameraClicked -90".
class BusListener {
public:
    std::vector<std::string> heard;
    // The arguments of the latest skill event. They are kept here and not in its text, and a later
    // event overwrites them.
    Cindral::Dungeon::Data::ISkill* skill = nullptr;
    bool flag = false;

    BusListener()
    {
        // The events are static and keep this object's address, so it must stay where it is until
        // the destructor takes the same five pairs off again.
        InputEvents::OnBtnCancel.Listen({this, &BusListener::Cancel});
        InputEvents::OnBtnValidate.Listen({this, &BusListener::Validate});
        InputEvents::OnBtnSkillExecuteClicked.Listen({this, &BusListener::Execute});
        InputEvents::OnBtnRotateCameraClicked.Listen({this, &BusListener::Rotate});
        InputEvents::OnBtnMenuClicked.Listen({this, &BusListener::Menu});
    }
    ~BusListener()
    {
        InputEvents::OnBtnCancel.Unlisten({this, &BusListener::Cancel});
        InputEvents::OnBtnValidate.Unlisten({this, &BusListener::Validate});
        InputEvents::OnBtnSkillExecuteClicked.Unlisten({this, &BusListener::Execute});
        InputEvents::OnBtnRotateCameraClicked.Unlisten({this, &BusListener::Rotate});
        InputEvents::OnBtnMenuClicked.Unlisten({this, &BusListener::Menu});
    }
    // A copy would not be registered under its own address, so it would hear nothing.
    BusListener(const BusListener&) = delete;
    BusListener& operator=(const BusListener&) = delete;

private:
    void Cancel() { heard.emplace_back("OnBtnCancel"); }
    void Validate() { heard.emplace_back("OnBtnValidate"); }
    void Execute(Cindral::Dungeon::Data::ISkill* value, bool preparable)
    {
        skill = value;
        flag = preparable;
        heard.emplace_back("OnBtnSkillExecuteClicked");
    }
    // The cast to int gives "-90", where std::to_string of the float would give "-90.000000".
    void Rotate(float degrees) { heard.emplace_back("OnBtnRotateCameraClicked " + std::to_string(static_cast<int>(degrees))); }
    void Menu() { heard.emplace_back("OnBtnMenuClicked"); }
};

class WidgetsTest : public MissionUITests::MissionUITest {
protected:
    // The mission scene brings the event system; here one beside the interface.
    WidgetsTest()
    {
        // The switch is static and a test may turn it on, so it is reset both before and after
        // each test.
        Cindral::Scene::FmodExtensions::disable = false;
        // Without a scene the constructor stops here, and no event system is made.
        if (!scene) return;
        auto* events = scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        events->SetInputSource(&app.UIInput());
    }
    ~WidgetsTest() override { Cindral::Scene::FmodExtensions::disable = false; }

    Engine::GameObject* Widget(std::string_view path)
    {
        return Object("Widgets/" + std::string(path));
    }
    template <class T>
    T* WidgetComponent(std::string_view path)
    {
        // A missing object or component fails the test without stopping it, and null is returned,
        // so callers must still check the result.
        Engine::GameObject* object = Widget(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    Engine::RecordingAudioBackend& Recorder()
    {
        // A cast to a reference throws std::bad_cast if the backend is not the recording one.
        return dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend());
    }
    // The one-shot sounds played since the recorder was last cleared, by path.
    std::vector<std::string> OneShots()
    {
        std::vector<std::string> paths;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShot) paths.push_back(call.path);
        }
        return paths;
    }

    // Warnings and errors logged while the test runs.
    std::vector<std::string> Problems() const { return problems; }
    void ClearProblems() { problems.clear(); }

    void SetUp() override
    {
        // SetUp runs after the constructors, so messages logged while the fixture is built are not
        // collected. The callback holds this, which is why TearDown removes it before the fixture
        // is destroyed.
        listener = Engine::Log::AddListener([this](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Warning || type == Engine::LogType::Error) problems.push_back(message);
        });
    }
    void TearDown() override { Engine::Log::RemoveListener(listener); }

private:
    std::vector<std::string> problems;
    Engine::Log::ListenerId listener{};
};

} // namespace WidgetTests
