#include "HeadlessTutorialReader.h"

#include "ui/UITutoStoryManager.h"

#include <gtest/gtest.h>

namespace {

void ReadAtOnce()
{
    if (HeadlessTutorialReader::reading) Cindral::UI::UITutoStoryManager::EndDisplay();
}

class ReaderEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Cindral::UI::UITutoStoryManager::OnOpened.Add(&ReadAtOnce); }
    void TearDown() override { Cindral::UI::UITutoStoryManager::OnOpened.Remove(&ReadAtOnce); }
};

[[maybe_unused]] ::testing::Environment* const reader = ::testing::AddGlobalTestEnvironment(new ReaderEnvironment);

} // namespace
