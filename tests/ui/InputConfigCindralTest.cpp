#include "framework/input/InputContextAll.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputProviderComputer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using ::testing::ElementsAre;
using Brasswick::Input::InputManager;

TEST(InputConfigCindralTest, RegistersTheMissionContextsInOrderAndTheAlwaysOnOne)
{
    const InputConfigCindral config;
    std::vector<std::string> names;
    for (const Brasswick::Input::InputClass& type : config.ContextClasses()) names.push_back(type.Name());
    EXPECT_THAT(names, ElementsAre("InputContextNone", "InputContextControlCamera", "InputContextUIVexilAwakening",
                                   "InputContextStoryMessage", "InputContextExploIdle", "InputContextExploEvent",
                                   "InputContextExploLeaveDungeon", "InputContextControlUnit", "InputContextControlSkill",
                                   "InputContextLumivell", "InputContextUICanticle", "InputContextDeployCindralEntities",
                                   "InputContextAll"));
    EXPECT_EQ(config.ContextAllType(), Brasswick::Input::InputClass::Of<Brasswick::Input::InputContextAll>());
}

TEST(InputConfigCindralTest, TheMissionsManagerStartsWithTheEmptyContextsAndTheAlwaysOnOne)
{
    InputManager::Initialize(nullptr, std::make_shared<InputConfigCindral>(), std::make_shared<InputProviderComputer>());
    EXPECT_EQ(InputManager::ContextsToString(),
              "Context 0: InputContextNone\n\nContext 1: InputContextNone\n\nContext 2: InputContextNone\n\n"
              "Context 3: InputContextAll\n\n");
    InputManager::SetContext<InputContextExploIdle>(0);
    EXPECT_TRUE(InputManager::HasContext<InputContextExploIdle>());
    InputManager::Destroy();
}

} // namespace
} // namespace Cindral::Dungeon::UI
