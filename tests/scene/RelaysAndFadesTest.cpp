// The swarm's trigger relay, the one-shot material fade and the colour pair's defaults.

#include "framework/sound/SoundTestSupport.h"
#include "support/GameContent.h"

#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scene/AnimateMaterialProperty.h"
#include "scene/AnimationTrigger.h"
#include "scene/ColorPair.h"

#include <memory>
#include <string>
#include <vector>

namespace SoundTests {
namespace {

using Cindral::Scene::AnimateMaterialProperty;
using Cindral::Scene::AnimationTrigger;

class RelaysAndFadesTest : public SoundFixture {
protected:
    RelaysAndFadesTest() { EXPECT_TRUE(GameContent::RegisterComponents(app.Components())); }

    // A swarm of `members` members, each with its animator on the hook test controller.
    AnimationTrigger* Swarm(int members)
    {
        Engine::GameObject* swarm = scene->CreateGameObject("Swarm");
        auto* renderer = swarm->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        for (int i = 0; i < members; ++i) {
            Engine::GameObject* member = swarm->CreateChild("Member" + std::to_string(i));
            member->AddComponent<Cindral::Dungeon::Entities::NodeRenderer3DModelMites>();
            auto* animator = member->AddComponent<Engine::Animator>();
            EXPECT_TRUE(animator->SetController("Tests/SceneHooks"));
            animators.push_back(animator);
        }
        renderer->RefreshData(false);
        auto* relay = swarm->AddComponent<AnimationTrigger>();
        Frames(1);
        return relay;
    }

    GameContent content;
    std::vector<Engine::Animator*> animators;
};

// What is tested: every relay operation, on every member of a three-member swarm.
// Actions: each of the 13 operations called by name as the swarm's clip events call them,
//   one frame after each.
// Expected: the members' animators all took that trigger (and no other); a swarm without
//   members ignores a trigger.
TEST_F(RelaysAndFadesTest, EachRelaySetsItsTriggerOnEveryMember)
{
    AnimationTrigger* relay = Swarm(3);
    ASSERT_EQ(animators.size(), 3u);
    for (std::string_view trigger : AnimationTrigger::TRIGGERS) {
        for (Engine::Animator* animator : animators) ASSERT_TRUE(animator->Play("Start"));
        relay->OnAnimationEvent(trigger, "");
        Frames(1);
        for (std::size_t i = 0; i < animators.size(); ++i) {
            EXPECT_EQ(animators[i]->CurrentStateName(), "Got_" + std::string(trigger)) << "member " << i;
        }
    }
    // The operations themselves name the same triggers.
    for (Engine::Animator* animator : animators) ASSERT_TRUE(animator->Play("Start"));
    relay->Hurt_Range_Death();
    Frames(1);
    EXPECT_EQ(animators[2]->CurrentStateName(), "Got_Hurt_Range_Death");

    animators.clear();
    AnimationTrigger* empty = Swarm(0);
    empty->Walk();
    Frames(1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

// What is tested: a material fade over three renderers.
// Actions: a fade of "_Fade" to 1 over 0.5 s enabled on an object whose three renderers
//   share one material at 0.
// Expected: each renderer's own instance at 1 after 0.5 s, halfway (linear) at 0.25 s; the
//   shared material still at 0; an unset source does nothing.
TEST_F(RelaysAndFadesTest, AMaterialFadeTweensEachRenderersOwnInstance)
{
    auto shared = std::make_shared<Engine::Material>("Standard");
    shared->SetFloat("_Fade", 0.0f);
    Engine::GameObject* target = scene->CreateGameObject("Target");
    std::vector<Engine::MeshRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* part = target->CreateChild("Part" + std::to_string(i));
        auto* renderer = part->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        renderers.push_back(renderer);
    }
    renderers[2]->GetGameObject()->SetActive(false);  // inactive ones fade too

    Engine::GameObject* fader = scene->CreateGameObject("Fader");
    fader->SetActive(false);
    auto* fade = fader->AddComponent<AnimateMaterialProperty>();
    fade->source = "Target";
    fade->materialProperty = "_Fade";
    fade->toValue = 1.0f;
    fade->duration = 0.5f;
    fader->SetActive(true);
    Seconds(0.25f);
    for (Engine::MeshRenderer* renderer : renderers) {
        EXPECT_NEAR(renderer->GetMaterial()->GetFloat("_Fade"), 0.5f, 0.07f);
    }
    Seconds(0.3f);
    for (Engine::MeshRenderer* renderer : renderers) {
        EXPECT_NE(renderer->GetMaterial(), shared);
        EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat("_Fade"), 1.0f);
    }
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fade"), 0.0f) << "the shared material is kept";

    Engine::GameObject* idle = scene->CreateGameObject("Idle");
    idle->AddComponent<AnimateMaterialProperty>();
    Frames(1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// What is tested: the colour pair's defaults and its two-colour form.
// Expected: white and black by default; the given colours otherwise.
TEST_F(RelaysAndFadesTest, AColourPairIsWhiteOnBlackUnlessGiven)
{
    const Cindral::Scene::ColorPair plain;
    EXPECT_EQ(plain.mainColor, (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(plain.secondaryColor, (Engine::Color{0, 0, 0, 1}));
    const Cindral::Scene::ColorPair given({0.2f, 0.4f, 0.6f, 1}, {0.1f, 0.1f, 0.1f, 0.5f});
    EXPECT_EQ(given.mainColor, (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(given.secondaryColor, (Engine::Color{0.1f, 0.1f, 0.1f, 0.5f}));
}

} // namespace
} // namespace SoundTests
