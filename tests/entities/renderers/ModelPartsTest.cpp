#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"
#include "entities/renderers/NodeRendererAnimatorHologram.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "entities/renderers/NodeRendererSwapMaterials.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "entities/renderers/RendererFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "framework/Utils/TimeManager.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace RendererTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Material;
using Brasswick::Engine::ParticleSystem;
using namespace Cindral::Dungeon::Entities;
using Cindral::Dungeon::Effects::VFX;

using ModelPartsTest = RendererFixture;

TEST_F(ModelPartsTest, RevivableDeathEffectIsOneEffectAtTheNodeCentre)
{
    // A two-cell deathless unit is knocked out, revived, and knocked out again.
    // Actions: read Vfx twice; Dead; Revive; Dead.
    // Expected: one effect under the part, off, at the node's centre offset and size; played, stopped, played again.
    Spawn("Tests/Renderers/EffectLibrary");
    GameObject* unit = Spawn("Units/Renderers/DeathlessNerrow");
    auto* revivable = Part<NodeRendererVexilRevivable>(unit);

    VFX* effect = revivable->Vfx();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(revivable->Vfx(), effect) << "a second read makes no second effect";
    EXPECT_EQ(GameObject::FindObjectsOfType<VFX>(true).size(), 1u);
    GameObject* object = effect->GetGameObject();
    EXPECT_EQ(object->Parent(), revivable->GetGameObject());
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(0.5f, 0.0f, 0.5f));
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_FALSE(object->ActiveSelf());

    revivable->Dead();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(object->GetComponent<ParticleSystem>()->IsEmitting());
    revivable->Revive();
    Frames(1);
    EXPECT_FALSE(object->GetComponent<ParticleSystem>()->IsEmitting()) << "stopped, kept";
    ASSERT_EQ(revivable->Vfx(), effect) << "the effect stays for the next death";
    revivable->Dead();
    EXPECT_EQ(effect->PlayCount(), 2);
}

TEST_F(ModelPartsTest, AStoppedEffectStaysOrGoesByItsDelay)
{
    // The downed-state effect stopped with each kind of delay.
    // Actions: Play, then Stop(-1), Stop(0) or Stop(0.5), and frames over a second.
    // Expected: its particles no longer emitting; kept, gone at once, or gone after 0.5 s (the
    // delayed destruction goes through the time manager).
    struct Case {
        float delay;
        int framesAlive;  // frames it outlives the stop by; -1: kept
    };
    scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
    for (const Case c : {Case{-1.0f, -1}, Case{0.0f, 0}, Case{0.5f, 1}}) {
        SCOPED_TRACE(c.delay);
        VFX* effect = Cindral::Dungeon::Effects::VFXManager::Get<VFX>("Effects/VFX/vexilDeathReviveState");
        ASSERT_NE(effect, nullptr);
        Brasswick::Engine::ObjectRef<VFX> handle(effect);
        auto* particles = effect->GetGameObject()->GetComponent<ParticleSystem>();
        effect->Play();
        particles->Play();
        Frames(1);

        effect->Stop(c.delay);
        EXPECT_FALSE(particles->IsEmitting());
        for (int frame = 1; frame <= 4; ++frame) {
            Frames(1);
            const bool alive = c.framesAlive < 0 || frame <= c.framesAlive;
            EXPECT_EQ(handle.Get() != nullptr, alive) << "frame " << frame;
        }
        if (VFX* kept = handle.Get()) GameObject::Destroy(kept->GetGameObject());
        Frames(1);
    }
}

