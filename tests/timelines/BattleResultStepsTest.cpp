// The turn banners and the battle result steps on the real timeline, over the shipped mission
// interface ("DungeonUITablet"), the battle scene ("BattleConfig", its main camera) and the
// configuration ("Config", the mission's interface library), frames of 0.25 s.

#include "UnitStepsFixture.h"

#include "blackbox/Step.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/rendering/Engine3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUITurnCindralHide.h"
#include "timelines/StepUITurnCindralShow.h"
#include "timelines/StepUITurnDefeatShow.h"
#include "timelines/StepUITurnVexilHide.h"
#include "timelines/StepUITurnVexilShow.h"
#include "timelines/StepUITurnVictoryShow.h"
#include "ui/battle/UITurn.h"
#include "ui/mission/UIBattleDefeat.h"
#include "ui/mission/UIBattleVictory.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIPostFX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
namespace UI = Cindral::Dungeon::UI;
using Brasswick::Libraries::UIDungeonLibrary;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Blackbox::Steps::Step;
using SoundLibrary = Brasswick::Sound::SoundLibrary;

// Appended after a step: says whether the lane went on, and in which frame.
class ResultLaneProbe : public Step {
protected:
    void Start() override {}
    void End() override {}
};

bool DefeatShown()
{
    const auto* panel = UI::UIManager::GetUI<UI::UIBattleDefeat>();
    return panel && panel->IsShown();
}
bool VictoryShown()
{
    const auto* banner = UI::UIManager::GetUI<UI::UIBattleVictory>();
    return banner && banner->IsShown();
}

class BattleResultStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(UIDungeonLibrary::Instance(), nullptr);
        // The battle is on screen when its banners and result play.
        ASSERT_NE(BattleManager::go.Get(), nullptr);
        BattleManager::go->SetActive(true);
        Tick();
        ASSERT_NE(BattleManager::engine3D, nullptr) << "the battle scene's 3D view";
        ASSERT_NE(BattleManager::engine3D->MainCamera(), nullptr);
        ASSERT_NE(UI::UIManager::GetUI<UI::UITurn>(), nullptr);
        listener = scene->CreateGameObject("Listener");
        attachedBefore = SoundLibrary::attached;
        SoundLibrary::attached = listener;
        audio->Clear();
    }
    void TearDown() override
    {
        SoundLibrary::attached = attachedBefore;
        UnitStepsFixture::TearDown();
    }

    static GameObject* MainCamera() { return BattleManager::engine3D->MainCamera()->GetGameObject(); }
    // The main camera's child of that name, or null.
    static GameObject* ResultCamera(const std::string& name)
    {
        GameObject* main = MainCamera();
        for (std::size_t index = 0; index < main->ChildCount(); ++index) {
            GameObject* child = main->GetChild(index);
            if (child && child->Name() == name) return child;
        }
        return nullptr;
    }
    static bool Shown(UI::UITurn::PART part)
    {
        const Brasswick::Engine::Graphic* graphic = UI::UIManager::GetUI<UI::UITurn>()->Part(part);
        return graphic && graphic->GetGameObject()->ActiveInHierarchy();
    }
    // The one-shots played since the last clear: "path on object".
    std::vector<std::string> Played() const
    {
        std::vector<std::string> played;
        for (const auto& call : audio->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) played.push_back(call.path + " on " + call.attachedObject);
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShot) played.push_back(call.path);
        }
        return played;
    }
    static bool PlayedOn(const std::vector<std::string>& played, const std::string& path)
    {
        return std::find(played.begin(), played.end(), path + " on Listener") != played.end();
    }
    // The step, then a probe, on one lane.
    std::shared_ptr<ResultLaneProbe> Queue(std::shared_ptr<IStep> step)
    {
        auto probe = std::make_shared<ResultLaneProbe>();
        Append(std::move(step));
        Append(probe);
        return probe;
    }

    GameObject* listener = nullptr;
    Brasswick::Engine::ObjectRef<GameObject> attachedBefore;
};

