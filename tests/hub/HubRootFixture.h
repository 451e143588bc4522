#pragma once

// The hub's two scenes over a campaign in progress: the interface root ("StarholdUITablet") and
// the ship with its manager and sectors ("StarholdGlobal"), loaded as the hub state has them,
// with the configuration scenes held by empty scenes. Probe screens, sectors and initialisable
// widgets note what they are asked, in order, where a test needs the order.

#include "saves/CampaignFixture.h"
#include "support/AppTicks.h"

#include "entities/ForgewrightDataBase.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "framework/Triggers/IInitializable.h"
#include "hub/CustomizationForgewright.h"
#include "hub/IStarholdSector.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSector.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCamera.h"
#include "hub/UIStarholdNavButton.h"
#include "hub/UIStarholdErrorMessage.h"
#include "hub/UIStarholdScreen.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HubRootTests {

namespace Engine = Brasswick::Engine;
namespace Hub = Cindral::Hub;

// Notes of the probes, in the order made.
inline std::vector<std::string>& Notes()
{
    static std::vector<std::string> notes;
    return notes;
}

inline std::string ActiveWord(const Engine::GameObject* object)
{
    return object && object->ActiveInHierarchy() ? "active" : "inactive";
}

// A hub screen that notes every call with its object's name (Init also with whether its object
// is showing), paired with the sector given.
class ProbeScreen : public Hub::UIStarholdScreen {
public:
    Hub::IStarholdSector* sector = nullptr;

    void Init() override { Note("init " + Name() + " " + ActiveWord(GetGameObject())); }
    void BeforeOpen() override { Note("before " + Name()); }
    void Select() override { Note("select " + Name()); }
    void Leave() override { Note("leave " + Name()); }
    Hub::IStarholdSector* GetSector() override { return sector; }

private:
    std::string Name() const { return GetGameObject()->Name(); }
    static void Note(std::string what) { Notes().push_back(std::move(what)); }
};

// An initialisable widget noting its name.
class ProbeInitializable : public Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    void Initialize() override { Notes().push_back("initialize " + GetGameObject()->Name()); }
};

// A sector whose set-up takes two frames, noting its start and end with whether the hub is
// locked and how many sectors are showing at that moment.
class ProbeSector : public Hub::StarholdSector {
public:
    Hub::IStarholdWindow* GetWindow() override { return nullptr; }
    Engine::Routine Init() override
    {
        Notes().push_back("sector begin " + State());
        co_yield nullptr;
        Notes().push_back("sector end " + State());
    }

private:
    std::string State() const
    {
        int showing = 0;
        for (auto* each : GetGameObject()->Parent()->GetComponentsInChildren<Hub::IStarholdSector>(false)) {
            if (each->IsEnable()) ++showing;
        }
        return std::string(Hub::UIStarhold::IsLocked() ? "locked" : "unlocked") + " showing " + std::to_string(showing);
    }
};

class HubRootTest : public SaveTests::CampaignTest {
protected:
    HubRootTest()
    {
        Notes().clear();
        Engine::ShaderGlobals::Reset();
        Cindral::Dungeon::UI::ControllerManager::ResetForTests();
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        // The configuration's scenes are already there, so the hub start loads nothing more.
        app->Scenes().CreateScene("ConfigUITablet");
        // The shop's preview commander and every commander's model, as the game's configuration
        // gives the unit library.
        cindral->forgewrightDefaultData = content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren");
        cindral->customizationForgewright = content.Named<Hub::CustomizationForgewright>("CustomizationForgewright_Default");
    }
    ~HubRootTest() override
    {
        app->Shutdown();
        Hub::UIStarhold::isLocked = false;
        Hub::UIStarhold::OnChangeScene.Clear();
        Hub::UIStarholdNavButton::OnStarholdNavButtonPressed.Clear();
        Cindral::Dungeon::UI::ControllerManager::ClearControllerTypeChangeEvent();
        Engine::ShaderGlobals::Reset();
        Notes().clear();
    }

    Engine::Scene* Load(const std::string& name)
    {
        std::string error;
        Engine::Scene* scene = app->Scenes().LoadScene(name, Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        return scene;
    }
    // The interface scene, and its first frame run.
    Hub::UIStarhold* LoadRoot()
    {
        Load("StarholdUITablet");
        app->Tick();
        return Hub::UIStarhold::instance.Get();
    }
    Engine::GameObject* RootObject() const
    {
        Hub::UIStarhold* root = Hub::UIStarhold::instance.Get();
        return root ? root->GetGameObject() : nullptr;
    }
    // A probe screen as the root's last direct child, shown or hidden.
    ProbeScreen* AddScreen(const std::string& name, bool active, Hub::IStarholdSector* sector = nullptr)
    {
        Engine::GameObject* object = RootObject()->CreateChild(name);
        auto* screen = object->AddComponent<ProbeScreen>();
        screen->sector = sector;
        object->SetActive(active);
        return screen;
    }
    Engine::GameObject* Ship(const std::string& path) const
    {
        Hub::StarholdManager* manager = Hub::StarholdManager::instance.Get();
        return manager ? manager->GetGameObject()->FindChild(path) : nullptr;
    }
    Hub::UIStarholdCamera* Camera() const { return Hub::UIStarhold::uiCamera.Get(); }

    // The shipped context system, set up and loaded, as the hub's windows need it.
    void LoadContextSystem()
    {
        using Brasswick::GameSystems::Contexts::GameContextSystem;
        system = content.Named<GameContextSystem>("GameContextSystem");
        if (system) {
            system->SetupInstance();
            GameContextSystem::Load();
        }
    }
    // Every context of that system let go, then the system.
    void ReleaseContextSystem()
    {
        using Brasswick::GameSystems::Contexts::GameContextSystem;
        if (system) {
            for (const auto& asset : system->availableContexts) {
                if (auto* context = dynamic_cast<Brasswick::GameSystems::Contexts::IGameContext*>(asset.get())) {
                    context->SetInstance(nullptr);
                }
            }
        }
        GameContextSystem::SetInstance(nullptr);
    }
    std::shared_ptr<Brasswick::GameSystems::Contexts::GameContextSystem> system;

    Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The objects the one-shots of that path followed, in order.
    std::vector<std::string> SoundsOn(const std::string& path)
    {
        std::vector<std::string> objects;
        for (const auto& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShotAttached && call.path == path) {
                objects.push_back(call.attachedObject);
            }
        }
        return objects;
    }
    // The paths of the one-shots played since the last call, in order.
    std::vector<std::string> OneShotsSinceLast()
    {
        std::vector<std::string> paths;
        for (const auto& call : Recorder().Calls()) {
            using Kind = Engine::AudioCall::Kind;
            if (call.kind == Kind::OneShot || call.kind == Kind::OneShotAttached) paths.push_back(call.path);
        }
        Recorder().Clear();
        return paths;
    }
    // The customisation window's error line while it shows, else empty.
    static std::string ErrorLineShown(const Hub::UIStarholdWindowCustomization* window)
    {
        Hub::UIStarholdErrorMessage* line = window ? window->ErrorLine() : nullptr;
        return line && line->IsShown() ? line->Text()->Text() : std::string();
    }
    std::vector<std::string> Started()
    {
        std::vector<std::string> paths;
        for (const auto& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::Start) paths.push_back(call.path);
        }
        return paths;
    }
};

} // namespace HubRootTests
