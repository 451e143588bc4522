/*
 * Gives the label of a slot for log text; a value cast from outside the four slots falls through
 * to "?".
 */
#include "framework/GameSystems/Contexts/GameContextIndex.h"

namespace Brasswick::GameSystems::Contexts {

const char* GameContextIndexName(GameContextIndex slot)
{
    switch (slot) {
    case GameContextIndex::MAIN: return "MAIN";
    case GameContextIndex::SUB1: return "SUB1";
    case GameContextIndex::SUB2: return "SUB2";
    case GameContextIndex::SUB3: return "SUB3";
    }
    return "?";
}

} // namespace Brasswick::GameSystems::Contexts
