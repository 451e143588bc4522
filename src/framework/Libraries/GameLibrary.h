#pragma once

#include "framework/GameSystems/ScriptableObjectSingleton.h"
#include "framework/Libraries/GameLibrarySystem.h"
#include "framework/Libraries/IGameLibrary.h"

namespace Brasswick::Libraries {

// A singleton data asset listed by the game library system: reading its Instance first makes
// sure the system has registered its libraries.
template <class T>
class GameLibrary : public GameSystems::ScriptableObjectSingleton<T>, public IGameLibrary {
public:
    static T* Instance()
    {
        GameLibrarySystem::Load();
        return GameSystems::ScriptableObjectSingleton<T>::Instance();
    }
};

} // namespace Brasswick::Libraries
