#pragma once

#include "entities/EntityContent.h"
#include "framework/FrameworkTypes.h"
#include "tools/ToolsContent.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "vfx/VFXContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RendererTests {

// Every frame lasts a quarter second (the headless step times 7.5), exact in binary, so a
// tween's values fall on known frames.
constexpr float kFrame = 0.25f;
constexpr float kQuarterSecondScale = 7.5f;

// An application over the shipped content with the entity, framework and effect components,
// and a live scene the unit models are made in.
class RendererFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(Cindral::Dungeon::Entities::EntityContent::RegisterComponents(app->Components()));
        ASSERT_TRUE(Brasswick::FrameworkTypes::RegisterComponents(app->Components()));
        ASSERT_TRUE(Cindral::Dungeon::Effects::VFXContent::RegisterComponents(app->Components()));
        ASSERT_TRUE(Cindral::Tools::ToolsContent::RegisterComponents(app->Components()));
        scene = app->Scenes().CreateScene("Renderers");
        app->Scenes().SetActiveScene(scene);
        Brasswick::Engine::Time::SetTimeScale(kQuarterSecondScale);
    }

    void TearDown() override
    {
        // The shipped model content loads clean: no missing material, particle or controller.
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
        Brasswick::Engine::Time::SetTimeScale(1.0f);
        app.reset();
    }

public:
    // A model from its template, after the frame in which its renderer initialises its parts.
    Brasswick::Engine::GameObject* Spawn(const std::string& templatePath)
    {
        Brasswick::Engine::GameObject* unit = app->Scenes().Instantiate(templatePath);
        EXPECT_NE(unit, nullptr) << templatePath;
        app->Tick();
        return unit;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app->Tick();
    }

    template <class T>
    static T* Part(const Brasswick::Engine::GameObject* unit)
    {
        T* part = unit ? unit->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_NE(part, nullptr);
        return part;
    }

    // The material the renderer at the path draws in the slot: its own instance once an
    // effect has asked for it.
    static std::shared_ptr<Brasswick::Engine::Material> Slot(const Brasswick::Engine::GameObject* unit,
                                                             const std::string& path, std::size_t slot = 0)
    {
        Brasswick::Engine::GameObject* object = unit->FindChild(path);
        auto* renderer = object ? object->GetComponent<Brasswick::Engine::Renderer>() : nullptr;
        if (!renderer || slot >= renderer->SharedMaterials().size()) {
            ADD_FAILURE() << "no slot " << slot << " on " << path;
            return Brasswick::Engine::Material::Create("missing");
        }
        return renderer->SharedMaterials()[slot];
    }

    // The shared asset of a content material.
    std::shared_ptr<Brasswick::Engine::Material> Shared(const std::string& name)
    {
        return app->Render().Content().LoadMaterial(name);
    }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
};

} // namespace RendererTests
