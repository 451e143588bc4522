#pragma once

// The hub's small widgets in the "TestHubWidgets" scene, over a campaign in progress: the
// shipped UI library (read from the configuration scene's file), a time manager for delayed
// calls, and the pointer driven through the event system's script.

#include "HubWidgetsFixture.h"
#include "ShippedConfigFields.h"

#include "framework/Utils/TimeManager.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightXP.h"
#include "hub/MissionLibrary.h"
#include "hub/SkillTree.h"
#include "hub/UILibrary.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedUIInput.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace SaveTests {

class HubSmallWidgetsScene : public HubWidgetsTest {
protected:
    HubSmallWidgetsScene()
    {
        Brasswick::Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        library = config->CreateGameObject("UILibrary")->AddComponent<Cindral::Hub::UILibrary>();
        const nlohmann::json& json = HubTests::ShippedConfigScene();
        const nlohmann::json* fields = HubTests::FindComponentFields(json, "UILibrary");
        EXPECT_NE(fields, nullptr) << "no UILibrary in the configuration scene";
        if (fields) library->LoadFields(Brasswick::Engine::FieldReader(*fields, "Config.json, UILibrary"));
        // The reward icons the shipped mission library names.
        if (const nlohmann::json* shipped = HubTests::FindComponentFields(json, "MissionLibrary")) {
            missions->rewardIconData = shipped->value("rewardIconData", missions->rewardIconData);
        }
        // The shipped price table, as the configuration scene names it.
        cindral->forgewrightXpConfig = content.Named<Cindral::Hub::ForgewrightXP>("ForgewrightXP_Default");
        std::string error;
        scene = app->Scenes().LoadScene("TestHubWidgets", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        Frames(2);
        root = Root("HubWidgets");
        EXPECT_NE(root, nullptr);
        if (!root) throw std::runtime_error("the widgets' test scene did not load");
    }
    ~HubSmallWidgetsScene() override { Brasswick::Utils::TimeManager::Clean(); }

    Brasswick::Engine::GameObject* Root(const std::string& name) const
    {
        if (!scene) return nullptr;
        for (Brasswick::Engine::GameObject* object : scene->GetRootGameObjects()) {
            if (object->Name() == name) return object;
        }
        return nullptr;
    }
    Brasswick::Engine::GameObject* Object(const std::string& path) const
    {
        Brasswick::Engine::GameObject* found = root ? root->FindChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    template <class T>
    T* At(const std::string& path) const
    {
        Brasswick::Engine::GameObject* object = Object(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // A commander record of that shipped definition, its skill tree bound.
    std::shared_ptr<Cindral::Hub::ForgewrightData> Commander(const char* definition = "Forgewright_Aldren")
    {
        if (!cindral->skillTreeConfig) cindral->skillTreeConfig = content.Named<Cindral::Hub::SkillTree>("SkillTree_Default");
        auto made = std::dynamic_pointer_cast<Cindral::Hub::ForgewrightData>(Record(definition));
        if (made) EXPECT_TRUE(made->BindSkillTree());
        return made;
    }

    // The pointer moved over the centre of the object, one frame on.
    void PointAt(const std::string& path)
    {
        auto* rect = At<Brasswick::Engine::RectTransform>(path);
        if (rect) PointAt(rect->ScreenRect().Center());
    }
    void PointAt(glm::vec2 position)
    {
        events->Scripted().MovePointer(position);
        Frames(1);
    }

    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::GameObject* root = nullptr;
    Cindral::Hub::UILibrary* library = nullptr;
};

} // namespace SaveTests
