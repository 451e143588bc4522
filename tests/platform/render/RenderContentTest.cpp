#include "RenderTestSupport.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"

namespace RenderTests {

namespace {

// Gives the tests short access to the content loader of the fixture's running application.
class RenderContentTest : public RenderFixture {
protected:
    // Goes through app on each call, so it cannot be used once a test has reset app.
    RenderContent& Assets() { return app->Render().Content(); }
};

} // namespace

// One material holds a colour, a float, an int and a vector, so a reader that mixes up the kinds
// shows here.
TEST_F(RenderContentTest, ReadsEveryPropertyKind)
{
    // The fractions 0.5 and 0.25 are exact in binary, which is why the checks below can compare
    // floats with plain equality.
    WriteText(Content() / "materials" / "Full.json", R"({ "shader": "Test/Lit", "renderQueue": 2100, "properties": {
        "_Color": { "color": [1, 0.5, 0, 1] }, "_Fade": { "float": 0.25 }, "_Mode": { "int": 3 },
        "_Scroll": { "vector": [1, 2, 3, 4] } } })");
    const auto material = Assets().LoadMaterial("Full");
    EXPECT_FALSE(material->IsFallback());
    EXPECT_EQ(material->Shader(), "Test/Lit");
    EXPECT_EQ(material->renderQueue, 2100);
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(material->GetFloat("_Fade"), 0.25f);
    EXPECT_EQ(material->GetInt("_Mode"), 3);
    EXPECT_EQ(material->GetVector("_Scroll"), glm::vec4(1, 2, 3, 4));
    // Asking for an absent property answers false and must not log, as the error count at the end
    // confirms.
    EXPECT_FALSE(material->HasProperty("_Missing"));
    EXPECT_EQ(Assets().LoadMaterial("Full"), material);  // loaded once
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Each case breaks a material in one way. The load must return a fallback, log one error with the
// listed fragments, and the object using it must still be drawn.
TEST_F(RenderContentTest, BrokenMaterialsDrawMagentaAndSayWhy)
{
    struct Case {
        const char* name;
        const char* text;  // null: no file
        // Fragments to look for in the error log: normally the file, then the path of the faulty
        // property, then the bad value.
        std::vector<std::string> said;
    };
    // The cases run from no file at all, through bad syntax, to faults inside a single property.
    // The last one has a name that climbs out of the folder, so it is refused for its name and not
    // reported as missing.
    const Case cases[] = {
        {"Missing", nullptr, {"Missing", "is missing"}},
        {"NotJson", "{ shader: ", {"NotJson.json", "not valid JSON"}},
        {"NoShader", R"({ "properties": {} })", {"NoShader.json", "'shader'"}},
        {"UnknownShader", R"({ "shader": "Nope/Shader" })", {"UnknownShader.json", "'shader'", "Nope/Shader"}},
        {"BadKind", R"({ "shader": "Test/Lit", "properties": { "_Color": { "colour": [1, 0, 0, 1] } } })",
         {"BadKind.json", "properties._Color", "colour"}},
        {"ShortColor", R"({ "shader": "Test/Lit", "properties": { "_Color": { "color": [1, 0] } } })",
         {"ShortColor.json", "properties._Color"}},
        {"UnknownGlobal", R"({ "shader": "Test/Lit", "properties": { "_Color": { "color": [1, 0, 0, 1], "global": "Team/Nope" } } })",
         {"UnknownGlobal.json", "properties._Color.global", "Team/Nope"}},
        {"GlobalFloat", R"({ "shader": "Test/Lit", "properties": { "_Fade": { "float": 1, "global": "Team/Primary" } } })",
         {"GlobalFloat.json", "properties._Fade.global", "only a colour"}},
        {"GlobalNotName", R"({ "shader": "Test/Lit", "properties": { "_Color": { "color": [1, 0, 0, 1], "global": 3 } } })",
         {"GlobalNotName.json", "properties._Color.global"}},
        {"../Escape", nullptr, {"not a valid content name"}},
    };
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    // The ten boxes stand one unit apart from x = -3 to x = 6, so they do not cover one another.
    int x = -3;
    for (const Case& c : cases) {
        if (c.text) WriteText(Content() / "materials" / (std::string(c.name) + ".json"), c.text);
        // Counted before and after the load, so an earlier message that happens to hold the same
        // fragments cannot satisfy this case.
        const int before = log.Count(LogType::Error, c.said);
        const auto material = Assets().LoadMaterial(c.name);
        EXPECT_TRUE(material->IsFallback()) << c.name;
        EXPECT_EQ(log.Count(LogType::Error, c.said), before + 1) << c.name;
        // The box takes the case's name, which is how the second loop finds it again under the
        // scene's path "Test/".
        MakeBox(c.name, {static_cast<float>(x++), 0, 0}, material);
    }
    // The game runs on, and every broken one is drawn magenta.
    const DrawList& frame = Frame();
    for (const Case& c : cases) {
        // The item's colour is read from the draw list, which proves that the fallback reaches
        // rendering and is not just a flag on the material.
        const DrawList::Item* item = frame.FindItem(std::string("Test/") + c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->color, (Color{1, 0, 1, 1})) << c.name;
    }
}

