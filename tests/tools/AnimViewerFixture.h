#pragma once

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/Node.h"
#include "framework/Animation/StateMachineRandom.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "tools/AnimViewer.h"
#include "tools/AnimViewerEntity.h"
#include "tools/AnimViewerEvent.h"
#include "tools/AnimViewerEventSimple.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace AnimViewerTests {

namespace Engine = Brasswick::Engine;
using Cindral::Tools::AnimViewer;
using Cindral::Tools::AnimViewerEntity;
using Cindral::Tools::AnimViewerEvent;
using StateMachineRandom = Brasswick::Animation::StateMachineRandom;

// A headless application over the test content with the game's components, frames of 1/30 s,
// a scene of its own to build viewers and models in. The viewer's statics start and end clean.
class AnimViewerFixture : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 30;

    AnimViewerFixture()
    {
        StateMachineRandom::isRandom = true;
        StateMachineRandom::forceIndex = 0;
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        scene = app.Scenes().CreateScene("AnimViewerBench");
        app.Scenes().SetActiveScene(scene);
    }
    ~AnimViewerFixture() override
    {
        StateMachineRandom::isRandom = true;
        StateMachineRandom::forceIndex = 0;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    // Frames until the condition holds (checked after each), at most `limit`; -1 when it never does.
    template <class Condition>
    int FramesUntil(Condition condition, int limit = 3000)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            app.Tick();
            if (condition()) return frame;
        }
        return -1;
    }
    void TapKey(Engine::KeyCode key) { app.Input().Script().TapKey(Engine::Time::FrameCount() + 1, key); }

    // A switched-off root; what is built under it wakes when it is switched on.
    Engine::GameObject* Root(const std::string& name)
    {
        Engine::GameObject* root = scene->CreateGameObject(name);
        root->SetActive(false);
        return root;
    }
    // A model of the viewer's test unit under `parent`, with its entity bound to the model's node
    // and animator.
    AnimViewerEntity* Model(Engine::GameObject* parent, const std::string& name,
                            const std::string& unit = "Units/Tools/AnimViewerUnit")
    {
        Engine::GameObject* holder = parent->CreateChild(name);
        std::string error;
        Engine::GameObject* made = app.Scenes().Instantiate(unit, holder, &error);
        EXPECT_NE(made, nullptr) << error;
        auto* entity = holder->AddComponent<AnimViewerEntity>();
        entity->entityName = name;
        if (made) {
            made->SetName("Unit");
            entity->node = made->GetComponent<Cindral::Dungeon::Entities::Node>();
            entity->animator = made->FindChild("Model")->GetComponent<Engine::Animator>();
        }
        return entity;
    }
    Engine::Label* Caption(Engine::GameObject* parent, const std::string& name)
    {
        return parent->CreateChild(name)->AddComponent<Engine::Label>();
    }
    // A viewer with its captions, marker and both stand-ins; the models are added by the test.
    AnimViewer* Viewer(Engine::GameObject* root)
    {
        auto* viewer = root->AddComponent<AnimViewer>();
        Engine::GameObject* container = root->CreateChild("Captions");
        viewer->UIContainer = container;
        viewer->entityNameUI = Caption(container, "EntityName");
        viewer->animationNameUI = Caption(root, "AnimationName");
        viewer->marker = root->CreateChild("Marker");
        viewer->placeHolderMelee = Model(root, "Melee", "Units/Tools/AnimViewerCaster");
        viewer->placeHolderRange = Model(root, "Range", "Units/Tools/AnimViewerCaster");
        for (AnimViewerEntity* caster : {viewer->placeHolderMelee.Get(), viewer->placeHolderRange.Get()}) {
            caster->skipBase = true;
            caster->blink = false;
        }
        using Cindral::Tools::AnimViewerEventSimple;
        viewer->placeHolderMelee->specialEvents = {std::make_shared<AnimViewerEventSimple>("Attack Melee", "Attack_Melee"),
                                                   std::make_shared<AnimViewerEventSimple>("Hurt Melee", "Hurt_Melee")};
        viewer->placeHolderRange->specialEvents = {std::make_shared<AnimViewerEventSimple>("Attack Range", "Attack_Range")};
        return viewer;
    }
    static bool Shown(const AnimViewerEntity* entity) { return entity->GetGameObject()->ActiveSelf(); }
    static std::string Text(const Engine::ObjectRef<Engine::Label>& label) { return label ? label->Text() : "(none)"; }

    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
};

} // namespace AnimViewerTests