// What is tested: the player's and the enemy's banners on their lane.
// Actions: the player's show and hide; then the enemy's show with a text, each step followed by
// a probe; 2 s later the enemy's hide.
// Expected: the player's steps and the enemy's hide are done in their first frame and the probe
// plays in that frame. The enemy's show plays the activity sound on the shared sound object and
// the probe starts 0.5 s later (its second frame); the banner and its text stay up after it,
// until the hide fades them out.
TEST_F(BattleResultStepsTest, TheEnemyBannerHoldsItsLaneHalfASecondAndStaysUntilItsHide)
{
    struct Row {
        const char* name;
        std::function<std::shared_ptr<IStep>()> make;
        UI::UITurn::PART part;
        bool shownAfter;
    };
    const std::vector<Row> rows{
        {"player show", [] { return std::make_shared<Steps::StepUITurnCindralShow>(); }, UI::UITurn::BG_CINDRAL, true},
        {"player hide", [] { return std::make_shared<Steps::StepUITurnCindralHide>(); }, UI::UITurn::BG_CINDRAL, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto probe = Queue(row.make());
        EXPECT_EQ(FramesUntilDone(*probe), 1);
        Tick(2);
        EXPECT_EQ(Shown(row.part), row.shownAfter);
    }

    auto show = std::make_shared<Steps::StepUITurnVexilShow>("Suspect activity");
    auto afterShow = Queue(show);
    Tick();
    EXPECT_FALSE(show->IsCompleted()) << "held in its first frame";
    EXPECT_FALSE(afterShow->IsCompleted());
    EXPECT_TRUE(PlayedOn(Played(), "event:/UI/M_UI_VexilActivity")) << ::testing::PrintToString(Played());
    Tick();
    EXPECT_TRUE(afterShow->IsCompleted()) << "the lane goes on 0.5 s after the show";
    Tick(8);
    EXPECT_TRUE(Shown(UI::UITurn::BG_VEXIL)) << "the banner stays";
    const auto* info = dynamic_cast<const Brasswick::Engine::Label*>(UI::UIManager::GetUI<UI::UITurn>()->Part(UI::UITurn::TXT_INFO_VEXIL));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(info->Text(), "Suspect activity");

    auto afterHide = Queue(std::make_shared<Steps::StepUITurnVexilHide>());
    EXPECT_EQ(FramesUntilDone(*afterHide), 1);
    Tick(2);
    EXPECT_FALSE(Shown(UI::UITurn::BG_VEXIL));
    EXPECT_FALSE(info->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
}

struct ResultRow {
    const char* name;
    std::function<std::shared_ptr<IStep>()> make;
    const char* camera;
    const char* jingle;
    std::function<bool()> shown;
};

const std::vector<ResultRow>& ResultRows()
{
    static const std::vector<ResultRow> rows{
        {"defeat", [] { return std::make_shared<Steps::StepUITurnDefeatShow>(); }, "DefeatCamera",
         "event:/UI/M_UI_Jingle_Connection_Lost", DefeatShown},
        {"victory", [] { return std::make_shared<Steps::StepUITurnVictoryShow>("UI/BannerVictory"); }, "VictoryCamera",
         "event:/UI/M_UI_Jingle_Victory", VictoryShown},
    };
    return rows;
}

// What is tested: the defeat and the victory on their lane.
// Actions: queue the step and a probe; play frame by frame.
// Expected: in the first frame the result's camera stands under the battle's main camera at its
// origin, the screen is shown and the jingle plays on the shared sound object; the step holds
// the lane 3 s and is done in the first frame that reaches them (the probe plays then); the
// camera is then gone and the screen hidden. The victory banner shows its title translated.
TEST_F(BattleResultStepsTest, EachResultHoldsItsLaneThreeSecondsWithItsCameraAndScreen)
{
    for (const ResultRow& row : ResultRows()) {
        SCOPED_TRACE(row.name);
        audio->Clear();
        auto probe = Queue(row.make());
        Tick();
        GameObject* camera = ResultCamera(row.camera);
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_TRUE(row.shown());
        EXPECT_TRUE(PlayedOn(Played(), row.jingle)) << ::testing::PrintToString(Played());
        Brasswick::Engine::ObjectRef<GameObject> cameraRef(camera);
        int frame = 1;
        while (!probe->IsCompleted() && frame < 40) {
            EXPECT_NE(cameraRef.Get(), nullptr) << "frame " << frame;
            EXPECT_TRUE(row.shown()) << "frame " << frame;
            Tick();
            ++frame;
        }
        EXPECT_EQ(frame, 12) << "3 s of 0.25 s frames";
        EXPECT_EQ(cameraRef.Get(), nullptr);
        EXPECT_FALSE(row.shown());
    }
    const auto* title = UI::UIManager::GetUI<UI::UIBattleVictory>()->Title();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->Text().empty());
    EXPECT_NE(title->Text(), "UI/BannerVictory") << "translated";
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
}

// What is tested: the defeat's post effect.
// Actions: queue the defeat; after its first frame write a mark into the effect's material; play
// to its end.
// Expected: the mission's post effect plays its own copy of the library's defeat material; the
// deformation is untouched through the first second, then (elapsed - 1) x 0.5: 0.125 at 1.25 s,
// 0.5 at 2 s, 1 at 3 s.
TEST_F(BattleResultStepsTest, TheDefeatDeformsItsPostEffectFromItsSecondSecond)
{
    auto* postFX = UI::UIManager::GetUI<UI::UIPostFX>();
    ASSERT_NE(postFX, nullptr);
    auto step = std::make_shared<Steps::StepUITurnDefeatShow>();
    Append(step);
    Tick();
    ASSERT_TRUE(postFX->IsPlaying());
    std::shared_ptr<Brasswick::Engine::Material> played = postFX->Material();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->HasProperty("_Deformation"));
    played->SetFloat("_Deformation", -1.0f);
    std::vector<float> seen{-1.0f};
    for (int frame = 2; frame <= 12; ++frame) {
        Tick();
        seen.push_back(played->GetFloat("_Deformation"));
    }
    EXPECT_EQ(seen, (std::vector<float>{-1, -1, -1, -1, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}));
    EXPECT_TRUE(step->IsCompleted());
    // The library's own material is not written.
    auto* app = Brasswick::Engine::Application::Current();
    EXPECT_FLOAT_EQ(app->Render().Content().LoadMaterial(UIDungeonLibrary::Instance()->matPostFXDefeat)->GetFloat("_Deformation"), 0.0f);
}

