// The shipped fight room "Sethnar_Fight_01" headless on a 1280x720 screen, opened as
// `cindral --open-scene Sethnar_Fight_01` opens it (the AI's node types and the content's
// behaviour trees registered, the content read, the developer switches set, the room loaded
// alone), the mouse as the device: its test battle with every unit of the room (the commander
// and two husks under their shipped tree) and the battle HUD up (the mission interface with its
// turn-order bar and skill bar, the units' world HUD and life bars). The launch's introductions
// of the room's enemy kinds and the deployment's popups are read and the battle started by
// clicks as a player does; the commander's turns are ended through the end-turn task. The cases play on one battle in turn; the room is opened again
// when the husks have won it.
// Goals (the counters give each figure in microseconds beside its goal):
//   - an idle battle frame (the commander's control waiting, the timeline empty), one app
//     frame: at most 1 % of a 33 ms frame (330 us), BM_FightRoomIdleFrame, "frameUs";
//   - a husk's turn decision: at most 5 % of a frame (1.65 ms). Measured two ways: the frames
//     of its AI turn from the play task's start to the frame its tree has chosen its plan and
//     queued its actions, less the idle frame's cost for each (BM_FightRoomHuskTurnDecision,
//     "decisionUs"); and the tree's own choice on the live battle at a husk's turn, its
//     conditions run as the tree runs them up to its first action, nothing queued
//     (BM_FightRoomHuskTreeDecision, "treeDecisionUs").

#include "ai/AiTypes.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/Timeline.h"
#include "boot/GameTypes.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/behaviour/BehaviourNode.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourSelector.h"
#include "platform/behaviour/BehaviourSequence.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ConditionalNode.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/ParentNode.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "saves/GameConfig.h"
#include "saves/SaveManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UILoading.h"
#include "ui/mission/UIManager.h"
#include "ui/StoryManager.h"
#include "ui/UITutoStoryManager.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIVexilAwakening.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace Engine = Brasswick::Engine;
namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Clock = std::chrono::steady_clock;

constexpr const char* kRoom = "Sethnar_Fight_01";
// Frames the battle may take to reach what a case waits for before the case gives up.
constexpr int kFrameLimit = 3600;

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// The room opened alone and its battle brought to the commander's first turn; afterwards the
// battle is moved on turn by turn to what each case measures.
class FightRoom {
public:
    std::string error;

