/*
 * Resolves two material names at load and, at start, writes the same random number to both
 * materials. A material that was not given stays null and is skipped.
 */
#include "scene/RandomMaterialValue2.h"

#include "platform/core/Application.h"
#include "platform/core/PresentationRandom.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Scene {

namespace {

std::shared_ptr<Brasswick::Engine::Material> ReadMaterial(const Brasswick::Engine::FieldReader& fields,
                                                          const char* field)
{
    const std::string name = fields.GetString(field, "");
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // An unset name is allowed and gives null without an error, as does the lack of a running
    // application, from which the content would be loaded.
    if (name.empty() || !app) return nullptr;
    std::shared_ptr<Brasswick::Engine::Material> material = app->Render().Content().LoadMaterial(name);
    if (!material || material->IsFallback()) fields.Fail(field, "no material '" + name + "'");
    return material;
}

} // namespace

void RandomMaterialValue2::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    mat1 = ReadMaterial(fields, "mat1");
    mat2 = ReadMaterial(fields, "mat2");
}

void RandomMaterialValue2::Start()
{
    rand = Brasswick::Engine::PresentationRandom::Value();
    if (mat1) mat1->SetFloat("_random", rand);
    if (mat2) mat2->SetFloat("_random", rand);
}

} // namespace Cindral::Scene
