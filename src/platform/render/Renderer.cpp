/*
 * Keeps a renderer's material list, its visibility listeners and the shared list of enabled
 * renderers. A material list is never edited once stored: the setters install a new list or take
 * another renderer's and clear `instanced`, and Materials() swaps in private copies the first time
 * it is asked. Enabling adds the renderer to the active list; disabling takes it out and reports
 * it as no longer visible.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Brasswick::Engine {

const Renderer::MaterialList& Renderer::NoMaterials()
{
    static const MaterialList none;
    return none;
}

void Renderer::SetSharedMaterials(MaterialList value)
{
    // An empty list is stored as null, so a stored list has at least one entry; SharedMaterial and
    // MaterialFor index it relying on that.
    materials = value.empty() ? nullptr : std::make_shared<const MaterialList>(std::move(value));
    instanced = false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const
{
    return materials ? (*materials)[0] : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value)
{
    // Works on a copy, since other renderers may hold the same list; entries after the first are
    // kept.
    MaterialList changed = SharedMaterials();
    if (changed.empty()) changed.resize(1);
    changed[0] = std::move(value);
    materials = std::make_shared<const MaterialList>(std::move(changed));
    instanced = false;
}

void Renderer::ShareMaterialsOf(const Renderer& other)
{
    materials = other.materials;
    instanced = false;
}

const Renderer::MaterialList& Renderer::Materials()
{
    // Runs once per assigned list: later calls return the same copies until a setter clears the
    // flag.
    if (!instanced) {
        if (materials) {
            MaterialList own = *materials;
            for (auto& material : own) {
                // Null entries stay in place, so the indices still match the sub-meshes.
                if (material) material = material->Copy();
            }
            materials = std::make_shared<const MaterialList>(std::move(own));
        }
        instanced = true;
    }
    return SharedMaterials();
}

std::shared_ptr<Material> Renderer::GetMaterial()
{
    const auto& own = Materials();
    return own.empty() ? nullptr : own[0];
}

const Material* Renderer::MaterialFor(int subMesh) const
{
    if (!materials) return nullptr;
    // Clamps to the list: with two materials, sub-mesh 5 uses index 1 and sub-mesh -1 uses index
    // 0. The list is not empty here, so the subtraction cannot wrap.
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(subMesh, 0)), materials->size() - 1);
    return (*materials)[index].get();
}

int Renderer::AddVisibilityListener(VisibilityListener listener)
{
    listeners.emplace_back(nextListener, std::move(listener));
    return nextListener++;
}

void Renderer::RemoveVisibilityListener(int id)
{
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Renderer::SetVisible(bool value)
{
    if (visible == value) return;
    visible = value;
    // A copy: a listener may remove itself.
    const auto current = listeners;
    for (const auto& [id, listener] : current) listener(value);
}

void Renderer::OnEnable() { activeRenderers.push_back(this); }

void Renderer::OnDisable()
{
    // One entry per enable; found and taken out in place, keeping the draw order of the rest
    // (a full remove pass per renderer made tearing a big scene down quadratic).
    const auto found = std::find(activeRenderers.begin(), activeRenderers.end(), this);
    if (found != activeRenderers.end()) activeRenderers.erase(found);
    // Listeners hear false here only if the renderer was visible.
    SetVisible(false);
}

void Renderer::LoadFields(const FieldReader& fields)
{
    Application* app = Application::Current();
    if (!app) return;
    RenderContent& content = app->Render().Content();
    if (fields.Has("material")) {
        SetSharedMaterial(content.LoadMaterial(fields.GetString("material", "")));
    }
    if (fields.Has("materials")) {
        const auto& list = fields.Json()["materials"];
        if (!list.is_array() || list.size() > 256) fields.Fail("materials", "must be a list of material names");
        std::vector<std::shared_ptr<Material>> loaded;
        for (const auto& name : list) {
            if (!name.is_string()) fields.Fail("materials", "must hold material names");
            loaded.push_back(content.LoadMaterial(name.get<std::string>()));
        }
        // Applied after "material", so this list wins when both fields are present.
        SetSharedMaterials(std::move(loaded));
    }
}

} // namespace Brasswick::Engine
