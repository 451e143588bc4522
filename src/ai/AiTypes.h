#pragma once

namespace Brasswick::Engine {
class BehaviourNodeRegistry;
class SharedVariableKinds;
}

namespace Cindral::Dungeon::AI {

// The AI's node types and shared-variable kinds, for the registries the game reads its
// behaviour trees with.
class AiTypes {
public:
    // False when one could not be added (each refusal is logged by the registry).
    static bool Register(Brasswick::Engine::BehaviourNodeRegistry& nodes, Brasswick::Engine::SharedVariableKinds& kinds);
};

} // namespace Cindral::Dungeon::AI
