// Units whose template draws nothing are never invisible. On a small content folder holding the
// shipped sides, markers and figure parts beside two unit templates of its own (a tomb warrior
// without a model, a commander whose model comes after the spawn): the warrior is drawn as a
// marker of its side's colour with one warning naming its template; the commander loses its
// marker once its own model is there; a unit with a model of its own gets none.

#include "EntityTestSupport.h"

#include "entities/EntityPrefab.h"
#include "entities/NodeModelMarker.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <fstream>

namespace EntityTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::MeshRenderer;
using Cindral::Dungeon::Entities::EntityPrefab;
using Cindral::Dungeon::Entities::NodeModelMarker;

constexpr const char* kVexil = "8f02a794-3664-4b61-b1a4-d9e63b442aaf";

// The shipped files the units need, copied, and the test's own templates written beside them.
std::filesystem::path MarkerContent(const TemporaryFolder& folder)
{
    namespace fs = std::filesystem;
    const fs::path shipped = SceneTests::ContentDir();
    for (const char* part : {"definitions/entities/Player_Vexil.json", "definitions/entities/Player_Cindral.json",
                             "definitions/entities/Faction_Vexil.json", "definitions/entities/Faction_Cindral.json",
                             "definitions/entities/Faction_Neutral.json", "definitions/entities/Faction_Kyrathi.json",
                             "templates/Markers", "templates/Figures", "models/Figures", "materials/Figures"}) {
        fs::create_directories((folder / part).parent_path());
        fs::copy(shipped / part, folder / part, fs::copy_options::recursive);
    }
    fs::create_directories(folder / "templates/Units");
    const auto write = [&](const char* name, const std::string& text) { std::ofstream(folder / name) << text; };
    write("templates/Units/Bare.json", std::string(R"({ "name": "Bare", "components": [ { "type": "Node" },
        { "type": "NodeVexilWarrior", "fields": { "player": ")") + kVexil + R"(" } } ],
        "children": [ { "name": "Model" } ] })");
    write("templates/Units/Dressed.json", std::string(R"({ "name": "Dressed", "components": [ { "type": "Node" },
        { "type": "NodeVexilWarrior", "fields": { "player": ")") + kVexil + R"(" } } ],
        "children": [ { "name": "Model", "template": "Figures/VexilWarrior" } ] })");
    return folder.Path();
}

// The folder comes first, so that it is there when the content fixture is made on it.
struct MarkerFolder {
    TemporaryFolder folder;
};

class NodeModelMarkerTest : public MarkerFolder, public ContentFixture {
protected:
    NodeModelMarkerTest() : ContentFixture(MarkerContent(folder)) {}
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Templates name their side by GUID, looked up in the running game's registry.
        Brasswick::Engine::ContentRegistry::SetCurrent(registry.get());
    }
    void TearDown() override
    {
        Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
        ContentFixture::TearDown();
    }

    GameObject* Make(const std::string& path)
    {
        std::string error;
        auto prefab = EntityPrefab::Load(path, "test", &error);
        EXPECT_NE(prefab, nullptr) << error;
        GameObject* made = prefab ? prefab->Instantiate(nullptr, &error) : nullptr;
        EXPECT_NE(made, nullptr) << error;
        return made;
    }
    int Warnings(const std::string& text) const
    {
        int count = 0;
        for (const auto& entry : log.entries) {
            if (entry.type == Brasswick::Engine::LogType::Warning && entry.message.find(text) != std::string::npos) ++count;
        }
        return count;
    }
    static GameObject* MarkerOf(const GameObject& object)
    {
        const auto* marker = object.GetComponent<NodeModelMarker>();
        return marker ? marker->Marker() : nullptr;
    }
    static std::size_t Renderers(const GameObject& object)
    {
        return object.GetComponentsInChildren<MeshRenderer>(true).size();
    }
};

TEST_F(NodeModelMarkerTest, AUnitWithoutAModelIsDrawnAsAMarkerOfItsSideOnceWarned)
{
    GameObject* first = Make("Units/Bare");
    GameObject* second = Make("Units/Bare");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Warnings("'Units/Bare' has no model"), 1) << "one warning for the template, not one per unit";
    EXPECT_EQ(MarkerOf(*first), nullptr) << "nothing is made before the unit is first shown";

    app->Tick();
    for (GameObject* unit : {first, second}) {
        GameObject* marker = MarkerOf(*unit);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->Name(), "MarkerVexil") << "the template puts the unit on the tomb's side";
        EXPECT_GT(Renderers(*marker), 0u);
    }
    const std::size_t drawn = Renderers(*first);
    app->Tick();
    EXPECT_EQ(Renderers(*first), drawn) << "made once, not every frame";
}

TEST_F(NodeModelMarkerTest, TheMarkerGoesOnceTheUnitsOwnModelIsThere)
{
    GameObject* unit = Make("Units/Bare");
    ASSERT_NE(unit, nullptr);
    app->Tick();
    ASSERT_NE(MarkerOf(*unit), nullptr);

    // Its own model put on after the spawn, as a commander's cosmetic model is.
    ASSERT_NE(app->Scenes().Instantiate("Figures/CindralCommander", unit), nullptr);
    const std::size_t own = Renderers(*app->Scenes().Instantiate("Figures/CindralCommander", nullptr));
    app->Tick();
    app->Tick();
    EXPECT_EQ(unit->GetComponent<NodeModelMarker>(), nullptr);
    EXPECT_EQ(Renderers(*unit), own) << "only the unit's own parts are left";
}

TEST_F(NodeModelMarkerTest, ATemplateThatDrawsAModelGetsNoMarker)
{
    GameObject* unit = Make("Units/Dressed");
    ASSERT_NE(unit, nullptr);
    app->Tick();
    EXPECT_EQ(unit->GetComponent<NodeModelMarker>(), nullptr);
    EXPECT_EQ(Warnings("has no model"), 0);
}

} // namespace
} // namespace EntityTests