// What is tested: a result dropped before its end.
// Actions: 1 s into each result, clear its lane, destroy the timeline, or let the last holder of
// the step go.
// Expected: its camera goes and its screen is hidden, whichever way it was dropped.
TEST_F(BattleResultStepsTest, AResultDroppedBeforeItsEndTakesItsCameraAndScreenDown)
{
    struct Way {
        const char* name;
        std::function<void(std::shared_ptr<IStep>&)> drop;
    };
    const std::vector<Way> ways{
        {"lane cleared", [](std::shared_ptr<IStep>&) { Timeline()->GetLayer(LAYER::CHARACTER_1).Destroy(); }},
        {"timeline destroyed", [](std::shared_ptr<IStep>&) { Timeline()->Destroy(); }},
        {"released", [](std::shared_ptr<IStep>& step) { step.reset(); }},
    };
    for (const ResultRow& row : ResultRows()) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(row.name) + ", " + way.name);
            std::shared_ptr<IStep> step = row.make();
            if (std::string(way.name) == "released") {
                // Played by hand: the holder is the only one.
                for (int frame = 0; frame < 4; ++frame) step->Execute(0.25f);
            } else {
                Append(step);
                Tick(4);
            }
            Brasswick::Engine::ObjectRef<GameObject> camera(ResultCamera(row.camera));
            ASSERT_NE(camera.Get(), nullptr);
            ASSERT_TRUE(row.shown());
            way.drop(step);
            Tick();
            EXPECT_EQ(camera.Get(), nullptr);
            EXPECT_FALSE(row.shown());
            step.reset();
        }
    }
}

