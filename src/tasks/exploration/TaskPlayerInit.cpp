#include "tasks/exploration/TaskPlayerInit.h"

#include "entities/Node.h"
#include "entities/NodeHUDBattle.h"
#include "entities/NodeControllableData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/SavedNode.h"
#include "tasks/buffs/TaskInjectNodeData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskPlayerInit::TaskPlayerInit(std::shared_ptr<Entities::Player> player) : player(std::move(player)) {}
TaskPlayerInit::~TaskPlayerInit() = default;

TaskPlayerInit& TaskPlayerInit::InjectData(std::shared_ptr<Saves::SavedNode> value)
{
    savedNode = std::move(value);
    return *this;
}

void TaskPlayerInit::AddBehaviourTree(Brasswick::Engine::GameObject& object)
{
    // The side's tree runs only when its turn logic enables it, and each run starts afresh.
    auto* tree = object.AddComponent<Brasswick::Engine::BehaviourTree>();
    Brasswick::Engine::BehaviourTreeSettings& settings = tree->Settings();
    settings.startWhenEnabled = false;
    settings.pauseWhenDisabled = false;
    settings.restartWhenComplete = false;
    settings.resetValuesOnRestart = true;
    settings.logTaskChanges = false;
    const auto asset = Entities::NodeControllableData::FindBehaviourTree(player->externalBehaviour);
    if (asset) {
        tree->SetExternalBehaviour(asset->Instantiate());
    } else {
        // An empty tree: it ends at once with Failure when enabled. The reader named the file.
        Brasswick::Engine::Log::Error("[TaskPlayerInit] side '" + player->name + "': no behaviour tree '"
                                      + player->externalBehaviour + "'; its tree is empty");
        tree->SetExternalBehaviour(std::make_shared<Brasswick::Engine::ExternalBehaviour>());
    }
    tree->Initialize();
    player->behaviorTree = tree;
}

Brasswick::Engine::Routine TaskPlayerInit::Execute()
{
    using Brasswick::Engine::Log;
    if (!player) {
        Log::Error("[TaskPlayerInit] no side definition was given; no side is created");
        co_return;
    }
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    Brasswick::Engine::Scene* scene = app ? app->Scenes().GetActiveScene() : nullptr;
    if (!scene) {
        Log::Error("[TaskPlayerInit] no active scene to create the side '" + player->name + "' in");
        co_return;
    }
    Brasswick::Engine::GameObject* object = scene->CreateGameObject(player->name);
    goPlayer = object;
    // A side is a grid entity: its Node comes first, so it is prepared before the side; its
    // battle HUD is the side's share of the world HUD.
    object->AddComponent<Entities::Node>();
    object->AddComponent<Entities::NodeHUDBattle>();
    auto* side = object->AddComponent<Entities::NodePlayer>();
    side->GetNodePlayerData()->player = player;
    auto& players = DungeonManager::players;
    if (std::find(players.begin(), players.end(), side) == players.end()) players.push_back(side);
    if (!player->externalBehaviour.empty()) AddBehaviourTree(*object);

    const Brasswick::Engine::ObjectRef<Entities::NodePlayer> handle(side);
    co_yield Task::Execute(std::make_shared<TaskObjectInitialize>(object));
    if (!savedNode || !handle) co_return;
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskInjectNodeData>(handle.Get(), savedNode));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
