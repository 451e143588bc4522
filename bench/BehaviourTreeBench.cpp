/*
 * Times one application frame in which 40 game objects each run a behaviour tree of 30 nodes. The
 * tree is written as JSON text, parsed once into an asset and instantiated for each object. Its
 * conditions read the shared number N and its actions change it, so both node types must be
 * registered before the text is parsed.
 */
#include "platform/behaviour/ActionNode.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ConditionalNode.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace Brasswick::Engine;

namespace {

// Reads a shared number and compares it, as the game's conditions read the battle.
class AtLeast : public ConditionalNode {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        // OnUpdate dereferences this pointer unchecked, so the field has to be bound before the
        // first tick.
        fields.Bind("value", value);
        limit = fields.Fields().GetInt("limit", 0);
    }

protected:
    TaskStatus OnUpdate() override { return value->Value() >= limit ? TaskStatus::Success : TaskStatus::Failure; }

private:
    std::shared_ptr<SharedInt> value;
    int limit = 0;
};

class Bump : public ActionNode {
public:
    void LoadFields(const BehaviourFieldReader& fields) override { fields.Bind("value", value); }

protected:
    TaskStatus OnUpdate() override
    {
        // The remainder keeps a non-negative number within 0 to 6, so 6 wraps to 0 and limits of 0
        // and 100 give the same answer on every pass.
        value->Value() = (value->Value() + 1) % 7;
        return TaskStatus::Success;
    }

private:
    std::shared_ptr<SharedInt> value;
};

// 30 nodes: a selector over four sequences of six conditions and an action each, the last
// condition of the first three failing, so a tick visits every node.
std::string TreeText()
{
    std::string branches;
    for (int b = 0; b < 4; ++b) {
        std::string leaves;
        for (int c = 0; c < 5; ++c) {
            // The fifth condition of the first three sequences asks for 100 and fails, which sends
            // the selector on to the next; the fourth sequence passes throughout.
            const int limit = (b < 3 && c == 4) ? 100 : 0;
            leaves += "{ \"type\": \"AtLeast\", \"fields\": { \"value\": { \"variable\": \"N\" }, \"limit\": "
                + std::to_string(limit) + " } },";
        }
        // The extra action brings the count to 30: 1 selector, 4 sequences, 4 x 6 leaves and this
        // one.
        if (b == 3) leaves += "{ \"type\": \"Bump\", \"fields\": { \"value\": { \"variable\": \"N\" } } },";
        leaves += "{ \"type\": \"Bump\", \"fields\": { \"value\": { \"variable\": \"N\" } } }";
        branches += std::string(b ? "," : "") + "{ \"type\": \"Sequence\", \"children\": [" + leaves + "] }";
    }
    return "{ \"name\": \"Bench\", \"variables\": [ { \"name\": \"N\", \"kind\": \"SharedInt\" } ],"
           " \"root\": { \"type\": \"Selector\", \"children\": [" + branches + "] } }";
}

void BM_FrameWith40Trees(benchmark::State& state)
{
    BehaviourNodeRegistry nodes;
    SharedVariableKinds kinds;
    // The names must match the "type" strings written by TreeText.
    nodes.Register<AtLeast>("AtLeast");
    nodes.Register<Bump>("Bump");
    auto asset = BehaviourAsset::Parse(TreeText(), "bench", nodes, kinds);
    if (asset->Failed()) {
        state.SkipWithError(asset->Error().c_str());
        return;
    }
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Bench");
    for (int i = 0; i < 40; ++i) {
        auto* tree = scene->CreateGameObject("Unit" + std::to_string(i))->AddComponent<BehaviourTree>();
        // The fourth sequence completes the tree, so without a restart later frames would have no
        // nodes to run.
        tree->Settings().restartWhenComplete = true;
        tree->SetExternalBehaviour(asset->Instantiate());
    }
    // The first frame runs untimed, keeping its start-up work out of the measurement.
    app.Tick();
    for (auto _ : state) {
        app.Tick();
    }
}
BENCHMARK(BM_FrameWith40Trees);

} // namespace