TEST_F(ModelPartsTest, SwapGivesEachRendererItsOwnInstanceAndFreesOnlyThose)
{
    // Two alarm consoles share their authored looks; one swaps, swaps again and loses its swapper.
    // Actions: Swap(2), Swap(-1); Swap(1); Swap(0); destroy its swapper, and a third's that never swapped.
    // Expected: out-of-range swaps change nothing; each renderer its own copy; only copies are freed.
    GameObject* first = Spawn("Units/Renderers/AlarmConsole");
    GameObject* second = Spawn("Units/Renderers/AlarmConsole");
    auto* swapper = Part<NodeRendererSwapMaterials>(first);
    const auto calm = Shared("Units/ConsoleCalm");
    const auto alert = Shared("Units/ConsoleAlert");

    for (const int index : {2, -1}) {
        swapper->Swap(index);
        EXPECT_EQ(Slot(first, "Model/Screen"), calm) << index;
        EXPECT_EQ(Slot(first, "Model/Lamp"), calm) << index;
    }

    swapper->Swap(1);
    std::weak_ptr<Material> replaced;
    {
        const auto screen = Slot(first, "Model/Screen");
        const auto lamp = Slot(first, "Model/Lamp");
        EXPECT_NE(screen, alert) << "not the shared asset";
        EXPECT_NE(screen, lamp);
        EXPECT_EQ(screen->GetColor("_Color"), alert->GetColor("_Color"));
        EXPECT_EQ(Slot(first, "Model/Stand"), calm) << "only the listed renderers swap";
        replaced = screen;
    }
    Part<NodeRendererSwapMaterials>(second)->Swap(1);
    const auto otherScreen = Slot(second, "Model/Screen");

    swapper->Swap(0);
    std::weak_ptr<Material> calmScreen = Slot(first, "Model/Screen");
    std::weak_ptr<Material> calmLamp = Slot(first, "Model/Lamp");
    EXPECT_TRUE(replaced.expired()) << "a swap frees the copy it replaces";
    EXPECT_NE(calmScreen.lock(), calm);

    const auto authoredAlert = alert->GetColor("_Color");
    GameObject::Destroy(swapper);
    Frames(1);
    EXPECT_TRUE(first->FindChild("Model/Screen")->GetComponent<Brasswick::Engine::Renderer>()->SharedMaterials().empty());
    EXPECT_TRUE(first->FindChild("Model/Lamp")->GetComponent<Brasswick::Engine::Renderer>()->SharedMaterials().empty());
    EXPECT_TRUE(calmScreen.expired());
    EXPECT_TRUE(calmLamp.expired());
    EXPECT_EQ(Slot(first, "Model/Stand"), calm) << "a renderer it never swapped keeps its material";
    EXPECT_EQ(Shared("Units/ConsoleCalm"), calm);
    EXPECT_EQ(alert->GetColor("_Color"), authoredAlert);
    EXPECT_EQ(Slot(second, "Model/Screen"), otherScreen) << "the other console keeps its look";

    GameObject* unswapped = Spawn("Units/Renderers/AlarmConsole");
    GameObject::Destroy(Part<NodeRendererSwapMaterials>(unswapped));
    Frames(1);
    EXPECT_EQ(Slot(unswapped, "Model/Screen"), calm) << "nothing swapped, nothing freed: the authored asset stays";
}

TEST_F(ModelPartsTest, SectBossReactorRevivesAndLoadsIntoItsLitState)
{
    // The sect boss's reactor through a knock-out and revival, and on a restored boss.
    // Actions: Dead; Revive and frames through the revival; Load on a second boss.
    // Expected: Dead shows nothing, Revive plays "Reanimate" into "State2", Load goes to "State2" at once.
    GameObject* revived = Spawn("Units/Renderers/KyrathiReactor");
    GameObject* restored = Spawn("Units/Renderers/KyrathiReactor");
    auto* reactor = Part<NodeRendererKyrathiBossRevivable>(revived);
    Brasswick::Engine::Animator* animator = reactor->reactorAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetGameObject(), revived->FindChild("Model/Chest/Reactor"));
    EXPECT_EQ(animator->CurrentStateName(), "State1");

    reactor->Dead();
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "State1");
    reactor->Revive();
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Reanimate");
    Frames(6);
    EXPECT_EQ(animator->CurrentStateName(), "State2");

    Part<NodeRendererKyrathiBossRevivable>(restored)->Load();
    EXPECT_EQ(restored->FindChild("Model/Chest/Reactor")->GetComponent<Brasswick::Engine::Animator>()->CurrentStateName(),
              "State2");
}