// What is tested: results and banners over broken content.
// Actions: the mission library without the defeat material, naming no material, without the
// defeat camera, naming no victory template; then the defeat without its panel and the enemy
// banner without the turn bar.
// Expected: a library fault is one error of the step naming the field, and the step still holds 3 s and
// hides its screen. A missing screen is one error naming the step and the screen; nothing is
// called and the step is done on its next frame, its camera gone.
TEST_F(BattleResultStepsTest, BrokenContentIsOneErrorNamingWhatIsMissingAndTheLaneGoesOn)
{
    UIDungeonLibrary* library = UIDungeonLibrary::Instance();
    struct Row {
        const char* name;
        std::string UIDungeonLibrary::*field;
        const char* value;
        bool defeat;
        std::vector<std::string> error;
    };
    const std::vector<Row> rows{
        {"no defeat material", &UIDungeonLibrary::matPostFXDefeat, "", true, {"'matPostFXDefeat' is not set"}},
        {"defeat material naming nothing", &UIDungeonLibrary::matPostFXDefeat, "UI/NoSuchDefeat", true,
         {"'matPostFXDefeat' names no material", "UI/NoSuchDefeat"}},
        {"no defeat camera", &UIDungeonLibrary::prefabDefeatCamera, "", true, {"'prefabDefeatCamera' is not set"}},
        {"victory camera naming nothing", &UIDungeonLibrary::prefabVictoryCamera, "UI/Battle/NoSuchCamera", false,
         {"UI/Battle/NoSuchCamera", "'prefabVictoryCamera' cannot be made"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string kept = library->*row.field;
        library->*row.field = row.value;
        log.emplace();
        std::shared_ptr<IStep> step = row.defeat ? std::shared_ptr<IStep>(std::make_shared<Steps::StepUITurnDefeatShow>())
                                                 : std::make_shared<Steps::StepUITurnVictoryShow>("UI/BannerVictory");
        Append(step);
        Tick();
        EXPECT_TRUE(row.defeat ? DefeatShown() : VictoryShown());
        EXPECT_EQ(FramesUntilDone(*step, 40) + 1, 12) << "still 3 s";
        EXPECT_FALSE(row.defeat ? DefeatShown() : VictoryShown());
        EXPECT_EQ(log->Count(LogType::Error, row.error), 1) << log->Text();
        // The loader's own line about the file may come with it.
        EXPECT_EQ(log->Count(LogType::Error, {"[StepUITurn"}), 1) << log->Text();
        library->*row.field = kept;
    }

    log.emplace();
    GameObject::DestroyImmediate(UI::UIManager::GetUI<UI::UIBattleDefeat>()->GetGameObject());
    auto defeat = std::make_shared<Steps::StepUITurnDefeatShow>();
    auto afterDefeat = Queue(defeat);
    EXPECT_EQ(FramesUntilDone(*afterDefeat), 2);
    EXPECT_EQ(ResultCamera("DefeatCamera"), nullptr);
    EXPECT_EQ(log->Count(LogType::Error, {"[StepUITurnDefeatShow]", "screen UIBattleDefeat"}), 1) << log->Text();

    GameObject::DestroyImmediate(UI::UIManager::GetUI<UI::UITurn>()->GetGameObject());
    audio->Clear();
    auto afterBanner = Queue(std::make_shared<Steps::StepUITurnVexilShow>("Suspect activity"));
    EXPECT_EQ(FramesUntilDone(*afterBanner), 2);
    EXPECT_FALSE(PlayedOn(Played(), "event:/UI/M_UI_VexilActivity")) << "nothing called";
    EXPECT_EQ(log->Count(LogType::Error, {"[StepUITurnVexilShow]", "screen UITurn"}), 1) << log->Text();
    EXPECT_EQ(log->Count(LogType::Error), 2) << log->Text();
}

} // namespace
} // namespace TimelineTests
