/*
 * Checks libraries that hold template paths as text, using each class's Fields table of names and
 * member pointers. One scene fills the slots with a prefix plus the slot's own name, another
 * leaves the fields out, and generic helpers walk the table to compare. Libraries are reached
 * through their static Instance, so a test loads its scene and ticks before calling a helper. A
 * library can also be loaded without a scene, as the wrong-type check does.
 */
#include "support/GameContent.h"

#include "entities/EntityConfig.h"
#include "entities/EntityLibrary.h"
#include "framework/Libraries/ExplorationLibrary.h"
#include "ui/HUDLibrary.h"
#include "framework/Libraries/MapLibrary.h"
#include "framework/Libraries/PostProcessLibrary.h"
#include "framework/Libraries/RoomLibrary.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/core/Application.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Brasswick::Libraries {
namespace {

// The test scenes give slot `name` of a registry the value prefix + name, so a slot read under
// the wrong name, or two names landing in one member, shows as a wrong value.
template <class T>
void ExpectEverySlotNamed(const std::string& prefix, std::size_t slots)
{
    SCOPED_TRACE(prefix);
    const T* library = T::Instance();
    ASSERT_NE(library, nullptr);
    // A slot dropped from the table would escape the loop below, so the count is checked first.
    ASSERT_EQ(T::Fields().size(), slots);
    std::set<std::string_view> names;
    for (const LibraryField<T>& field : T::Fields()) {
        // insert reports false for a name already in the set, which catches a name listed twice.
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        std::string expected = prefix;
        expected += field.name;
        // The member pointer reads the slot itself: prefabHUDCover1x1 under the prefix HUDLibrary/
        // must hold HUDLibrary/prefabHUDCover1x1.
        EXPECT_EQ(library->*field.member, expected) << field.name;
    }
}

template <class T>
void ExpectEverySlotEmpty()
{
    // The scene has to be loaded here too: a null instance is a failure, not an empty library.
    const T* library = T::Instance();
    ASSERT_NE(library, nullptr);
    for (const LibraryField<T>& field : T::Fields()) EXPECT_EQ(library->*field.member, "") << field.name;
}

class ReferenceLibrariesTest : public ::testing::Test {
protected:
    ReferenceLibrariesTest() { EXPECT_TRUE(GameContent::RegisterComponents(app.Components())); }
    ~ReferenceLibrariesTest() override { app.Shutdown(); }

