#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "tasks/events/DungeonEventSoundKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DungeonEventSoundKeyTestFile {

using Cindral::Dungeon::Exploration::DungeonEventSoundKey;
using Brasswick::Engine::LogType;

// The game's audio over the shipped content, its table read.
class DungeonEventSoundKeyTest : public ::testing::Test {
protected:
    DungeonEventSoundKeyTest() { DungeonEventSoundKey::ForgetLogged(); }
    ~DungeonEventSoundKeyTest() override { DungeonEventSoundKey::ForgetLogged(); }

    std::unique_ptr<Brasswick::Engine::Application> app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
};

// What is tested: the sound keys an event's content names, against the shipped audio table.
// Expected: a mapped key plays as itself; an empty key plays nothing and says nothing; an unknown
// key or a file path plays nothing.
TEST_F(DungeonEventSoundKeyTest, OnlyKeysOfTheAudioTablePlay)
{
    LogCapture log;
    struct Case {
        const char* key;
        const char* played;
    };
    const std::vector<Case> cases{
        {"event:/VO/Archivist/VO_Archivist_Murmur", "event:/VO/Archivist/VO_Archivist_Murmur"},
        {"", ""},
        {"event:/VO/Archivist/No_Such_Line", ""},
        {"audio/ui_click.wav", ""},
        {"../../etc/passwd", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DungeonEventSoundKey::Checked(c.key, "customFmodEvent"), c.played) << c.key;
    EXPECT_EQ(log.Count(LogType::Warning, {"customFmodEvent", "event:/VO/Archivist/No_Such_Line"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"customFmodEvent", "audio/ui_click.wav"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"event:/VO/Archivist/VO_Archivist_Murmur"}), 0) << "a mapped key says nothing";
}

// What is tested: an unknown key named again and again (a line replayed each time its event shows).
// Expected: one warning for the key, naming the field; nothing plays each time.
TEST_F(DungeonEventSoundKeyTest, AnUnknownKeyIsLoggedOnce)
{
    LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DungeonEventSoundKey::Checked("event:/UI/Missing_Click", "fmodEventClick"), "");
    EXPECT_EQ(log.Count(LogType::Warning, {"fmodEventClick", "event:/UI/Missing_Click"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

} // namespace DungeonEventSoundKeyTestFile
