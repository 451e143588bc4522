// The sounds scene objects and commander assets play: the scene "TestSceneSounds" holds
// RoomAppears (a one-shot at once), VexilsAppear (a one-shot after 0.5 s) and Mechanism (a
// projectile loop fading in over 0.5 s and out over 1 s, closing with the room mechanism's
// sound); the asset "SfxForgewrightEffort" holds two common, one first-sect and two
// second-sect effort voices.

#include "framework/sound/SoundTestSupport.h"
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"

#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodUpdateSubscription.h"
#include "platform/core/Random.h"
#include "platform/scene/LoadSceneMode.h"
#include "scene/FmodEventLoop.h"
#include "scene/FmodForgewrightSoundObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SoundTests {
namespace {

using Cindral::Scene::FmodEventLoop;
using Cindral::Scene::FmodForgewrightSoundObject;
using Kind = Engine::AudioCall::Kind;

constexpr const char* kRoom = "event:/UI/UI_EXPLORATION/M_EXPLO_Apparitions_de_Salles";
constexpr const char* kVexils = "event:/UI/UI_EXPLORATION/M_EXPLO_apparition_Vexils_Rouge";
constexpr const char* kLoop = "event:/SFX/M_Sfx_Loop_Projectile";
constexpr const char* kEnd = "event:/Ambiance/M_Amb_RoomMechanism";

class SceneSoundsTest : public SoundFixture {
protected:
    SceneSoundsTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        Recorder().Clear();
        std::string error;
        sounds = app.Scenes().LoadScene("TestSceneSounds", Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(sounds, nullptr) << error;
    }

    Engine::GameObject* Object(const std::string& name) const
    {
        for (Engine::GameObject* root : sounds->GetRootGameObjects()) {
            if (root->Name() == name) return root;
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // The recorded calls of that kind for `path`, oldest first.
    std::vector<Engine::AudioCall> CallsOf(Kind kind, const std::string& path)
    {
        std::vector<Engine::AudioCall> found;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == kind && call.path == path) found.push_back(call);
        }
        return found;
    }
    std::optional<Engine::AudioCall> LastOf(Kind kind, const std::string& path)
    {
        const std::vector<Engine::AudioCall> found = CallsOf(kind, path);
        return found.empty() ? std::nullopt : std::optional<Engine::AudioCall>(found.back());
    }

    Engine::Scene* sounds = nullptr;
};

// What is tested: the one-shots of FmodEventPlay.
// Actions: the scene loaded, one frame, then 20 more.
// Expected: RoomAppears (delay 0) plays on its start frame, VexilsAppear (delay 0.5) fifteen
// frames later; each once, attached to its own object where it stands; nothing logged.
TEST_F(SceneSoundsTest, AnEventPlayPlaysOnItsStartFrameOrAfterItsDelayAttached)
{
    Frames(1);
    const std::vector<Engine::AudioCall> room = CallsOf(Kind::OneShotAttached, kRoom);
    ASSERT_EQ(room.size(), 1u);
    EXPECT_EQ(room[0].frame, Engine::Time::FrameCount()) << "on the frame it started";
    EXPECT_EQ(room[0].attachedObject, "RoomAppears");
    EXPECT_TRUE(CallsOf(Kind::OneShotAttached, kVexils).empty());

    Frames(20);
    EXPECT_EQ(CallsOf(Kind::OneShotAttached, kRoom).size(), 1u);
    const std::vector<Engine::AudioCall> vexils = CallsOf(Kind::OneShotAttached, kVexils);
    ASSERT_EQ(vexils.size(), 1u);
    EXPECT_EQ(vexils[0].frame - room[0].frame, 15) << "half a second at 30 frames a second";
    EXPECT_EQ(vexils[0].attachedObject, "VexilsAppear");
    EXPECT_EQ(vexils[0].position, glm::vec3(4.0f, 0.0f, 6.0f));
    EXPECT_TRUE(CallsOf(Kind::OneShot, kVexils).empty()) << "never the unattached call";
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << log.Text();
}

// What is tested: the life of an FmodEventLoop.
// Actions: the scene loaded and run half a second, a listener on the loop's update, the object
// moved and run a frame; then destroyed and run half a second, then one more second.
// Expected: the loop starts with its 0.5 s fade (silent at first, full after it); OnUpdate is
// raised once a frame with the frame's delta time and the sound takes the object's new place;
// once destroyed the loop fades out over 1 s (still sounding after 0.5 s) and then stops; the
// closing sound plays once, attached where the object was.
TEST_F(SceneSoundsTest, AnEventLoopFadesInFollowsItsObjectAndFadesOutWithOneClosingSound)
{
    Frames(1);
    auto* loop = Object("Mechanism")->GetComponent<FmodEventLoop>();
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(loop->instance, nullptr);
    ASSERT_EQ(CallsOf(Kind::Start, kLoop).size(), 1u);
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> instance = loop->instance;
    EXPECT_LT(instance->Volume(), 0.2f) << "fading in";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(instance->Volume(), 1.0f) << "faded in after startFade";

    std::vector<float> raised;
    const auto subscription = loop->OnUpdate.Subscribe([&raised](float delta) { raised.push_back(delta); });
    Object("Mechanism")->GetTransform().SetPosition({-6.0f, 0.0f, 1.0f});
    Frames(3);
    ASSERT_EQ(raised.size(), 3u) << "once a frame";
    for (float delta : raised) EXPECT_FLOAT_EQ(delta, 1.0f / kFramesPerSecond);
    const std::optional<Engine::AudioCall> moved = LastOf(Kind::Position, kLoop);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->position, glm::vec3(-6.0f, 0.0f, 1.0f)) << "the loop follows its object";
    EXPECT_TRUE(CallsOf(Kind::OneShotAttached, kEnd).empty());