    FightRoom()
    {
        Engine::Log::SetStderrEnabled(false);
        std::filesystem::create_directories(dataDir);
        Engine::Paths::SetDataDirOverride(dataDir);
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        Engine::Random::InitState(1207);
        Cindral::Boot::GameConfig::OVERRIDE_CONTROLLER_TYPE = false;
        Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(
            Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        if (Open()) PlayToTheCommandersTurn();
    }
    ~FightRoom()
    {
        BlackboxManager::ClearBlackboxRoutine();
        if (app) app->Shutdown();
        Cindral::Saves::SaveManager::Unload();
        BattleManager::battleData.reset();
        app.reset();
        Cindral::Dungeon::Exploration::DungeonManager::Clean();
        Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
        Cindral::Boot::GameConfig::DEVELOPER_RUN = false;
        Cindral::Boot::GameConfig::OVERRIDE_CONTROLLER_TYPE = true;
        Cindral::Boot::GameTypes::ReleaseContent(content);
        Engine::Screen::Reset();
        Engine::Paths::SetDataDirOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    FightRoom(const FightRoom&) = delete;
    FightRoom& operator=(const FightRoom&) = delete;

    bool Ready() const { return error.empty(); }
    void Tick() { app->Tick(); }

    // The commander's control waits with its move aiming and end-turn button listening,
    // nothing playing and no popup up.
    static bool PlayerReady()
    {
        namespace UnitTurn = Cindral::Dungeon::UnitTurn::Tasks;
        const auto* timeline = BlackboxManager::GetTimeline();
        return std::dynamic_pointer_cast<UnitTurn::TaskINodeControllableControlMe>(BlackboxManager::GetCurrentTask()) &&
               BlackboxManager::GetSubTask<UnitTurn::TaskINodeSkillableSkillMovePrepare>(false) &&
               BlackboxManager::GetSubTask<UnitTurn::TaskUIEndTurn>(false) && timeline && timeline->IsEmpty() && !PopupShown();
    }
    static bool BattleOver()
    {
        const auto& record = BattleManager::battleData;
        return record && record->state != BattleManager::STATE::IN_PROGRESS;
    }
    // The play task of an AI turn when it is the current task.
    static Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi* AiTurn()
    {
        return dynamic_cast<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi*>(BlackboxManager::GetCurrentTask().get());
    }
    // The unit whose turn it is, or none between turns.
    static E::INodeControllable* TurnUnit()
    {
        auto* turns = BattleManager::turnManager;
        const auto current =
            turns ? std::dynamic_pointer_cast<Cindral::Dungeon::Battle::TurnEntityControllable>(turns->GetCurrentTurnEntity()) : nullptr;
        return current ? current->NodeControllable() : nullptr;
    }
    static Engine::BehaviourTree* TreeOf(E::INodeControllable* unit)
    {
        E::Node* node = unit ? unit->Get() : nullptr;
        Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
        return object ? object->GetComponent<Engine::BehaviourTree>() : nullptr;
    }

    // Plays on until the commander's control waits; false when the battle is over or none came.
    bool ReachPlayerReady()
    {
        return PlayUntil([] { return PlayerReady(); });
    }
    // Plays on, ending the commander's turns, until the play task of a husk's turn not met
    // before is current with its tree not started yet; false when the battle is over or none
    // came.
    bool ReachHuskTurn()
    {
        return PlayUntil([this] {
            const auto playing = BlackboxManager::GetCurrentTask();
            Engine::BehaviourTree* tree = TreeOf(TurnUnit());
            if (AiTurn() && tree && !tree->IsRunning() && lastTurn.lock() != playing) {
                lastTurn = playing;
                return true;
            }
            if (PlayerReady()) EndTheTurn();
            return false;
        });
    }
    // Watches the husk's tree from the moment its turn is reached: started once it runs or has
    // already ended (a run may start and end within one frame).
    class TreeWatch {
    public:
        explicit TreeWatch(Engine::BehaviourTree* tree) : tree(tree)
        {
            if (tree) handler = tree->SubscribeEnd([this](Engine::BehaviourTree&, Engine::TaskStatus) { ended = true; });
        }
        ~TreeWatch()
        {
            if (tree) tree->UnsubscribeEnd(handler);
        }
        TreeWatch(const TreeWatch&) = delete;
        TreeWatch& operator=(const TreeWatch&) = delete;
        bool Started() const { return tree && (ended || tree->IsRunning()); }

    private:
        Engine::BehaviourTree* tree;
        Engine::BehaviourTree::HandlerId handler{};
        bool ended = false;
    };

    // The units in the battle's order.
    static int Units()
    {
        int units = 0;
        if (auto* turns = BattleManager::turnManager) {
            for (const auto& entry : turns->GetTurnEntities()) {
                if (std::dynamic_pointer_cast<Cindral::Dungeon::Battle::TurnEntityControllable>(entry)) ++units;
            }
        }
        return units;
    }
    static int LifeBars()
    {
        return static_cast<int>(Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::UI::HUDEntityLife>().size());
    }
    static bool TurnBarShown()
    {
        auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UITurnEntities>();
        return bar && bar->GetGameObject()->ActiveInHierarchy();
    }

private:
    // As the launcher does for --open-scene.
    bool Open()
    {
        if (!Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds)) return Fail("the AI's node types were not registered");
        if (!Cindral::Boot::GameTypes::RegisterAssets(content)) return Fail("the content types were not registered");
        E::NodeControllableData::SetBehaviourTrees(
            E::NodeControllableData::ContentBehaviourTrees(CINDRAL_BENCH_CONTENT_DIR, nodes, kinds));
        content.Load(CINDRAL_BENCH_CONTENT_DIR);
        Engine::ContentRegistry::SetCurrent(&content);
        app = std::make_unique<Engine::Application>(CINDRAL_BENCH_CONTENT_DIR);
        if (!Cindral::Boot::GameTypes::RegisterComponents(app->Components())) return Fail("the components were not registered");
        if (!Cindral::Boot::GameTypes::RegisterStateBehaviours(app->Animation().Hooks())) {
            return Fail("the animator state hooks were not registered");
        }
        Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
        Cindral::Boot::GameConfig::DEVELOPER_RUN = true;
        std::string why;
        if (!app->Scenes().LoadScene(kRoom, Engine::LoadSceneMode::Single, &why)) return Fail("the room did not load: " + why);
        return true;
    }

    // The deployment's popups read, the commander taken from the deploy bar, Start battle, the
    // start's popups read: the commander holds the control of its first turn.
    void PlayToTheCommandersTurn()
    {
        const auto deploying = [this] {
            ReadOnAnIntroduction();
            const bool loading = Cindral::Dungeon::UI::UILoading::Instance() && Cindral::Dungeon::UI::UILoading::Instance()->IsShown();
            return Deployment() && !loading && !Cindral::Dungeon::UI::StoryManager::isDisplayed;
        };
        if (!TickUntil(deploying, 1800)) return (void)Fail("the deployment never came");
        ReadPopupsFor(120);
        auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIBattleDeploy>();
        if (!bar || bar->GetEntries().empty() || !bar->StartButton()) return (void)Fail("no deploy bar");
        ClickOn(bar->GetEntries().front()->GetGameObject());
        for (int frame = 0; frame < 30; ++frame) Tick();
        ClickOn(bar->StartButton()->GetGameObject());
        if (!ReachPlayerReady()) return (void)Fail("the commander never got the control");
        ReadPopupsFor(150);
        if (!ReachPlayerReady()) Fail("the commander's control did not wait after the start's popups");
    }

    static std::shared_ptr<Cindral::Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities> Deployment()
    {
        return std::dynamic_pointer_cast<Cindral::Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities>(
            BlackboxManager::GetCurrentTask());
    }
    static bool PopupShown()
    {
        auto* popup = Cindral::UI::UITutoStoryManager::Instance.Get();
        return popup && popup->InProgress();
    }
    Engine::GameObject* Mission(const std::string& path) const
    {
        Engine::Scene* scene = app->Scenes().GetSceneByName("DungeonUITablet");
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == "DungeonUITablet") return root->FindChild(path);
        }
        return nullptr;
    }
    // A click at the middle of the object's screen rectangle, through the platform's input.
    void ClickOn(Engine::GameObject* object)
    {
        const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) return;
        Engine::EventSystem::Current()->SetInputSource(&app->UIInput());
        app->Input().Script().Click(Engine::Time::FrameCount() + 1, 0, rect->ScreenRect().Center());
        Tick();
        Tick();
    }
    // A popup read to its end, one Continue per line; the awakening panel clicked away.
    void ReadAnyPopup()
    {
        for (int click = 0; click < 120 && PopupShown(); ++click) ClickOn(Mission("Screens/TutoStoryPopup/Popup/View/Continue"));
        auto* panel = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIVexilAwakening>();
        if (panel && panel->IsShown()) ClickOn(panel->GetGameObject());
    }
    // The battle's launch introduces the room's enemy kinds first: each introduction's dialog
    // read on with its continue, a few frames after its button shows, as a player does.
    void ReadOnAnIntroduction()
    {
        if (!Cindral::Dungeon::UI::StoryManager::isDisplayed) return;
        auto* dialog = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIDungeonDialogStoryManager>();
        if (!dialog || !dialog->btnContinue || !dialog->btnContinue->GetGameObject()->ActiveInHierarchy()) return;
        if (++introductionFrames < 15) return;
        introductionFrames = 0;
        ClickOn(dialog->btnContinue->GetGameObject());
    }
    int introductionFrames = 0;
    void ReadPopupsFor(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            ReadAnyPopup();
        }
    }
    // The commander's turn ended as its end-turn button does.
    static void EndTheTurn()
    {
        if (const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false)) {
            button->OnBtnEndTurnClicked();
        }
    }
    // Ticks, reading popups and answering a call for reinforcements with Start battle, until
    // the condition holds; false when the battle ended or the limit passed first.
    bool PlayUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            if (BattleOver()) return false;
            ReadAnyPopup();
            if (condition()) return true;
            if (Deployment()) {
                if (auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIBattleDeploy>()) {
                    if (bar->StartButton()) ClickOn(bar->StartButton()->GetGameObject());
                }
            }
            Tick();
        }
        return false;
    }
    bool TickUntil(const std::function<bool()>& condition, int frames)
    {
        for (int frame = 0; frame <= frames; ++frame) {
            if (condition()) return true;
            Tick();
        }
        return false;
    }
    bool Fail(std::string why)
    {
        error = std::move(why);
        return false;
    }

    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("cindral-fight-room-bench-" + std::to_string(::getpid()));
    Engine::BehaviourNodeRegistry nodes;
    Engine::SharedVariableKinds kinds;
    Engine::TypeRegistry types;
    Engine::ContentRegistry content{types};
    std::unique_ptr<Engine::Application> app;
    // The play task of the last husk's turn handed to a case.
    std::weak_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> lastTurn;
};

