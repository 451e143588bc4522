/*
 * Checks which picture a save row gets for the save's state and sector, and that a picture which
 * is unknown or not set is logged as an error. The fixture loads the library scene and runs one
 * frame; the tests then build small saves, ask for their pictures and count matching errors in the
 * captured log. The log is not cleared between the two, so each count includes what the load
 * itself reported.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/CindralLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveState.h"
#include "ui/UISaveRows.h"

#include <gtest/gtest.h>

namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::UI::UISaveRows;
using Cindral::Saves::SaveState;
using STATE = SaveState::Data::STATE;
using TILESET = Room::TILESET;

// A library whose Quthran picture names a sprite the UI does not have and whose Velkhor
// picture is left out.
class SaveRowPictureTest : public ::testing::Test {
protected:
    SaveRowPictureTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        // The unknown sprite is reported before any test body runs, so logging has to be on ahead
        // of the load.
        Engine::Log::SetEnabled(true);
        EXPECT_NE(app.Scenes().LoadScene("TestSavePictures"), nullptr);
        app.Tick();
    }
    ~SaveRowPictureTest() override { app.Shutdown(); }

    static std::string Picture(STATE state, TILESET sector)
    {
        SaveState save;
        save.data.state = state;
        save.data.sector = sector;
        return UISaveRows::Picture(save);
    }
    int Errors(const std::string& part, const std::string& also = {}) const
    {
        // An entry counts once, and only if it is an error holding both pieces of text.
        int count = 0;
        for (const auto& entry : log.entries) {
            const std::string& text = entry.message;
            if (entry.type == Engine::LogType::Error && text.find(part) != std::string::npos &&
                text.find(also) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
};

TEST_F(SaveRowPictureTest, ABattleShowsItsTombAMissionTheExplorationAndTheHubTheHub)
{
    // The sector matters only in a battle: MORKHAL gives its own picture there but the exploration
    // picture in DUNGEON. A battle in TEST falls back to the hub. QUTHRAN and VELKHOR are not
    // listed, as their pictures are the broken ones.
    const struct {
        STATE state;
        TILESET sector;
        const char* picture;
    } cases[] = {
        {STATE::BATTLE, TILESET::SETHNAR, "Saves/Sethnar"},   {STATE::BATTLE, TILESET::MORKHAL, "Saves/Morkhal"},
        {STATE::BATTLE, TILESET::TIRZHEL, "Saves/Tirzhel"},   {STATE::BATTLE, TILESET::ASHBARAD, "Saves/Ashbarad"},
        {STATE::BATTLE, TILESET::STARHOLD, "Saves/Starhold"}, {STATE::BATTLE, TILESET::TEST, "Saves/Hub"},
        {STATE::DUNGEON, TILESET::MORKHAL, "Saves/Exploration"}, {STATE::DUNGEON, TILESET::TEST, "Saves/Exploration"},
        {STATE::STARHOLD, TILESET::SETHNAR, "Saves/Hub"},     {STATE::STARHOLD, TILESET::TEST, "Saves/Hub"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + "/" + std::to_string(static_cast<int>(c.sector)));
        EXPECT_EQ(Picture(c.state, c.sector), c.picture);
    }
    // The unknown sprite's message contains "save" through its field name, so a count of 1 means
    // that none of the ten lookups above added a matching error.
    EXPECT_EQ(Errors("save"), 1) << "only the content's unknown sprite so far";
}

TEST_F(SaveRowPictureTest, AnUnknownOrMissingPictureIsAnErrorNamingIt)
{
    EXPECT_EQ(Errors("'saveQuthranScreenshot' names the picture \"Saves/Nowhere\"", "TestSavePictures"), 1)
        << "the file and the field";
    // This count must be read before the lookup below, because the lookup is what raises the
    // error.
    EXPECT_EQ(Errors("saveVelkhorScreenshot"), 0) << "left out: reported when a row needs it";
    EXPECT_EQ(Picture(STATE::BATTLE, TILESET::VELKHOR), "");
    EXPECT_EQ(Errors("'saveVelkhorScreenshot' is not set"), 1);
}

} // namespace
