#pragma once

// The mission interface's party row, statistics panel, exploration party bar and canticle
// panels, for a stage that plays battle or exploration tasks without the whole interface: the
// test scene "TestPartyScreens" (those shipped screens under a mission interface root of their
// own), loaded into the running application.

#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"

inline bool LoadPartyScreens(Brasswick::Engine::Application& app)
{
    return app.Scenes().LoadScene("TestPartyScreens", Brasswick::Engine::LoadSceneMode::Additive) != nullptr;
}