TEST_F(ModelPartsTest, SarcophagusGlowsUntilItOpens)
{
    // A sarcophagus is made and opened, with and without a callback.
    // Actions: spawn; Open; frames over 3.5 s.
    // Expected: idle on, open off, glow 5; the sound, the lid linearly to -2.5, the callback at the end, glow 0 in 0.5 s.
    struct Case {
        const char* name;
        bool withCallback;
    };
    for (const Case c : {Case{"with a callback", true}, Case{"without one", false}}) {
        SCOPED_TRACE(c.name);
        auto* recorder = new Brasswick::Engine::RecordingAudioBackend();
        app->Audio().SetBackend(std::unique_ptr<Brasswick::Engine::IAudioBackend>(recorder));
        GameObject* unit = Spawn("Units/Renderers/Sarcophagus");
        auto* model = Part<NodeRenderer3DModelSarcophagus>(unit);
        auto* idle = unit->FindChild("Model/Idle");
        auto* open = unit->FindChild("Model/Open");
        const auto glow = Slot(unit, "Model/Coffin");
        EXPECT_TRUE(idle->ActiveSelf());
        EXPECT_FALSE(open->ActiveSelf());
        EXPECT_EQ(glow->GetFloat("_EmissionIntensity"), 5.0f);
        EXPECT_EQ(Shared("Units/SarcophagusGlow")->GetFloat("_EmissionIntensity"), 0.0f);
        EXPECT_EQ(Slot(unit, "Model/Lid")->GetFloat("_EmissionIntensity"), 0.0f) << "only the first mesh glows";

        int called = 0;
        if (c.withCallback) {
            model->Open([&] { ++called; });
        } else {
            model->Open();
        }
        std::vector<Brasswick::Engine::AudioCall> sounds;
        for (const auto& call : recorder->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) sounds.push_back(call);
        }
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].path, "event:/SFX/Object/M_SFX_Object_SarcophageOpen");
        EXPECT_EQ(sounds[0].attachedObject, "Model");
        EXPECT_FALSE(idle->GetComponent<ParticleSystem>()->IsEmitting());
        EXPECT_TRUE(open->ActiveSelf());
        EXPECT_TRUE(open->GetComponent<VFX>()->IsPlaying());
        EXPECT_EQ(glow->GetInt("_Interactive"), 0);

        Brasswick::Engine::Transform& lid = unit->FindChild("Model/Lid")->GetTransform();
        Frames(2);
        EXPECT_EQ(glow->GetFloat("_EmissionIntensity"), 0.0f);
        Frames(5);
        EXPECT_FLOAT_EQ(lid.LocalPosition().y, (0.6f - 2.5f) / 2.0f) << "linear: half way at 1.75 s";
        EXPECT_EQ(called, 0);
        Frames(7);
        EXPECT_EQ(lid.LocalPosition().y, -2.5f);
        EXPECT_EQ(called, c.withCallback ? 1 : 0);
        GameObject::Destroy(unit);
        Frames(1);
    }
}

TEST_F(ModelPartsTest, HologramGivesItsController)
{
    // A model's hologram preview asks which controller to play.
    // Actions: spawn the preview template; read GetRuntimeAnimator; a hologram part with none set.
    // Expected: the authored controller (the shared, cached one); null when none is set.
    GameObject* preview = Spawn("Units/Renderers/HologramPreview");
    auto controller = Part<NodeRendererAnimatorHologram>(preview)->GetRuntimeAnimator();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller, app->Animation().LoadController("Units/HologramPreview"));
    EXPECT_FALSE(controller->States().empty());
    EXPECT_EQ(scene->CreateGameObject("Bare")->AddComponent<NodeRendererAnimatorHologram>()->GetRuntimeAnimator(), nullptr);
}

} // namespace
} // namespace RendererTests