// The battle the cases play on, opened by the first case that runs and closed by main once
// they all ran (at the program's exit the game's own statics it uses may already be gone).
std::unique_ptr<FightRoom> liveRoom;

// The live battle; `fresh` opens the room again once its battle is over (the husks beat a
// commander that only ends its turns).
FightRoom& Room(bool fresh = false)
{
    if (liveRoom && fresh && FightRoom::BattleOver()) liveRoom.reset();
    if (!liveRoom) liveRoom = std::make_unique<FightRoom>();
    return *liveRoom;
}

// The mean cost of an idle frame at the commander's waiting control, over `frames` frames.
double IdleFrameSeconds(FightRoom& room, int frames)
{
    const auto start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) room.Tick();
    return Seconds(Clock::now() - start) / frames;
}

// The tree's choice of a plan, run as the tree runs its nodes up to the first action (where the
// chosen plan turns into queued actions): conditions run, sequences go on while they succeed,
// selectors while they fail. `decided` is set once an action is reached.
Engine::TaskStatus Choose(Engine::BehaviourNode& node, bool& decided)
{
    if (dynamic_cast<Engine::ConditionalNode*>(&node)) return node.Run();
    const bool sequence = dynamic_cast<Engine::BehaviourSequence*>(&node) != nullptr;
    if (!sequence && !dynamic_cast<Engine::BehaviourSelector*>(&node)) {
        decided = true;
        return Engine::TaskStatus::Running;
    }
    for (const auto& child : static_cast<Engine::ParentNode&>(node).Children()) {
        const Engine::TaskStatus status = Choose(*child, decided);
        if (decided) return status;
        if (sequence != (status == Engine::TaskStatus::Success)) return status;
    }
    return sequence ? Engine::TaskStatus::Success : Engine::TaskStatus::Failure;
}

