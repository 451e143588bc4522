#include "scene/SchoolOfMites.h"

#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/BoidBehaviour.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <filesystem>

namespace Cindral::Scene {

void SchoolOfMites::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    Brasswick::Engine::RenderContent& content = app->Render().Content();
    const std::string mesh = fields.GetString("meshInstanced", "");
    if (!mesh.empty()) {
        if (!std::filesystem::is_regular_file(content.Root() / "models" / (mesh + ".json"))) {
            fields.Fail("meshInstanced", "no model '" + mesh + "'");
        }
        meshInstanced = content.LoadModel(mesh);
    }
    const std::string material = fields.GetString("materialInstanced", "");
    if (!material.empty()) {
        materialInstanced = content.LoadMaterial(material);
        if (!materialInstanced || materialInstanced->IsFallback()) {
            fields.Fail("materialInstanced", "no material '" + material + "'");
        }
    }
}

void SchoolOfMites::Awake() { Calculate(); }

void SchoolOfMites::Calculate()
{
    mites.clear();
    for (BoidBehaviour* mite : GetGameObject()->GetComponentsInChildren<BoidBehaviour>()) {
        if (mite->Enabled()) mites.emplace_back(mite);
    }
    matrices.assign(mites.size(), glm::mat4(1.0f));
}

void SchoolOfMites::LateUpdate()
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app || !meshInstanced || mites.empty()) return;
    std::size_t count = 0;
    for (const auto& mite : mites) {
        const BoidBehaviour* live = mite.Get();
        if (!live) continue;  // a member destroyed since Calculate is left out
        const Brasswick::Engine::Transform* at = live->GetTransform();
        glm::mat4 matrix = glm::translate(glm::mat4(1.0f), at->Position()) * glm::mat4_cast(at->Rotation());
        matrices[count++] = glm::scale(matrix, at->LocalScale());
    }
    if (count == 0) return;
    std::vector<glm::mat4> drawn(matrices.begin(), matrices.begin() + static_cast<std::ptrdiff_t>(count));
    app->Render().DrawMeshInstanced(meshInstanced, 0, materialInstanced, std::move(drawn), GetGameObject()->Layer());
}

} // namespace Cindral::Scene
