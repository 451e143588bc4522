/*
 * Runs the team colour menu as three states: closed, options shown, and options with palettes
 * shown. The visibility setters switch the scene objects and `opened`, while context layers follow
 * the open and close calls, the custom sub-slot being emptied a frame late. Colour choices go to
 * the current team save first, and ShowSavedColors then reads them back into the previews, so the
 * save is the one source of what is displayed. Scene parts are found by field name at each use,
 * and a part that is not found is skipped.
 */
#include "hub/UIStarholdWindowTeamColorCustomize.h"

#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/contexts/GameContextStarholdCohortColor.h"
#include "ui/contexts/GameContextStarholdCohortColorCustom.h"
#include "ui/input/ControllerManager.h"

#include <cstring>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::GameSystems::Contexts::GameContextNone;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Boot::GameplayConfig;
using Saves::SaveDataStarholdTeam;

namespace {

using Self = UIStarholdWindowTeamColorCustomize;

// Entry i names the path held in `paths[i]`. Code refers to entries by name through FieldIndex, so
// a renamed entry must also be renamed in kOptions, kPalettes and the Part and Focus calls.
const ChildPath::Field kFields[] = {
    {"factionRira"},
    {"factionVorhelm"},
    {"factionBrenlow"},
    {"factionCustom"},
    ChildPath::Holding<Brasswick::Engine::Image>("customPrimaryImage", "Image"),
    ChildPath::Holding<Brasswick::Engine::Image>("customSecondaryImage", "Image"),
    ChildPath::Holding<Brasswick::Engine::Slider>("customPrimaryIntensitySlider", "Slider"),
    {"customPrimaryContainer"},
    {"customSecondaryContainer"},
    {"firstCustomColor"},
    {"firstMenuOption"},
};
constexpr const char* kOptions[] = {"factionRira", "factionVorhelm", "factionBrenlow", "factionCustom"};
constexpr const char* kPalettes[] = {"customPrimaryContainer", "customSecondaryContainer"};

// Linear search by text: "factionRira" gives 0, "firstMenuOption" gives 10, and an unknown name
// gives -1, which Part turns into null.
int FieldIndex(const char* field)
{
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        if (std::strcmp(kFields[i].name, field) == 0) return static_cast<int>(i);
    }
    return -1;
}

// The colour a palette button gives: its first Image below the button's own object.
Brasswick::Engine::Image* FirstChildImage(const GameObject& button)
{
    // Searching from the children rather than from the button skips an Image on the button itself,
    // such as its background, which is not the colour offered.
    for (std::size_t i = 0; i < button.ChildCount(); ++i) {
        if (auto* image = button.GetChild(i)->GetComponentInChildren<Brasswick::Engine::Image>(true)) return image;
    }
    return nullptr;
}

// Lets a lookup that found no object pass straight through as a null component, so callers need
// one check instead of two.
template <class T>
T* On(GameObject* object)
{
    return object ? object->GetComponent<T>() : nullptr;
}

void SetActive(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

} // namespace

// FieldIndex's result is used directly as an index into `paths`, so table and array must have the
// same length.
static_assert(std::size(kFields) == Self::kFieldCount);

GameObject* Self::Part(const char* field) const
{
    const int index = FieldIndex(field);
    return index < 0 ? nullptr : ChildPath::FindObject(*GetGameObject(), paths[index]);
}

Brasswick::Engine::Image* Self::PrimaryPreview() const { return On<Brasswick::Engine::Image>(Part("customPrimaryImage")); }

Brasswick::Engine::Image* Self::SecondaryPreview() const { return On<Brasswick::Engine::Image>(Part("customSecondaryImage")); }

Brasswick::Engine::Slider* Self::IntensitySlider() const
{
    return On<Brasswick::Engine::Slider>(Part("customPrimaryIntensitySlider"));
}

