#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "entities/VexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelCrawlithDataBase.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenantDataBase.h"
#include "entities/VexilSpindrelScythid.h"
#include "entities/VexilSpindrelScythidDataBase.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::AudioCall;
using Brasswick::Sound::FmodEventInstance;

// One enemy kind with sounds of its own: how to spawn it, and its sound members in the order the
// kind makes them, each with the path it must play.
struct SoundKind {
    const char* what;
    std::function<Entities::NodeControllable*()> spawn;
    std::function<std::vector<FmodEventInstance*>(Entities::NodeControllable*)> sounds;
    std::vector<std::string> paths;
    // Whether the last sound is a presence loop, playing from the initialisation.
    bool presence = false;
};

class EnemyKindSoundTest : public SkillTaskBaseFixture {
protected:
    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The recorded calls of one kind on the paths, in order.
    std::vector<std::string> Calls(AudioCall::Kind kind, const std::vector<std::string>& paths)
    {
        std::vector<std::string> found;
        for (const AudioCall& call : Recorder().Calls()) {
            for (const std::string& path : paths) {
                if (call.kind == kind && call.path == path) found.push_back(path);
            }
        }
        return found;
    }
    template <class E, class D>
    std::function<Entities::NodeControllable*()> Spawner(const char* definition)
    {
        return [this, definition] {
            return units.Spawn<E>(*app, content.Named<D>(definition), definition, grid->GetNode(column++, 6), vexil);
        };
    }
    template <class NODE>
    static NODE* As(Entities::NodeControllable* unit)
    {
        return dynamic_cast<NODE*>(unit);
    }
    std::vector<SoundKind> Kinds()
    {
        using namespace Entities;
        return {
            {"cutting-beam construct", Spawner<VexilSpindrelScythid, VexilSpindrelScythidDataBase>("VexilSpindrelScythid_Default"),
             [](NodeControllable* unit) { return std::vector<FmodEventInstance*>{As<NodeVexilSpindrelScythid>(unit)->sfxMoveEvent.get()}; },
             {"event:/ANIMATIONS_PERSONNAGES/SCYTHID/M_Anim_SCYTHID_Pas"}},
            {"eight-legged construct", Spawner<VexilSpindrelCrawlith, VexilSpindrelCrawlithDataBase>("VexilSpindrelCrawlith_Default"),
             [](NodeControllable* unit) { return std::vector<FmodEventInstance*>{As<NodeVexilSpindrelCrawlith>(unit)->sfxMoveEvent.get()}; },
             {"event:/ANIMATIONS_PERSONNAGES/CRAWLITH/M_Anim_CRAWLITH_Pas"}},
            {"phantom construct", Spawner<VexilSpindrelRevenant, VexilSpindrelRevenantDataBase>("VexilSpindrelRevenant_Default"),
             [](NodeControllable* unit) {
                 auto* phantom = As<NodeVexilSpindrelRevenant>(unit);
                 return std::vector<FmodEventInstance*>{phantom->sfxMoveEvent.get(), phantom->sfxPresenceEvent.get()};
             },
             {"event:/ANIMATIONS_PERSONNAGES/SPINDREL_REVENANT/M_Anim_SPINDREL_REVENANT_Pas",
              "event:/ANIMATIONS_PERSONNAGES/SPINDREL_REVENANT/M_Anim_SPINDREL_REVENANT_Presence"},
             true},
            {"gun platform", Spawner<VexilRavager, VexilRavagerDataBase>("VexilRavager_Default"),
             [](NodeControllable* unit) { return std::vector<FmodEventInstance*>{As<NodeVexilRavager>(unit)->sfxMoveEvent.get()}; },
             {"event:/ANIMATIONS_PERSONNAGES/RAVAGER_et_RAVAGER_HEAVY/M_Anim_RAVAGER_et_RAVAGER_HEAVY_Pas"}},
            {"heavy gun platform", Spawner<VexilRavagerHeavy, VexilRavagerHeavyDataBase>("VexilRavagerHeavy_Default"),
             [](NodeControllable* unit) { return std::vector<FmodEventInstance*>{As<NodeVexilRavagerHeavy>(unit)->sfxMoveEvent.get()}; },
             {"event:/ANIMATIONS_PERSONNAGES/RAVAGER_et_RAVAGER_HEAVY/M_Anim_RAVAGER_et_RAVAGER_HEAVY_Pas"}},
            {"first lord", Spawner<VexilLordMorkhal, VexilLordMorkhalDataBase>("VexilLordMorkhal_Default"),
             [](NodeControllable* unit) { return std::vector<FmodEventInstance*>{As<NodeVexilLordMorkhal>(unit)->sfxMoveEvent.get()}; },
             {"event:/ANIMATIONS_PERSONNAGES/RAVAGER_et_RAVAGER_HEAVY/M_Anim_RAVAGER_et_RAVAGER_HEAVY_Pas"}},
        };
    }

    int column = 2;
};

// What is tested: the sounds of the constructs and gun platforms over a unit's life, from the
// shipped content, with the recording audio backend (frames of 1/30 s).
// Actions: spawn and initialise each kind as the mission does; run frames; destroy it.
// Expected: each sound made at preparation with its exact path, in the kind's order, attached to
// the unit; the move loops silent; the phantom's presence fades in over 1 s from its
// initialisation; the destruction stops every sound with a fade-out (never a cut), move loops
// that never played included, and nothing fails.
TEST_F(EnemyKindSoundTest, SoundsAreMadeAtPreparationAndFadeOutWhenTheUnitIsDestroyed)
{
    for (const SoundKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        Recorder().Clear();
        Entities::NodeControllable* unit = kind.spawn();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(Calls(AudioCall::Kind::Create, kind.paths), kind.paths) << "made in the kind's order";
        const std::vector<FmodEventInstance*> sounds = kind.sounds(unit);
        ASSERT_EQ(sounds.size(), kind.paths.size());
        for (std::size_t index = 0; index < sounds.size(); ++index) {
            ASSERT_NE(sounds[index], nullptr);
            EXPECT_TRUE(sounds[index]->IsValid());
            EXPECT_EQ(sounds[index]->GetEventPath(), kind.paths[index]);
            EXPECT_TRUE(sounds[index]->IsFollowing()) << "attached to the unit";
        }
        EXPECT_FALSE(sounds.front()->IsPlaying()) << "the move loop waits for a move";

        if (kind.presence) {
            FmodEventInstance* presence = sounds.back();
            EXPECT_TRUE(presence->IsPlaying());
            EXPECT_EQ(Calls(AudioCall::Kind::Start, {kind.paths.back()}).size(), 1u);
            int frames = 1;  // the spawn ticked once after the initialisation
            for (; frames < 60 && presence->Volume() < 1.0f; ++frames) app->Tick();
            EXPECT_NEAR(frames, 30, 1) << "a 1 s fade-in";
        }

        Recorder().Clear();
        Brasswick::Engine::GameObject::Destroy(unit->GetGameObject());
        for (int frame = 0; frame < 2; ++frame) app->Tick();
        std::vector<std::string> faded = Calls(AudioCall::Kind::StopFadeOut, kind.paths);
        std::sort(faded.begin(), faded.end());
        std::vector<std::string> all = kind.paths;
        std::sort(all.begin(), all.end());
        EXPECT_EQ(faded, all);
        EXPECT_TRUE(Calls(AudioCall::Kind::Stop, kind.paths).empty()) << "faded, not cut";
    }
}

} // namespace
} // namespace SkillTaskBaseTests