// The battle moved on until `reach` holds, in a room opened again when its battle ended on the
// way; null, with `why` set, when the room did not open or what was wanted never came.
FightRoom* Reach(bool (FightRoom::*reach)(), const char* wanted, std::string& why)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        FightRoom& room = Room(true);
        if (!room.Ready()) {
            why = room.error;
            return nullptr;
        }
        if ((room.*reach)()) return &room;
        if (!FightRoom::BattleOver()) break;
    }
    why = wanted;
    return nullptr;
}

void BM_FightRoomIdleFrame(benchmark::State& state)
{
    std::string why;
    FightRoom* room = Reach(&FightRoom::ReachPlayerReady, "the commander's control never waited", why);
    if (!room) return state.SkipWithError(why.c_str());
    const auto start = Clock::now();
    for (auto _ : state) room->Tick();
    const double spent = Seconds(Clock::now() - start);
    if (!FightRoom::PlayerReady()) return state.SkipWithError("the control stopped waiting during the frames");
    state.counters["frameUs"] = spent * 1e6 / static_cast<double>(state.iterations());
    state.counters["units"] = FightRoom::Units();
    state.counters["lifeBars"] = FightRoom::LifeBars();
    state.counters["turnBarShown"] = FightRoom::TurnBarShown() ? 1 : 0;
    state.counters["goalUs"] = 330;
}
BENCHMARK(BM_FightRoomIdleFrame)->Unit(benchmark::kMicrosecond);