// BindPalette adds listeners without removing earlier ones, so this is meant to run once per menu;
// a second run would make each press write its colour twice.
void Self::Initialize()
{
    SetColorGraphics(false);
    SetCustomColorGraphics(false);
    BindPalette("customPrimaryContainer", true);
    BindPalette("customSecondaryContainer", false);
}

void Self::BindPalette(const char* field, bool primary)
{
    GameObject* palette = Part(field);
    if (!palette) return;
    for (Brasswick::Engine::Button* button : palette->GetComponentsInChildren<Brasswick::Engine::Button>(true)) {
        const Brasswick::Engine::Image* swatch = FirstChildImage(*button->GetGameObject());
        if (!swatch) {
            Brasswick::Engine::Log::Warning("[UIStarholdWindowTeamColorCustomize] '" + button->GetGameObject()->Name() +
                                            "' in " + field + " has no child image: it sets no colour");
            continue;
        }
        // The listener outlives this loop, so it holds a reference that can be tested for a
        // destroyed image instead of a raw pointer. The colour is read at the press, not here, so
        // a swatch recoloured later gives its new colour.
        Brasswick::Engine::ObjectRef<const Brasswick::Engine::Image> colourOf(swatch);
        button->OnClick().AddListener([this, colourOf, primary] {
            const Brasswick::Engine::Image* image = colourOf.Get();
            SaveDataStarholdTeam* team = SaveDataStarholdTeam::Current();
            if (!image || !team) return;
            if (primary) {
                team->SetPrimaryColor(image->GetColor());
            } else {
                team->SetSecondaryColor(image->GetColor());
            }
            // The slider is left alone because a palette press changes a colour, not the
            // intensity.
            ShowSavedColors(false);
        });
    }
}

// Also records the state that OnClickCustomize toggles on, so the options should be shown or
// hidden through this method and not by activating the objects directly.
void Self::SetColorGraphics(bool show)
{
    for (const char* option : kOptions) SetActive(Part(option), show);
    opened = show;
}

void Self::SetCustomColorGraphics(bool show)
{
    for (const char* palette : kPalettes) SetActive(Part(palette), show);
}

void Self::OnClickCustomize()
{
    if (!opened) {
        OpenColorWindow();
        return;
    }
    // The order matters: closing the custom part shows the options again and sets `opened` to
    // true, so CloseColorWindow has to come last for the menu to end up hidden with `opened`
    // false.
    CloseCustomColorWindow();
    CloseColorWindow();
}

void Self::OpenColorWindow()
{
    if (GameContextSystem::Instance()) {
        GameContextSystem::AddLayer(Contexts::GameContextStarholdCohortColor::Instance(), GameContextSystem::INDEX::MAIN);
    }
    SetCustomColorGraphics(false);
    SetColorGraphics(true);
    // Focus moves after the options are activated, so the selected object is not one still hidden
    // by the closed state.
    Focus("firstMenuOption");
}

void Self::CloseColorWindow()
{
    if (GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(Contexts::GameContextStarholdCohortColor::Instance(), true);
    }
    SetCustomColorGraphics(false);
    SetColorGraphics(false);
}

// Whether the palettes are open is judged by the custom context, not by `opened`, which is true in
// both open states.
void Self::OnClickCustom()
{
    if (GameContextSystem::HasContext(Contexts::GameContextStarholdCohortColorCustom::Instance())) {
        CloseCustomColorWindow();
        Focus("firstMenuOption");
        return;
    }
    OpenCustomColorWindow();
}

// The custom context goes into SUB1, so the colour layer added by OpenColorWindow in MAIN stays in
// place and is still there when the palettes close.
void Self::OpenCustomColorWindow()
{
    if (GameContextSystem::Instance()) {
        GameContextSystem::SetContext(Contexts::GameContextStarholdCohortColorCustom::Instance(), GameContextSystem::INDEX::SUB1);
    }
    SetCustomColorGraphics(true);
    SetColorGraphics(true);
    Focus("firstCustomColor");
}

