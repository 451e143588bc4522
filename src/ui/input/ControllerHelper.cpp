/*
 * Keeps one or two skins of a button legend in step by passing every title and action to both,
 * while SetSkin only chooses which container is active. Loading decides whether the second skin
 * exists, and Awake then resolves the parts of each skin below this object. Slots are numbered
 * from 1 for callers, and the text-and-glyph form of SetAction turns that number into a zero-based
 * action id.
 */
#include "ui/input/ControllerHelper.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/input/ControllerHelperSkin.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

// The first skin exists from construction on, so the other methods use it without a null test; the
// second has to be tested each time.
ControllerHelper::ControllerHelper() : first(std::make_unique<ControllerHelperSkin>()) {}

// Defined here because destroying the unique_ptr members needs the complete skin type, which the
// header only declares.
ControllerHelper::~ControllerHelper() = default;

void ControllerHelper::LoadFields(const FieldReader& fields)
{
    // Marks the legend as authored content, which Awake needs to decide whether missing parts
    // deserve a warning.
    loaded = true;
    if (std::optional<FieldReader> skin = fields.Nested("skin1")) first->Load(*skin);
    if (std::optional<FieldReader> skin = fields.Nested("skin2")) {
        second = std::make_unique<ControllerHelperSkin>();
        second->Load(*skin);
    }
}

void ControllerHelper::CheckFieldPaths(const FieldReader& fields) const
{
    if (std::optional<FieldReader> skin = fields.Nested("skin1")) first->Check(*skin, *GetGameObject());
    if (std::optional<FieldReader> skin = fields.Nested("skin2")) {
        // This method is const and creates nothing, so the second skin is checked only if
        // LoadFields has already made it.
        if (second) second->Check(*skin, *GetGameObject());
    }
}

void ControllerHelper::Awake()
{
    std::string missing = first->Resolve(*GetGameObject());
    if (second) {
        const std::string more = second->Resolve(*GetGameObject());
        // Joins both reports into one message: "a" missing from the first skin and "b" from the
        // second gives "a; skin2 b", and "b" alone gives "skin2 b".
        if (!more.empty()) missing += (missing.empty() ? "skin2 " : "; skin2 ") + more;
    }
    // A legend made in code has no parts yet: only authored content is worth a warning.
    if (!missing.empty() && loaded) {
        Log::Warning("[ControllerHelper] '" + GetGameObject()->Name() + "': no " + missing + "; those parts show nothing");
    }
}

void ControllerHelper::OnDestroy()
{
    first->OnDestroy();
    if (second) second->OnDestroy();
}

void ControllerHelper::Setup()
{
    first->Setup();
    if (second) second->Setup();
}

void ControllerHelper::SetSkin(SKIN skin)
{
    // Either container may be missing, so each is tested before it is switched.
    GameObject* one = first->container.Get();
    GameObject* two = second ? second->container.Get() : nullptr;
    switch (skin) {
    case SKIN::SKIN_1:
        if (one) one->SetActive(true);
        if (two) two->SetActive(false);
        break;
    case SKIN::SKIN_2:
        if (one) one->SetActive(false);
        if (two) two->SetActive(true);
        break;
    }
}

void ControllerHelper::Open() { GetGameObject()->SetActive(true); }

void ControllerHelper::Hide() { GetGameObject()->SetActive(false); }

void ControllerHelper::Close()
{
    // Unlike Hide, this goes on to close the skins, so opening the object again does not by itself
    // bring the lines back.
    GetGameObject()->SetActive(false);
    first->Close();
    if (second) second->Close();
}

ControllerHelper& ControllerHelper::SetTitle(const std::string& text)
{
    first->SetTitle(text);
    if (second) second->SetTitle(text);
    return *this;
}

ControllerHelper& ControllerHelper::SetAction(int slot, const Action& action)
{
    first->SetAction(slot, action);
    if (second) second->SetAction(slot, action);
    return *this;
}

ControllerHelper& ControllerHelper::SetAction(int slot, std::string text, GLOBAL_ACTION glyph)
{
    // Slot 1 becomes action id 0 and slot 8 becomes id 7. The text is moved into the action, which
    // both skins then receive by const reference.
    return SetAction(slot, Action(static_cast<ACTION_ID>(slot - 1), std::move(text), glyph));
}

ControllerHelper& ControllerHelper::ClearHelper()
{
    // The bound is inclusive because slots start at 1; an empty text with the NONE glyph is what
    // marks a slot as empty.
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) SetAction(slot, {}, GLOBAL_ACTION::NONE);
    return *this;
}

ControllerHelper::Action ControllerHelper::GetAction(int slot)
{
    // Slots such as 0 and 9 are turned away here, before they reach a skin.
    if (slot < 1 || slot > SLOT_COUNT) {
        if (!warnedRange) {
            Log::Warning("[ControllerHelper] '" + GetGameObject()->Name() + "': no slot " + std::to_string(slot)
                         + " (slots are 1 to 8); an empty action is returned");
        }
        // Set on the first bad slot so that a caller asking repeatedly does not flood the log.
        warnedRange = true;
        return {};
    }
    // Setters write to both skins, so reading one is enough.
    return second ? second->GetAction(slot) : first->GetAction(slot);
}

} // namespace Cindral::Dungeon::UI
