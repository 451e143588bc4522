#pragma once

// A campaign in progress with the hub's widgets built from their shipped templates: the game's
// components registered, the six sector configurations in the library, the context system
// loaded, an event system for the gamepad focus, and the audio recorded.

#include "saves/StoryFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "support/AppTicks.h"
#include "support/GameContent.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/contexts/GameContextStarholdCampaign.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Hub {
class EntityData;
}

namespace SaveTests {

class HubWidgetsTest : public StoryTest {
protected:
    using GameContextSystem = Brasswick::GameSystems::Contexts::GameContextSystem;
    using AwakeGauge = Cindral::Dungeon::Exploration::DungeonAwakeGauge;

    HubWidgetsTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        cindral->sectorConfigs.clear();
        for (const char* name : {"Sector_Sethnar", "Sector_Morkhal", "Sector_Tirzhel", "Sector_Quthran", "Sector_Ashbarad",
                                 "Sector_Velkhor"}) {
            auto sector = content.Named<SectorConfig>(name);
            EXPECT_NE(sector, nullptr) << name;
            cindral->sectorConfigs.push_back(sector);
        }
        system = content.Named<GameContextSystem>("GameContextSystem");
        if (system) {
            system->SetupInstance();
            GameContextSystem::Load();
        }
        events = app->Scenes().GetActiveScene()->CreateGameObject("EventSystem")->AddComponent<Brasswick::Engine::EventSystem>();
        Cindral::Scene::FmodExtensions::disable = false;
        TickFrames(*app, 1);
    }
    ~HubWidgetsTest() override
    {
        Cindral::Scene::FmodExtensions::disable = false;
        if (system) {
            for (const auto& asset : system->availableContexts) {
                if (auto* context = dynamic_cast<Brasswick::GameSystems::Contexts::IGameContext*>(asset.get())) {
                    context->SetInstance(nullptr);
                }
            }
        }
        GameContextSystem::SetInstance(nullptr);
        Cindral::Dungeon::UI::ControllerManager::ResetForTests();
    }

    // A new widget from its shipped template, one frame on.
    template <class T>
    T* Make(std::string_view templatePath, Brasswick::Engine::GameObject* parent = nullptr)
    {
        Brasswick::Engine::GameObject* object = app->Scenes().Instantiate(templatePath, parent);
        EXPECT_NE(object, nullptr) << templatePath;
        TickFrames(*app, 1);
        T* widget = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(widget, nullptr) << templatePath;
        return widget;
    }

    void Frames(int count) { TickFrames(*app, count); }

    // The object at that path under the "Canvas" root of a test scene; a failure when absent.
    static Brasswick::Engine::GameObject* CanvasChild(Brasswick::Engine::Scene* scene, const std::string& path)
    {
        Brasswick::Engine::GameObject* root = nullptr;
        if (scene) {
            for (Brasswick::Engine::GameObject* object : scene->GetRootGameObjects()) {
                if (object->Name() == "Canvas") root = object;
            }
        }
        Brasswick::Engine::GameObject* found = root ? root->FindChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // A new record of the shipped definition of that name (a commander's or a troop's).
    std::shared_ptr<Cindral::Hub::EntityData> Record(const char* definition);
    // A past run whose mission ended at that alarm level.
    std::shared_ptr<Cindral::Hub::Deployment> Run(int alarmLevel);
    // A done record of the mission whose run ended at that alarm level.
    void DoneAt(std::string_view mission, int alarmLevel)
    {
        auto record = Done(mission);
        record->awakeGauge = std::make_shared<AwakeGauge>();
        record->awakeGauge->SetAwakeValue(alarmLevel * AwakeGauge::LEVEL_1);
    }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The one-shot sounds played since the last call.
    std::vector<std::string> TakeSounds()
    {
        std::vector<std::string> found;
        for (const Brasswick::Engine::AudioCall& call : Recorder().Calls()) {
            using Kind = Brasswick::Engine::AudioCall::Kind;
            if (call.kind == Kind::OneShot || call.kind == Kind::OneShotAttached) found.push_back(call.path);
        }
        Recorder().Clear();
        return found;
    }

    std::shared_ptr<GameContextSystem> system;
    Brasswick::Engine::EventSystem* events = nullptr;
};

} // namespace SaveTests

#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/UlmarothRobotDataBase.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"

inline std::shared_ptr<Cindral::Hub::EntityData> SaveTests::HubWidgetsTest::Record(const char* definition)
{
    namespace E = Cindral::Dungeon::Entities;
    std::shared_ptr<E::EntityControllableDataBase> found = content.Named<E::ForgewrightDataBase>(definition);
    if (!found) found = content.Named<E::DrudgeDataBase>(definition);
    if (!found) found = content.Named<E::UlmarothRobotDataBase>(definition);
    auto made = found ? Cindral::Hub::EntityData::Create(found) : nullptr;
    EXPECT_NE(made, nullptr) << definition;
    return made;
}

inline std::shared_ptr<Cindral::Hub::Deployment> SaveTests::HubWidgetsTest::Run(int alarmLevel)
{
    auto run = std::make_shared<Cindral::Hub::Deployment>();
    run->awakeGauge = std::make_shared<AwakeGauge>();
    run->awakeGauge->SetAwakeValue(alarmLevel * AwakeGauge::LEVEL_1);
    return run;
}
