// The parameters a model's animator is given at start.

#include "tools/AnimViewerFixture.h"

#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "tools/AnimatorInitializer.h"

#include <nlohmann/json.hpp>

namespace AnimViewerTests {
namespace {

class AnimatorInitializerTest : public AnimViewerFixture {};

// What is tested: the initializer's settings.
// Actions: a float and a bool, by name and by number, are read and the model starts; then a
//   parameter of an unknown type is read.
// Expected: the animator holds both values after its first frame; the unknown type is a load
//   error naming the file and the field.
TEST_F(AnimatorInitializerTest, SetsItsParametersAtStartAndRefusesUnknownTypes)
{
    Engine::GameObject* root = Root("Bench");
    AnimViewerEntity* model = Model(root, "Unit");
    model->skipBase = true;
    Engine::GameObject* animated = model->animator->GetGameObject();
    auto* initializer = animated->AddComponent<Cindral::Tools::AnimatorInitializer>();
    const nlohmann::json good = nlohmann::json::parse(R"({"parameters": [
        {"name": "Bulk", "type": "FLOAT", "floatValue": 2.5},
        {"name": "Walk", "type": 1, "boolValue": true}]})");
    initializer->LoadFields(Engine::FieldReader(good, "templates/Units/Tools/AnimViewerUnit.json"));
    root->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(model->animator->GetFloat("Bulk"), 2.5f);
    EXPECT_TRUE(model->animator->GetBool("Walk"));

    const nlohmann::json bad = nlohmann::json::parse(R"({"parameters": [{"name": "Bulk", "type": "INT"}]})");
    try {
        initializer->LoadFields(Engine::FieldReader(bad, "templates/Units/Tools/AnimViewerUnit.json"));
        ADD_FAILURE() << "an unknown type loads";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("AnimViewerUnit.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("parameters[0]"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("'type'"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace AnimViewerTests
