#include "support/DefinitionFolder.h"

#include "entities/CindralLibrary.h"
#include "entities/SectorConfig.h"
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
        library = app.Scenes().CreateScene("Config")->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
    }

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
    library->sectorConfigs = {nullptr, morkhal, sethnar, secondMorkhal};
    EXPECT_EQ(library->GetSectorConfig(TILESET::MORKHAL), morkhal);
    EXPECT_EQ(library->GetSectorConfig(TILESET::SETHNAR), sethnar);
    EXPECT_EQ(library->GetSectorConfig(TILESET::VELKHOR), nullptr);
}

TEST_F(CindralLibraryLookupTest, IdentitiesAreHandedOutInTurn)
{
    EXPECT_EQ(library->GetForgewrightInfo(0), nullptr) << "no identities";
    std::vector<std::shared_ptr<Hub::ForgewrightInfo>> infos;
    for (int i = 0; i < 3; ++i) infos.push_back(std::make_shared<Hub::ForgewrightInfo>());
    library->forgewrightInfos = infos;
    const struct {
        int index;
        int expected;
    } cases[] = {{0, 0}, {2, 2}, {3, 0}, {7, 1}, {-4, 0}, {std::numeric_limits<int>::max(), 1}};
    for (const auto& c : cases) EXPECT_EQ(library->GetForgewrightInfo(c.index), infos[c.expected]) << c.index;
}

} // namespace
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Entities {
namespace {

TEST(SectorConfigTest, UnknownTilesetIsALoadErrorNamingTheSector)
{
    DefinitionFolder folder;
    folder.Write("SectorConfig", "BadSector", R"("sector": 8)");
    folder.Write("SectorConfig", "WideSector", R"("sector": 4294967298)");
    folder.Write("SectorConfig", "GoodSector", R"("sector": 6, "displayUnlockPopup": true)");
    const auto& result = folder.Load();
    EXPECT_TRUE(folder.ErrorNames("BadSector"));
    EXPECT_TRUE(folder.ErrorNames("WideSector"));
    EXPECT_EQ(result.errors.size(), 2u);
    const auto good = folder.registry.FindByName<SectorConfig>("GoodSector");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->sector, Exploration::Room::TILESET::VELKHOR);
    EXPECT_TRUE(good->displayUnlockPopup);
}

} // namespace
} // namespace Cindral::Dungeon::Entities
