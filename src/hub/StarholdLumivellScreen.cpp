/*
 * Draws a full-screen material pass whose strength follows a global shader value. Start and
 * LateUpdate both try to take a private copy of the material, and once it exists the attempt costs
 * one early return. LateUpdate then scales the copy's authored strength by the blend and adds the
 * pass, or removes the pass when there is no copy or no blend. Disabling or destroying the
 * component also removes the pass.
 */
#include "hub/StarholdLumivellScreen.h"

#include "hub/StarholdLumivell.h"
#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/ShaderTable.h"
#include "platform/scene/FieldReader.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::Application;

void StarholdLumivellScreen::Start() { TakeCopy(); }

void StarholdLumivellScreen::TakeCopy()
{
    if (veil || material.empty()) return;
    Application* app = Application::Current();
    if (!app) return;
    std::shared_ptr<Brasswick::Engine::Material> shared = app->Render().Content().LoadMaterial(material);
    if (!shared) return;
    veil = shared->Copy();
    fadeProperty = app->Render().Content().Shaders().Find(veil->Shader()).fadeProperty;
    // A fade property the material lacks is dropped, so the strength goes through the alpha of
    // _Color instead.
    if (!fadeProperty.empty() && !veil->HasProperty(fadeProperty)) fadeProperty.clear();
    full = fadeProperty.empty() ? veil->GetColor("_Color").a : veil->GetFloat(fadeProperty);
}

void StarholdLumivellScreen::LateUpdate()
{
    TakeCopy();
    const float blend = std::clamp(Brasswick::Engine::ShaderGlobals::GetGlobalFloat(StarholdLumivell::kBlendName), 0.0f, 1.0f);
    if (!veil || blend <= 0.0f) {
        pass.Remove();
        return;
    }
    // Scaling starts from full, not from the last value written, so it does not compound over
    // frames: full 0.8 at blend 0.5 gives 0.4.
    SetStrength(full * blend);
    pass.Add(veil);
}

void StarholdLumivellScreen::SetStrength(float value)
{
    if (!fadeProperty.empty()) {
        veil->SetFloat(fadeProperty, value);
        return;
    }
    Brasswick::Engine::Color color = veil->GetColor("_Color");
    color.a = value;
    veil->SetColor("_Color", color);
}

float StarholdLumivellScreen::Strength() const
{
    // The copy keeps its last strength after the pass is removed, hence the IsDrawn test.
    if (!veil || !pass.IsDrawn()) return 0.0f;
    return fadeProperty.empty() ? veil->GetColor("_Color").a : veil->GetFloat(fadeProperty);
}

void StarholdLumivellScreen::OnDisable() { pass.Remove(); }

void StarholdLumivellScreen::OnDestroy() { pass.Remove(); }

void StarholdLumivellScreen::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    material = fields.GetString("material", material);
}

void StarholdLumivellScreen::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Application* app = Application::Current();
    if (material.empty()) {
        fields.Fail("material", "names no material: the data-net view would show nothing");
        return;
    }
    if (!app) return;
    const auto loaded = app->Render().Content().LoadMaterial(material);
    // A fallback material counts as missing here.
    if (!loaded || loaded->IsFallback()) fields.Fail("material", "names no material '" + material + "'");
}

} // namespace Cindral::Hub
