// One frame of 8 drones following a leader (glide and turn), with 50 and with 500 registered
// nodes: every frame each drone reads its followed node back by GUID, so the registry's size
// must not show in the frame's cost.
// A drone's flight path on a 40 x 40 flying grid (the request, then the smoothing), corner to
// corner: the flight computes it within one frame, so it must stay under 5 % of a 33 ms frame
// (1.65 ms).
#include "SmallGridBenchRoom.h"

#include "grid/GridPath.h"
#include "grid/SimplifierModifier.h"
#include "platform/pathfinding/Seeker.h"
#include "tasks/interactive/TaskNodeOrbdroneFollow.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/Node.h"
#include "entities/NodeAttachment.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "saves/UniqueId.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Config::Search;
using namespace Cindral::Dungeon::Entities;

// A node drones can follow: its follow points fan out around it, each looking at the node.
class Leader : public NodeAttachment, public virtual INodeOrbdroneFollowable {
public:
    std::shared_ptr<Cindral::Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }
    Engine::GameObject* GetContainer() const override { return GetGameObject(); }
    glm::vec3 GetOffset(int index) const override { return glm::vec3(0.4f * static_cast<float>(index), 1.2f, -0.5f); }
    Engine::GameObject* GetLookAtTarget(int) const override { return GetGameObject(); }
};

Engine::GameObject* Identified(Engine::Scene& scene, const char* name)
{
    Engine::GameObject* object = scene.CreateGameObject(name);
    object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Engine::Guid::New());
    // Its preparation finds its pivot and registers it.
    object->AddComponent<Node>()->Prepare();
    return object;
}

void FollowFrame(benchmark::State& state)
{
    Engine::Log::SetStderrEnabled(false);
    Search::Clear();
    {
        Engine::Application app{std::filesystem::path("content")};
        Engine::Scene* scene = app.Scenes().CreateScene("Bench");
        const int registered = static_cast<int>(state.range(0));
        Engine::GameObject* leaderObject = Identified(*scene, "Leader");
        auto* leader = leaderObject->AddComponent<Leader>();
        leaderObject->GetTransform().SetPosition({10.0f, 0.0f, 10.0f});
        std::vector<NodeOrbdrone*> drones;
        for (int i = 0; i < 8; ++i) {
            Engine::GameObject* object = Identified(*scene, "Drone");
            object->GetTransform().SetPosition({static_cast<float>(i), 2.0f, 0.0f});
            auto* drone = object->AddComponent<NodeOrbdrone>();
            drone->Prepare();
            drone->Initialize();
            drone->GetNodeOrbdroneData()->Follow(leader);
            drone->GetNodeOrbdroneData()->indexFollowPoint = i;
            drone->StartFollow();
            drones.push_back(drone);
        }
        const int fillers = registered - static_cast<int>(Search::Nodes.GetAll().ToList().size());
        for (int i = 0; i < fillers; ++i) Identified(*scene, "Filler");
        if (static_cast<int>(Search::Nodes.GetAll().ToList().size()) != registered) state.SkipWithError("wrong registry size");
        for (NodeOrbdrone* drone : drones) {
            if (drone->GetNodeOrbdroneData()->Follow() != leader->Get()) state.SkipWithError("a drone lost its leader");
        }
        const glm::vec3 start(0.0f, 2.0f, 0.0f);
        int frame = 0;
        for (auto _ : state) {
            // Back to the start now and then, so the drones keep gliding instead of resting.
            if (++frame == 30) {
                frame = 0;
                for (NodeOrbdrone* drone : drones) drone->GetGameObject()->GetTransform().SetPosition(start);
            }
            for (NodeOrbdrone* drone : drones) drone->Follow(1.0f / 30.0f);
            benchmark::DoNotOptimize(drones.front()->GetGameObject()->GetTransform().Position());
        }
        state.counters["registered"] = static_cast<double>(Search::Nodes.GetAll().ToList().size());
    }
    Search::Clear();
}
BENCHMARK(FollowFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void FlightPath(benchmark::State& state)
{
    SmallGridBenchRoom room(40);
    Engine::GameObject* smoothing = room.scene->CreateGameObject("Seeker");
    auto* seeker = smoothing->AddComponent<Engine::Seeker>();
    smoothing->AddComponent<Cindral::Dungeon::Grids::SimplifierModifier>();
    const glm::vec3 from = room.flying->GetNode(0, 0)->Position();
    const glm::vec3 to = room.flying->GetNode(39, 39)->Position();
    std::size_t points = 0;
    for (auto _ : state) {
        auto path = Cindral::Dungeon::Interactive::Tasks::TaskNodeOrbdroneFollow::FlightPath(room.flying.get(), from, to, nullptr);
        path->ApplyModifiers(seeker);
        const auto* way = path->GetVectorPath();
        points = way ? way->size() : 0;
        benchmark::DoNotOptimize(points);
    }
    if (points == 0) state.SkipWithError("no flight path");
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(FlightPath)->Unit(benchmark::kMicrosecond);

} // namespace