// Good models are loaded first, so the log can be checked as empty before the bad ones add their
// errors.
TEST_F(RenderContentTest, ModelsArePrimitivesOrMeshesAndBrokenOnesAreBoxes)
{
    WriteText(Content() / "models" / "Pillar.json", R"({ "primitive": "cylinder", "radius": 1, "height": 4, "segments": 8 })");
    WriteText(Content() / "models" / "Tri.json", R"({ "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]],
        "submeshes": [[0, 1, 2]], "colors": [[255, 0, 0, 255], [0, 255, 0, 255], [0, 0, 255, 128]] })");
    // One vertex leaves 0 as the sole valid index, so 7 points past the end.
    WriteText(Content() / "models" / "BadIndex.json", R"({ "vertices": [[0, 0, 0]], "submeshes": [[0, 0, 7]] })");
    WriteText(Content() / "models" / "BadPrimitive.json", R"({ "primitive": "torus" })");

    const auto pillar = Assets().LoadModel("Pillar");
    // Four triangles for each of the 8 segments, 32 in all, which fits two for the side and one in
    // each cap.
    EXPECT_EQ(pillar->TriangleCount(), 8u * 4u);
    // Radius 1 gives a width and depth of 2, and the height is taken as written.
    EXPECT_EQ(pillar->GetBounds().Size(), glm::vec3(2, 4, 2));

    const auto tri = Assets().LoadModel("Tri");
    EXPECT_EQ(tri->TriangleCount(), 1u);
    ASSERT_EQ(tri->Normals().size(), 3u);  // recalculated: cross(b - a, c - a)
    // With a = (0,0,0), b = (0,1,0) and c = (1,0,0), the cross product of (0,1,0) and (1,0,0) is
    // (0,0,-1). Swapping two indices of the triangle would turn the normal round.
    EXPECT_EQ(tri->Normals()[0], glm::vec3(0, 0, -1));
    EXPECT_EQ(tri->Colors32()[2], (Color32{0, 0, 255, 128}));

    EXPECT_EQ(log.Count(LogType::Error), 0);
    for (const char* bad : {"BadIndex", "BadPrimitive", "Absent"}) {
        EXPECT_EQ(Assets().LoadModel(bad)->TriangleCount(), 12u) << bad;
    }
    EXPECT_EQ(log.Count(LogType::Error, {"BadIndex.json", "submeshes", "index 7"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"BadPrimitive.json", "primitive", "torus"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"Absent", "is missing"}), 1);
}