    instance.reset();  // the fade-out must live on without any holder but the loop's own
    Engine::GameObject::Destroy(Object("Mechanism"));
    Frames(1);
    const std::vector<Engine::AudioCall> ended = CallsOf(Kind::OneShotAttached, kEnd);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].attachedObject, "Mechanism");
    EXPECT_EQ(ended[0].position, glm::vec3(-6.0f, 0.0f, 1.0f));
    EXPECT_TRUE(CallsOf(Kind::Stop, kLoop).empty()) << "not cut at once";
    const std::int64_t destroyed = Engine::Time::FrameCount();

    Seconds(0.5f);
    const std::optional<Engine::AudioCall> halfway = LastOf(Kind::Volume, kLoop);
    ASSERT_TRUE(halfway.has_value());
    EXPECT_GT(halfway->volume, 0.1f) << "still fading over stopFade";
    EXPECT_LT(halfway->volume, 0.9f);
    EXPECT_TRUE(CallsOf(Kind::StopFadeOut, kLoop).empty());

    Seconds(1.0f);
    const std::vector<Engine::AudioCall> stopped = CallsOf(Kind::StopFadeOut, kLoop);
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_NEAR(static_cast<double>(stopped[0].frame - destroyed), 30.0, 1.0) << "stopped once faded out";
    EXPECT_EQ(LastOf(Kind::Volume, kLoop)->volume, 0.0f);
    EXPECT_EQ(CallsOf(Kind::OneShotAttached, kEnd).size(), 1u) << "the closing sound plays once";
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << log.Text();
}

class ForgewrightSoundTest : public ::testing::Test {
protected:
    ~ForgewrightSoundTest() override { Engine::Random::ResetSource(); }
};

// What is tested: the list each ask of a commander sound draws from.
// Actions: ask the shipped asset without a sect and with sect indices 0, 1 and 5, each answered
// by a scripted draw over its list's length.
// Expected: no index draws from the common list, 0 from the first sect's, any other from the
// second sect's; one uniform draw each; the delay as authored.
TEST_F(ForgewrightSoundTest, TheSectIndexChoosesTheListAndEachAskDrawsOnce)
{
    LogCapture log;
    GameContent content;
    const auto sound = content.Named<FmodForgewrightSoundObject>("SfxForgewrightEffort");
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->GetDelay(), 0.2f);
    struct Case {
        std::optional<int> sect;
        const std::vector<std::string>* list;
        int answer;
    };
    const Case cases[] = {
        {std::nullopt, &sound->forgewrightRandomEvents, 1},
        {0, &sound->kyrathi1RandomEvents, 0},
        {1, &sound->kyrathi2RandomEvents, 1},
        {5, &sound->kyrathi2RandomEvents, 0},
        {-1, &sound->kyrathi2RandomEvents, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sect ? "sect " + std::to_string(*c.sect) : std::string("no sect"));
        ASSERT_GT(c.list->size(), static_cast<std::size_t>(c.answer));
        const int size = static_cast<int>(c.list->size());
        auto random = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(0, size, c.answer)});
        Engine::Random::SetSource(random);
        const std::string picked = c.sect ? sound->GetFmodEventName(*c.sect) : sound->GetFmodEventName();
        EXPECT_EQ(picked, (*c.list)[static_cast<std::size_t>(c.answer)]);
        EXPECT_TRUE(random->Done()) << random->Report();
    }
}

// What is tested: a commander sound with an empty list.
// Actions: load an asset whose first-sect list is empty, ask it for that sect and for the others.
// Expected: a load warning naming the asset and the list; the empty path (silence) without a
// draw for that sect; the other lists still draw.
TEST_F(ForgewrightSoundTest, AnEmptyListIsSilentWithoutADrawAndWarnsAtLoad)
{
    LogCapture log;
    DefinitionFolder folder;
    folder.Write("FmodForgewrightSoundObject", "SfxHalfAuthored",
                 R"("forgewrightRandomEvents": ["event:/UI/M_UI_Click"], "kyrathi1RandomEvents": [],
                    "kyrathi2RandomEvents": ["event:/UI/M_UI_EnemySelection"], "delay": 0)");
    folder.Load();
    EXPECT_TRUE(folder.result.errors.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"SfxHalfAuthored", "kyrathi1RandomEvents"}), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"SfxHalfAuthored"}), 1) << "only the empty list: " << log.Text();
    const auto sound = folder.registry.FindByName<FmodForgewrightSoundObject>("SfxHalfAuthored");
    ASSERT_NE(sound, nullptr);

    auto random = std::make_shared<FixedRandom>(1u);
    Engine::Random::SetSource(random);
    EXPECT_EQ(sound->GetFmodEventName(0), "");
    EXPECT_EQ(random->draws, 0) << "nothing drawn for an empty list";
    EXPECT_EQ(sound->GetFmodEventName(3), "event:/UI/M_UI_EnemySelection");
    EXPECT_EQ(sound->GetFmodEventName(), "event:/UI/M_UI_Click");
    EXPECT_EQ(random->draws, 2);
}

} // namespace
} // namespace SoundTests
