#include "HeadlessTutorialReader.h"

#include "blackbox/StandInCalls.h"
#include "ui/UITutoStoryManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cindral::UI::UITutoStoryManager;

void ReadAtOnce()
{
    if (!UITutoStoryManager::IsShowing()) return;
    const auto& messages = UITutoStoryManager::Displays().back().messages;
    Cindral::Dungeon::Blackbox::StandInCalls::Note("TutorialPopup " + (messages.empty() ? std::string() : messages.front()));
    if (HeadlessTutorialReader::reading) UITutoStoryManager::EndDisplay();
}

class ReaderEnvironment : public ::testing::Environment {
public:
    void SetUp() override { UITutoStoryManager::OnOpened.Add(&ReadAtOnce); }
    void TearDown() override { UITutoStoryManager::OnOpened.Remove(&ReadAtOnce); }
};

[[maybe_unused]] ::testing::Environment* const reader = ::testing::AddGlobalTestEnvironment(new ReaderEnvironment);

} // namespace