// Each iteration is one husk's turn: the frames from its play task's start (the frame after it
// became current) to the one whose tree chose the plan and queued its actions, less the idle
// frame's cost for each.
void BM_FightRoomHuskTurnDecision(benchmark::State& state)
{
    std::string why;
    FightRoom* room = Reach(&FightRoom::ReachPlayerReady, "the commander's control never waited", why);
    if (!room) return state.SkipWithError(why.c_str());
    const double idle = IdleFrameSeconds(*room, 60);
    double frames = 0;
    double decisions = 0;
    for (auto _ : state) {
        room = Reach(&FightRoom::ReachHuskTurn, "no husk's turn came", why);
        if (!room) {
            state.SkipWithError(why.c_str());
            break;
        }
        const FightRoom::TreeWatch watch(FightRoom::TreeOf(FightRoom::TurnUnit()));
        int spanned = 0;
        double spent = 0;
        while (spanned < 30 && !watch.Started()) {
            const auto start = Clock::now();
            room->Tick();
            spent += Seconds(Clock::now() - start);
            ++spanned;
        }
        if (!watch.Started()) {
            state.SkipWithError("the husk's tree never started");
            break;
        }
        frames += spanned;
        const double decision = std::max(0.0, spent - idle * spanned);
        decisions += decision;
        state.SetIterationTime(decision);
    }
    state.counters["decisionUs"] = benchmark::Counter(decisions * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["framesPerDecision"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["idleFrameUs"] = idle * 1e6;
    state.counters["goalUs"] = 1650;
}
BENCHMARK(BM_FightRoomHuskTurnDecision)->UseManualTime()->Iterations(4)->Unit(benchmark::kMicrosecond);

// Each iteration is the husk's tree choosing its plan on the live battle at the start of its
// turn (its searches and choices, no action queued); the turn is then played as usual.
void BM_FightRoomHuskTreeDecision(benchmark::State& state)
{
    std::string why;
    if (!Reach(&FightRoom::ReachHuskTurn, "no husk's turn came", why)) return state.SkipWithError(why.c_str());
    Engine::BehaviourTree* tree = FightRoom::TreeOf(FightRoom::TurnUnit());
    Engine::BehaviourNode* root = tree && tree->GetExternalBehaviour() ? tree->GetExternalBehaviour()->Root() : nullptr;
    if (!root) return state.SkipWithError("the husk has no tree");
    bool decided = false;
    const auto start = Clock::now();
    for (auto _ : state) {
        decided = false;
        benchmark::DoNotOptimize(Choose(*root, decided));
    }
    const double spent = Seconds(Clock::now() - start);
    if (!decided) return state.SkipWithError("the tree reached no action");
    state.counters["treeDecisionUs"] = spent * 1e6 / static_cast<double>(state.iterations());
    state.counters["goalUs"] = 1650;
}
BENCHMARK(BM_FightRoomHuskTreeDecision)->Unit(benchmark::kMicrosecond);

} // namespace

// The benchmarks' own main: the battle must be closed before the program's exit runs.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    liveRoom.reset();
    return 0;
}
