#pragma once

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveDataBaseObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Cindral::Saves::Tests {

// Database GUIDs of the test scenes (the shipped definitions' own GUIDs).
inline constexpr const char* kSweep = "7a41d9c3-2e5b-4c70-8f16-3b9e1d5a7c22";
inline constexpr const char* kGlaive = "5e0c2b71-4a3d-4f6e-9b18-0c7d2e4f6a11";

// An asset's hash code as the database's log texts print it.
template <class T>
std::string Hash(const std::shared_ptr<T>& asset)
{
    return std::to_string(std::hash<const void*>{}(asset.get()));
}

// The shipped content, a headless application with the game's components, and a scene with
// an asset database loaded on demand.
class SaveDataBaseFixture : public ::testing::Test {
protected:
    SaveDataBaseFixture() { EXPECT_TRUE(GameContent::RegisterComponents(app.Components())); }
    ~SaveDataBaseFixture() override { app.Shutdown(); }

    SaveDataBaseObject* Load(const char* scene)
    {
        EXPECT_NE(app.Scenes().LoadScene(scene), nullptr);
        app.Tick();
        return SaveDataBaseObject::Instance();
    }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
};

} // namespace Cindral::Saves::Tests