// Copies of a template after the first take the first copy's mesh and materials rather than
// reading the fields again: every copy must still draw the same, on its own renderer, and a
// derived renderer keeps reading what only it has.
TEST_F(RenderContentTest, EveryCopyOfATemplateDrawsWhatItsFieldsName)
{
    std::filesystem::create_directories(Content() / "templates");
    WriteText(Content() / "models" / "Pillar.json", R"({ "primitive": "cylinder", "radius": 1, "height": 4, "segments": 8 })");
    WriteText(Content() / "models" / "Tri.json", R"({ "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "submeshes": [[0, 1, 2]] })");
    WriteText(Content() / "materials" / "Stone.json", R"({ "shader": "Test/Lit" })");
    WriteText(Content() / "materials" / "Pane.json", R"({ "shader": "Test/Glass" })");
    // The child's SkinnedMeshRenderer names its mesh and a single material in its own fields,
    // unlike the parent, which splits them between a filter and a renderer.
    WriteText(Content() / "templates" / "Post.json", R"({ "name": "Post", "components": [
        { "type": "MeshFilter", "fields": { "model": "Pillar" } },
        { "type": "MeshRenderer", "fields": { "materials": ["Stone", "Pane"], "twoSided": true } } ],
        "children": [ { "name": "Flag", "components": [
            { "type": "SkinnedMeshRenderer", "fields": { "model": "Tri", "material": "Pane" } } ] } ] })");
    // Loaded up front so the checks can compare pointers: a template that resolves the same names
    // must end up with these very objects.
    const auto pillar = Assets().LoadModel("Pillar");
    const auto tri = Assets().LoadModel("Tri");
    const auto stone = Assets().LoadMaterial("Stone");
    const auto pane = Assets().LoadMaterial("Pane");

    std::vector<GameObject*> posts;
    // Three copies are altered straight after they are made, so any change that leaked into what
    // later copies take over would show in the next loop.
    for (int i = 0; i < 3; ++i) {
        posts.push_back(app->Scenes().Instantiate("Post"));
        ASSERT_NE(posts.back(), nullptr);
        // A change to one copy is its own: later copies still read the file's values.
        posts.back()->GetComponent<MeshRenderer>()->SetSharedMaterial(pane);
        posts.back()->GetComponent<MeshRenderer>()->twoSided = false;
        posts.back()->GetComponent<MeshFilter>()->SetSharedMesh(tri);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* post = app->Scenes().Instantiate("Post");
        ASSERT_NE(post, nullptr);
        EXPECT_EQ(post->GetComponent<MeshFilter>()->SharedMesh(), pillar);
        const auto* renderer = post->GetComponent<MeshRenderer>();
        ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
        EXPECT_EQ(renderer->SharedMaterials()[0], stone);
        EXPECT_EQ(renderer->SharedMaterials()[1], pane);
        EXPECT_TRUE(renderer->twoSided);
        const auto* flag = post->GetChild(0)->GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->sharedMesh, tri);
        EXPECT_EQ(flag->SharedMaterial(), pane);
        // Sharing a mesh and materials must not go as far as sharing the component itself.
        EXPECT_NE(renderer, posts[0]->GetComponent<MeshRenderer>());
    }
    // The first slot changed on each earlier copy alone, the second still the file's.
    for (GameObject* post : posts) {
        // Slot 0 went from stone to pane when the copy was altered, and slot 1 was pane from the
        // start, hence the same material twice.
        EXPECT_EQ(post->GetComponent<MeshRenderer>()->SharedMaterials(), (std::vector{pane, pane}));
    }
    // A copy's own instances leave its neighbours on the shared materials.
    auto* instanced = app->Scenes().Instantiate("Post")->GetComponent<MeshRenderer>();
    // Made before Materials() is called, so the neighbour already holds the shared materials when
    // the other copy gets its own.
    const auto* neighbour = app->Scenes().Instantiate("Post")->GetComponent<MeshRenderer>();
    // Materials() swaps private instances into this renderer, which is why its SharedMaterials()
    // then returns the same list.
    const auto own = instanced->Materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], stone);
    EXPECT_NE(own[1], pane);
    EXPECT_EQ(instanced->SharedMaterials(), own);
    EXPECT_EQ(neighbour->SharedMaterials(), (std::vector{stone, pane}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// These two kinds have no shape to fall back on, so the failure is made visible by colour: a
// magenta start colour and a magenta picture.
TEST_F(RenderContentTest, BrokenParticlesAndTexturesFallBackVisibly)
{
    std::filesystem::create_directories(Content() / "particles");
    std::filesystem::create_directories(Content() / "textures");
    // The file is valid JSON; the count alone is out of range, and that is enough to have the
    // settings replaced.
    WriteText(Content() / "particles" / "Huge.json", R"({ "maxParticles": 1000000 })");
    WriteText(Content() / "textures" / "Broken.png", "not a png");

    const ParticleSettings huge = Assets().LoadParticles("Huge");
    EXPECT_EQ(huge.startColor, (Color{1, 0, 1, 1}));
    EXPECT_EQ(log.Count(LogType::Error, {"Huge.json", "maxParticles"}), 1);

    const auto texture = Assets().LoadTexture("Broken");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Pixels()[0], 255);  // magenta
    EXPECT_EQ(texture->Pixels()[1], 0);
    EXPECT_EQ(log.Count(LogType::Error, {"Broken.png", "cannot be read"}), 1);
}

// A bad entry is dropped alone and reported by name, while a file that does not parse costs one
// error as a whole.
TEST_F(RenderContentTest, ABrokenShaderTableKeepsItsGoodEntries)
{
    WriteText(Content() / "shaders" / "shaders.json", R"({ "shaders": {
        "Good/One": { "mode": "additive", "fade": "_fade" },
        "Bad/Mode": { "mode": "glowing" },
        "Bad/Color": { "color": 5 } } })");
    // A fresh object is needed because the application's own content was set up before this table
    // was written.
    RenderContent assets(Content());
    EXPECT_EQ(assets.Shaders().Find("Good/One").mode, ShaderDraw::Mode::Additive);
    EXPECT_EQ(assets.Shaders().Find("Good/One").fadeProperty, "_fade");
    EXPECT_FALSE(assets.Shaders().Contains("Bad/Mode"));
    EXPECT_FALSE(assets.Shaders().Contains("Bad/Color"));
    EXPECT_EQ(log.Count(LogType::Error, {"shaders.json", "Bad/Mode", "'mode'", "glowing"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"shaders.json", "Bad/Color", "'color'"}), 1);
    // A shader the table lacks draws opaque, with one warning however often it is asked.
    assets.Shaders().Find("Bad/Mode");
    assets.Shaders().Find("Bad/Mode");
    EXPECT_EQ(log.Count(LogType::Warning, {"Bad/Mode", "not in the shader table"}), 1);

    WriteText(Content() / "shaders" / "shaders.json", "[ 1, 2");
    RenderContent corrupt(Content());
    // Two errors from the bad entries above and one from this construction make three.
    EXPECT_EQ(log.Count(LogType::Error, {"shaders.json"}), 3);
}

