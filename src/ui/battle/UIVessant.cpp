/*
 * Shows and hides a text panel of localised percentages, with the object's own active flag as the
 * sole record of visibility: Initialize clears it through Hide, Show sets it and writes the label,
 * and IsShown reads it.
 */
#include "ui/battle/UIVessant.h"

#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

namespace {

// Each line carries its own line break, so Show can join lines with a plain +; the last one leaves
// a trailing break.
std::string Line(const char* term, int percent)
{
    return Boot::I2LocalizationManager::Format(Brasswick::Engine::LocalizationManager::Translate(term), {percent}) + "\n";
}

} // namespace

void UIVessant::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtDescription = fields.GetString("txtDescription", txtDescription);
}

void UIVessant::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtDescription", txtDescription, "label");
}

Label* UIVessant::TxtDescription() const { return ChildPath::Find<Label>(*GetGameObject(), txtDescription); }

void UIVessant::Initialize() { Hide(); }

void UIVessant::Hide() { GetGameObject()->SetActive(false); }

bool UIVessant::IsShown() const { return GetGameObject()->ActiveSelf(); }

void UIVessant::Show(bool onlyCritical)
{
    GetGameObject()->SetActive(true);
    // The percentages are literals here, not read from data; the three of the longer text add up
    // to 100 (20 + 40 + 40).
    const std::string text = onlyCritical ? Line("UI/VessantCritical", 100)
                                          : Line("UI/VessantCancel", 20) + Line("UI/VessantMinDamage", 40) +
                                                Line("UI/VessantCritical", 40);
    if (Label* label = TxtDescription()) label->SetRichText(text);
}

} // namespace Cindral::Dungeon::UI
