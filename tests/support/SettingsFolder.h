#pragma once

#include "support/TemporaryFolder.h"

#include "platform/settings/PlayerPrefs.h"

#include <gtest/gtest.h>

// Keeps the player's settings store of a whole test program in a temporary folder, so runs that
// read key bindings or settings never write the real data folder. Register it once per program:
//   const auto* settings = ::testing::AddGlobalTestEnvironment(new SettingsFolder);
class SettingsFolder : public ::testing::Environment {
public:
    void SetUp() override { Brasswick::Engine::PlayerPrefs::SetFolderForTests(folder.Path()); }
    void TearDown() override { Brasswick::Engine::PlayerPrefs::ResetForTests(); }

private:
    TemporaryFolder folder;
};
