#pragma once

namespace Brasswick::GameSystems::Contexts {

// The four slots of a layer, in the order every walk visits them.
enum class GameContextIndex { MAIN = 0, SUB1 = 1, SUB2 = 2, SUB3 = 3 };

const char* GameContextIndexName(GameContextIndex slot);

} // namespace Brasswick::GameSystems::Contexts
