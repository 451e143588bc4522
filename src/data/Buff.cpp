#include "data/Buff.h"

#include "data/Attribute.h"
#include "data/BuffIconData.h"
#include "data/IBuffConstraint.h"
#include "framework/Localization/ILocalizable.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <functional>

namespace Cindral::Dungeon::Data {

Buff::Buff() = default;
Buff::~Buff() = default;

bool Buff::IsValidDecreaseBehaviour(DECREASE_BEHAVIOUR value)
{
    return value >= DECREASE_BEHAVIOUR::END_TURN && value <= DECREASE_BEHAVIOUR::TIMELINE_TURN;
}

Brasswick::Engine::Guid Buff::GetGuid()
{
    if (guid.IsEmpty()) guid = Brasswick::Engine::Guid::New();
    return guid;
}

std::size_t Buff::GetHashCode() const
{
    return std::hash<Brasswick::Engine::Guid>{}(guid);
}

std::string Buff::ToString() const
{
    return Blackbox::BlackboxText::TypeName(typeid(*this)) + " " + guid.ToString();
}

std::shared_ptr<Buff> Buff::Clone() const
{
    std::shared_ptr<Buff> copy = NewInstance();
    copy->guid = guid;
    copy->name = name;
    copy->constraints.reserve(constraints.size());
    for (const auto& constraint : constraints) copy->constraints.push_back(constraint ? constraint->CloneConstraint() : nullptr);
    copy->modifiers.reserve(modifiers.size());
    for (const auto& modifier : modifiers) copy->modifiers.push_back(modifier ? modifier->Clone() : nullptr);
    copy->nbTurn = nbTurn;
    copy->decreaseBehaviour = decreaseBehaviour;
    copy->nbUse = nbUse;
    copy->hasAddPercent = hasAddPercent;
    copy->percentAdd = percentAdd;
    copy->instanceNumber = instanceNumber;
    copy->hasDescription = hasDescription;
    copy->buffName = buffName;
    copy->buffDescription = buffDescription;
    copy->buffIconData = buffIconData;
    if (copy->buffDescription) copy->buffDescription->Initialize(std::any(copy.get()));
    return copy;
}

bool Buff::CanTarget(Entities::INodeBuffable* node) const
{
    for (const auto& constraint : constraints) {
        if (constraint && !constraint->CanTarget(node)) return false;
    }
    return true;
}

void Buff::AddModifier(std::shared_ptr<Attribute> modifier)
{
    modifiers.push_back(std::move(modifier));
}

std::string Buff::GetName() const
{
    return Boot::I2LocalizationManager::TranslateAndFormat(buffName);
}

std::string Buff::GetDescription()
{
    if (!buffDescription) return {};
    // The item is shared with every clone of the template: bind it to this buff each time, or
    // it would show the values of whichever clone was bound last.
    buffDescription->Initialize(std::any(this));
    descriptionInitialized = true;
    return Brasswick::Localization::ILocalizableExtensions::Translate(*buffDescription);
}

const std::string* Buff::GetIcon() const
{
    return buffIconData ? &buffIconData->icon : nullptr;
}

void Buff::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("constraints", constraints);
    archive.Field("modifiers", modifiers);
    archive.Field("nbTurn", nbTurn);
    Saves::SaveChecks::Enum(archive, "decreaseBehaviour", decreaseBehaviour, &IsValidDecreaseBehaviour);
    archive.Field("nbUse", nbUse);
    archive.Field("hasAddPercent", hasAddPercent);
    archive.Field("percentAdd", percentAdd);
    archive.Field("instanceNumber", instanceNumber);
    archive.Field("hasDescription", hasDescription);
    archive.Field("buffName", buffName);
    archive.Field("buffIconData", buffIconData);
}

void Buff::OnAfterDeserialize()
{
    // A template written inside another asset may carry no GUID: give it one of its own.
    GetGuid();
}

} // namespace Cindral::Dungeon::Data