// Steps back to the options rather than closing the menu: palettes are hidden, options stay shown,
// and the colour layer is not touched.
void Self::CloseCustomColorWindow()
{
    Focus("firstMenuOption");
    SetCustomColorGraphics(false);
    SetColorGraphics(true);
    CloseCoroutine();
}

void Self::CloseCoroutine()
{
    StartRoutine(CrtCloseCoroutine());
}

// The null yield puts the reset off to the next frame, so input handled in the closing frame still
// sees the custom context. The system's instance is checked after the wait, since it may have gone
// in the meantime.
Brasswick::Engine::Routine Self::CrtCloseCoroutine()
{
    co_yield nullptr;
    if (GameContextSystem::Instance()) {
        GameContextSystem::SetContext(GameContextNone::Instance(), GameContextSystem::INDEX::SUB1);
    }
}

void Self::OnClickRira()
{
    ApplyPreset(GameplayConfig::riraPrimaryColor, GameplayConfig::riraPrimaryIntensity, GameplayConfig::riraSecondaryColor);
}

void Self::OnClickVorhelm()
{
    ApplyPreset(GameplayConfig::vorhelmPrimaryColor, GameplayConfig::vorhelmPrimaryIntensity,
                GameplayConfig::vorhelmSecondaryColor);
}

void Self::OnClickBrenlow()
{
    ApplyPreset(GameplayConfig::brenlowPrimaryColor, GameplayConfig::brenlowPrimaryIntensity,
                GameplayConfig::brenlowSecondaryColor);
}

// The display is folded back to the options before the save is looked up, so without a save a
// preset still hides the palettes but writes no colour.
void Self::ApplyPreset(const Color& primary, float intensity, const Color& secondary)
{
    SetCustomColorGraphics(false);
    SetColorGraphics(true);
    CloseCoroutine();
    SaveDataStarholdTeam* team = SaveDataStarholdTeam::Current();
    if (!team) return;
    team->SetPrimaryColor(primary);
    team->SetPrimaryIntensity(intensity);
    team->SetSecondaryColor(secondary);
    // The previews follow; the slider keeps its place until the menu is enabled again.
    ShowSavedColors(false);
}

// No preview is refreshed, since the previews are painted from the two colours and not from the
// intensity.
void Self::OnSliderPrimaryIntensity(float value)
{
    if (SaveDataStarholdTeam* team = SaveDataStarholdTeam::Current()) team->SetPrimaryIntensity(value);
}

void Self::ShowSavedColors(bool withSlider)
{
    SaveDataStarholdTeam* team = SaveDataStarholdTeam::Current();
    if (!team) return;
    if (auto* preview = PrimaryPreview()) preview->SetColor(team->GetPrimaryColor());
    if (auto* preview = SecondaryPreview()) preview->SetColor(team->GetSecondaryColor());
    // Setting the value without notifying keeps this display step from firing
    // OnSliderPrimaryIntensity and writing the save again. With `withSlider` false the pointer is
    // null and the slider is skipped.
    if (auto* slider = withSlider ? IntensitySlider() : nullptr) slider->SetValueWithoutNotify(team->GetPrimaryIntensity());
}

void Self::Focus(const char* field)
{
    Dungeon::UI::ControllerManager::SetSelectedObject(Part(field));
}

void Self::Awake()
{
    if (auto* slider = IntensitySlider()) {
        slider->OnValueChanged().AddListener([this](float value) { OnSliderPrimaryIntensity(value); });
    }
}

// Each enable starts from the closed state, and this is the one call that also moves the slider,
// catching up with an intensity a preset has changed.
void Self::OnEnable()
{
    SetColorGraphics(false);
    SetCustomColorGraphics(false);
    ShowSavedColors(true);
}

void Self::OnDisable()
{
    StopAllRoutines();
    SetColorGraphics(false);
    SetCustomColorGraphics(false);
}

void Self::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths);
}

void Self::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