// Runs the real content through the same loader and a real scene, where even a single warning
// fails the test.
TEST_F(RenderContentTest, TheShippedContentLoadsCleanly)
{
    app.reset();  // one application at a time
    Application shipped(SourceContent());
    RenderContent& assets = shipped.Render().Content();
    for (const char* name : {"Demo/Ground", "Demo/Brass", "Demo/Slate", "Demo/Glass", "Demo/Path", "Demo/Spark", "Demo/Marker"}) {
        EXPECT_FALSE(assets.LoadMaterial(name)->IsFallback()) << name;
    }
    for (const char* name : {"Demo/Tile", "Demo/Crate", "Demo/Pillar", "Demo/Wedge"}) {
        EXPECT_GT(assets.LoadModel(name)->TriangleCount(), 0u) << name;
    }
    // Loading the scene draws nothing yet; the Tick after it produces the frame that is inspected.
    ASSERT_NE(shipped.Scenes().LoadScene("Demo", LoadSceneMode::Additive), nullptr);
    shipped.Tick();
    const DrawList& frame = shipped.Render().LastFrame();
    for (const char* path : {"Demo/Crates/Crate A", "Demo/Crates/Ramp", "Demo/Path", "Demo/Marker", "Demo/Embers"}) {
        const DrawList::Item* item = frame.FindItem(path);
        ASSERT_NE(item, nullptr) << path;
        // An item can be listed with no triangles, so being found is not enough.
        EXPECT_GT(item->triangles, 0) << path;
    }
    // The title card plays from the first frame and is drawn once prepared.
    shipped.Tick();
    ASSERT_EQ(shipped.Render().LastFrame().titleCards.size(), 1u);
    const DrawList::TitleCardRecord& card = shipped.Render().LastFrame().titleCards[0];
    EXPECT_EQ(card.objectPath, "Demo/Title Card");
    EXPECT_EQ(card.term, "Demo/Title");
    EXPECT_NE(card.text, card.term) << "the term has a translation";
    EXPECT_NE(card.textPicture, nullptr);
    // The localization state is static and would outlive this Application, so it is cleared for
    // the tests that follow.
    LocalizationManager::Reset();
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

} // namespace RenderTests