    // Declared before app, so the assets are in place when a scene refers to them and outlive the
    // application.
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
};

TEST_F(ReferenceLibrariesTest, EverySlotLoadsFromTheSceneUnderItsFieldName)
{
    ASSERT_NE(app.Scenes().LoadScene("TestReferenceLibraries"), nullptr);
    app.Tick();

    ExpectEverySlotNamed<ExplorationLibrary>("ExplorationLibrary/", 22);
    ExpectEverySlotNamed<HUDLibrary>("HUDLibrary/", 17);
    ExpectEverySlotNamed<PostProcessLibrary>("PostProcessLibrary/", 2);
    ExpectEverySlotNamed<RoomLibrary>("RoomLibrary/", 1);
    ExpectEverySlotNamed<ShapeLibrary>("ShapeLibrary/", 9);
    ExpectEverySlotNamed<UIDungeonLibrary>("UIDungeonLibrary/", 19);
    // The prefix here is a folder path, not the class name as in the calls above.
    ExpectEverySlotNamed<VFXLibrary>("Effects/VFX/", 148);

    // A few through the members themselves, and the table's order is the field order.
    const VFXLibrary& vfx = *VFXLibrary::Instance();
    EXPECT_EQ(vfx.brutePistolAttack, "Effects/VFX/brutePistolAttack");
    // Ligthning and Lightning both occur in these names. The name is also the key in the scene, so
    // a respelling on one side alone leaves the slot unfilled.
    EXPECT_EQ(vfx.zephelPistolLigthning, "Effects/VFX/zephelPistolLigthning");
    EXPECT_EQ(vfx.scorvaneBlasterOthrinLightningAttack, "Effects/VFX/scorvaneBlasterOthrinLightningAttack");
    EXPECT_EQ(vfx.scorvaneBlasterOthrinLigthningFloor, "Effects/VFX/scorvaneBlasterOthrinLigthningFloor");
    EXPECT_EQ(vfx.orrivaxFireWave, "Effects/VFX/orrivaxFireWave");
    EXPECT_EQ(VFXLibrary::Fields().front().name, "brutePistolAttack");
    EXPECT_EQ(VFXLibrary::Fields()[8].name, "zephelPistolLigthning");
    EXPECT_EQ(VFXLibrary::Fields().back().name, "orrivaxFireWave");
    EXPECT_EQ(HUDLibrary::Instance()->prefabHUDCover1x1, "HUDLibrary/prefabHUDCover1x1");
    EXPECT_EQ(UIDungeonLibrary::Instance()->glyphBank, "UIDungeonLibrary/glyphBank");
    EXPECT_EQ(PostProcessLibrary::Instance()->lumivellPostProcess, "PostProcessLibrary/lumivellPostProcess");

    // The configuration asset is the content's own, by identity.
    ASSERT_NE(EntityLibrary::Instance(), nullptr);
    // Without this check, two null pointers would compare equal in the next one.
    ASSERT_NE(content.Named<Cindral::Dungeon::Entities::EntityConfig>("EntityConfig_Default"), nullptr);
    EXPECT_EQ(EntityLibrary::Instance()->entityConfig,
              content.Named<Cindral::Dungeon::Entities::EntityConfig>("EntityConfig_Default"));
}

TEST_F(ReferenceLibrariesTest, MissingFieldsHoldNothingAndLookupsAnswerNone)
{
    ASSERT_NE(app.Scenes().LoadScene("TestEmptyLibraries"), nullptr);
    app.Tick();

    ExpectEverySlotEmpty<ExplorationLibrary>();
    ExpectEverySlotEmpty<HUDLibrary>();
    ExpectEverySlotEmpty<PostProcessLibrary>();
    ExpectEverySlotEmpty<RoomLibrary>();
    ExpectEverySlotEmpty<ShapeLibrary>();
    ExpectEverySlotEmpty<UIDungeonLibrary>();
    ExpectEverySlotEmpty<VFXLibrary>();
    ASSERT_NE(EntityLibrary::Instance(), nullptr);
    EXPECT_EQ(EntityLibrary::Instance()->entityConfig, nullptr);
    EXPECT_EQ(HUDLibrary::Instance()->PrefabHUDTextInfo(), "");

    const MapLibrary* map = MapLibrary::Instance();
    ASSERT_NE(map, nullptr);
    // The tile picker answers with an empty optional, the shape pickers with a null pointer.
    EXPECT_EQ(map->GetRandomGridTile(), std::nullopt);
    EXPECT_EQ(map->GetRandomRoomShape(), nullptr);
    EXPECT_EQ(map->GetRandomColumnShape(), nullptr);
    EXPECT_EQ(map->roomTile, "");
    EXPECT_EQ(map->prBridgeEnd, "");
    // An absent pattern leaves the library with one equal to a value-initialised Pattern.
    EXPECT_EQ(map->pattern, MapLibrary::Pattern{});
}

TEST_F(ReferenceLibrariesTest, ASlotThatIsNotTextFailsTheComponent)
{
    VFXLibrary vfx;
    try {
        // A number is rejected, not converted to text, and the error has to name the slot, so that
        // one bad entry can be found among 148.
        vfx.LoadFields(Engine::FieldReader(nlohmann::json{{"zephelPistolLigthning", 3}}, "vfx"));
        FAIL() << "a number was read as a template path";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("zephelPistolLigthning"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Brasswick::Libraries
