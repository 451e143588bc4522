#pragma once

#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"

// The context system and its two built-in contexts outlive a test's scenes as singletons: a
// test that made them forgets them, so the next one starts without.
inline void ForgetContextSingletons()
{
    using namespace Brasswick::GameSystems::Contexts;
    if (GameContextNone::Instance()) GameContextNone::Instance()->SetInstance(nullptr);
    if (GameContextTemporary::Instance()) GameContextTemporary::Instance()->SetInstance(nullptr);
    GameContextSystem::SetInstance(nullptr);
}
