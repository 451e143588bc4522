/*
 * Tests the lookups of CindralLibrary on a bare component, with no campaign and no shipped fields.
 * The fixture adds the component to an object in a new scene, and each test fills the public lists
 * by hand before asking for sectors or commander identities. The identity tests also follow
 * currentInfoIndex, the position that decides which identity is handed out next. A separate test
 * at the end loads sector definitions from files to check how tileset numbers are validated.
 */
#include "support/DefinitionFolder.h"

#include "entities/CindralLibrary.h"
#include "entities/SectorConfig.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
namespace {

using TILESET = Exploration::Room::TILESET;

class CindralLibraryLookupTest : public ::testing::Test {
protected:
    CindralLibraryLookupTest()
    {
        // The component belongs to the scene inside app, and library merely points to it, so the
        // pointer is valid as long as app keeps that scene.
        library = app.Scenes().CreateScene("Config")->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
    }

    // Sets the tileset alone; the other fields keep their defaults until a test fills them in.
    static std::shared_ptr<SectorConfig> Sector(TILESET tileset)
    {
        auto sector = std::make_shared<SectorConfig>();
        sector->sector = tileset;
        return sector;
    }

    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    CindralLibrary* library = nullptr;
};

TEST_F(CindralLibraryLookupTest, SectorOfATilesetIsTheFirstListedOne)
{
    const auto morkhal = Sector(TILESET::MORKHAL);
    const auto sethnar = Sector(TILESET::SETHNAR);
    const auto secondMorkhal = Sector(TILESET::MORKHAL);
    // The leading null checks that the search passes over empty entries. The second Morkhal sector
    // can never be returned, because the first match wins.
    library->sectorConfigs = {nullptr, morkhal, sethnar, secondMorkhal};
    EXPECT_EQ(library->GetSectorConfig(TILESET::MORKHAL), morkhal);
    EXPECT_EQ(library->GetSectorConfig(TILESET::SETHNAR), sethnar);
    EXPECT_EQ(library->GetSectorConfig(TILESET::VELKHOR), nullptr);
}

TEST_F(CindralLibraryLookupTest, IdentitiesAreHandedOutInTurn)
{
    // Asked before the list is filled: wrapping an index by a size of zero would be undefined in
    // C++, so an empty list has to be answered first.
    EXPECT_EQ(library->GetForgewrightInfo(0), nullptr) << "no identities";
    std::vector<std::shared_ptr<Hub::ForgewrightInfo>> infos;
    for (int i = 0; i < 3; ++i) infos.push_back(std::make_shared<Hub::ForgewrightInfo>());
    library->forgewrightInfos = infos;
    // Indexes past the end wrap round: 3 gives 0, 7 gives 7 % 3 = 1, and the largest 32-bit int,
    // 2147483647, also leaves 1. A negative index does not wrap but gives the first identity,
    // since -4 % 3 is -1 in C++ and would fall outside the list.
    const struct {
        int index;
        int expected;
    } cases[] = {{0, 0}, {2, 2}, {3, 0}, {7, 1}, {-4, 0}, {std::numeric_limits<int>::max(), 1}};
    for (const auto& c : cases) EXPECT_EQ(library->GetForgewrightInfo(c.index), infos[c.expected]) << c.index;
}

// What: identities handed to new commanders in turn, and the lookups around them.
// Actions: ask four times for the next of three, preview, look positions up; then empty the list.
// End state: first, second, third, first; the preview gives the second without moving on; an
// empty list gives none from every lookup and the position counter is left alone.
TEST_F(CindralLibraryLookupTest, NextIdentitiesComeInListOrderAndStartAgain)
{
    std::vector<std::shared_ptr<Hub::ForgewrightInfo>> infos;
    for (int i = 0; i < 3; ++i) infos.push_back(std::make_shared<Hub::ForgewrightInfo>());
    library->forgewrightInfos = infos;
    // Asked before the first hand-out, the preview gives the first identity and leaves it to be
    // handed out next.
    EXPECT_EQ(library->GetNextForgewrightInfoPreview(), infos[0]);
    const int expected[] = {0, 1, 2, 0};
    for (const int position : expected) EXPECT_EQ(library->GetNextForgewrightInfo(), infos[position]) << position;
    EXPECT_EQ(library->GetNextForgewrightInfoPreview(), infos[1]);
    EXPECT_EQ(library->GetNextForgewrightInfoPreview(), infos[1]) << "the preview does not advance";
    EXPECT_EQ(library->GetNextForgewrightInfo(), infos[1]);

    // Past the end (a shorter list than when the counter moved), both start at the first.
    library->currentInfoIndex = 5;
    EXPECT_EQ(library->GetNextForgewrightInfoPreview(), infos[0]);
    EXPECT_EQ(library->GetNextForgewrightInfo(), infos[0]);
    // The counter restarts from the beginning: handing out position 0 moves it to 1, not from 5 to
    // 6.
    EXPECT_EQ(library->currentInfoIndex, 1);

    EXPECT_EQ(library->GetIndexForgewrightInfo(infos[2]), 2);
    // Identities are matched by pointer. This new one has the same default contents as those in
    // the list and is still not found.
    EXPECT_EQ(library->GetIndexForgewrightInfo(std::make_shared<Hub::ForgewrightInfo>()), -1);
    EXPECT_EQ(library->GetIndexForgewrightInfo(nullptr), -1);

    // The local infos vector keeps the identities alive, so infos[0] is a real object that the
    // library no longer lists.
    library->forgewrightInfos.clear();
    EXPECT_EQ(library->GetNextForgewrightInfo(), nullptr);
    EXPECT_EQ(library->GetNextForgewrightInfoPreview(), nullptr);
    EXPECT_EQ(library->GetForgewrightInfo(1), nullptr);
    EXPECT_EQ(library->GetIndexForgewrightInfo(infos[0]), -1);
    EXPECT_EQ(library->currentInfoIndex, 1);
}

// Commander records made one after another take the next free identities, and keep theirs.
TEST_F(CindralLibraryLookupTest, NewCommanderRecordsTakeTheNextFreeIdentity)
{
    // The records below are given no library, so this first makes sure that the shared instance is
    // the one the test fills.
    ASSERT_EQ(CindralLibrary::Instance(), library);
    const std::vector<std::shared_ptr<Hub::ForgewrightInfo>> infos{std::make_shared<Hub::ForgewrightInfo>(),
                                                                    std::make_shared<Hub::ForgewrightInfo>()};
    library->forgewrightInfos = infos;
    Hub::ForgewrightData first;
    Hub::ForgewrightData second;
    EXPECT_EQ(first.GetInfo(), infos[0]);
    EXPECT_EQ(second.GetInfo(), infos[1]);
    EXPECT_EQ(first.GetInfo(), infos[0]) << "an identity once taken stays";
}

TEST_F(CindralLibraryLookupTest, SectorColourAndBannerFallBackWithoutTheSector)
{
    auto morkhal = Sector(TILESET::MORKHAL);
    morkhal->sectorColor = {0.25f, 0.5f, 0.75f, 1.0f};
    morkhal->sectorBanner = "Sectors/BannerMorkhal";
    library->sectorConfigs = {morkhal};
    EXPECT_EQ(library->GetSectorColor(TILESET::MORKHAL), (Brasswick::Engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(library->GetSectorSprite(TILESET::MORKHAL), "Sectors/BannerMorkhal");
    // A tileset without a sector gives opaque white and an empty banner path, so callers need no
    // null check.
    EXPECT_EQ(library->GetSectorColor(TILESET::QUTHRAN), (Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(library->GetSectorSprite(TILESET::QUTHRAN), "");
}

} // namespace
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Entities {
namespace {

// Loads two sectors with bad tileset numbers next to a good one, and expects errors for the bad
// ones while the good one is still registered.
TEST(SectorConfigTest, UnknownTilesetIsALoadErrorNamingTheSector)
{
    DefinitionFolder folder;
    folder.Write("SectorConfig", "BadSector", R"("sector": 8)");
    // The number is 2 to the power of 32, plus 2. Cut to 32 bits it would read as 2, so the range
    // has to be checked on the full value.
    folder.Write("SectorConfig", "WideSector", R"("sector": 4294967298)");
    folder.Write("SectorConfig", "GoodSector", R"("sector": 6, "displayUnlockPopup": true)");
    const auto& result = folder.Load();
    EXPECT_TRUE(folder.ErrorNames("BadSector"));
    EXPECT_TRUE(folder.ErrorNames("WideSector"));
    // Exactly one error for each bad file, and none for GoodSector.
    EXPECT_EQ(result.errors.size(), 2u);
    const auto good = folder.registry.FindByName<SectorConfig>("GoodSector");
    ASSERT_NE(good, nullptr);
    // The number 6 in the file is read as VELKHOR.
    EXPECT_EQ(good->sector, Exploration::Room::TILESET::VELKHOR);
    EXPECT_TRUE(good->displayUnlockPopup);
}

} // namespace
} // namespace Cindral::Dungeon::Entities
