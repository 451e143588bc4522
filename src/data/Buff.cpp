/*
 * Implements what buffs have in common: identity by GUID, cloning, the turn count, target tests,
 * texts and saving. A clone has its own counters, constraints and modifiers but shares the
 * description item and icon with its template, so cloning, describing and destroying a buff each
 * deal with which buff the item is bound to. Reading fills the fields first; OnAfterDeserialize
 * then makes sure there is a GUID.
 */
#include "data/Buff.h"

#include "data/Attribute.h"
#include "data/BuffI2LocItem.h"
#include "data/BuffIconData.h"
#include "data/IBuffConstraint.h"
#include "framework/Localization/ILocalizable.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <functional>
#include <optional>

namespace Cindral::Dungeon::Data {

Buff::Buff() = default;

Buff::~Buff()
{
    // The item is shared with the template and the other clones: it must not go on pointing here.
    if (auto* item = dynamic_cast<BuffI2LocItem*>(buffDescription.get())) item->Release(this);
}

bool Buff::IsValidDecreaseBehaviour(DECREASE_BEHAVIOUR value)
{
    // Relies on the enumerators running without gaps from 0 to 5, so a raw 6 or -1 answers false.
    // A kind added after TIMELINE_TURN needs this upper bound moved.
    return value >= DECREASE_BEHAVIOUR::END_TURN && value <= DECREASE_BEHAVIOUR::TIMELINE_TURN;
}

Brasswick::Engine::Guid Buff::GetGuid()
{
    if (guid.IsEmpty()) guid = Brasswick::Engine::Guid::New();
    return guid;
}

std::size_t Buff::GetHashCode() const
{
    // Hashes the field as it stands, in step with Equals, and makes no GUID. The hash of a buff
    // with an empty GUID changes once GetGuid fills it, so request the GUID before using the buff
    // as a key.
    return std::hash<Brasswick::Engine::Guid>{}(guid);
}

std::string Buff::ToString() const
{
    return Blackbox::BlackboxText::TypeName(typeid(*this)) + " " + guid.ToString();
}

std::shared_ptr<Buff> Buff::Clone() const
{
    // NewInstance is virtual, so the copy has the run-time class of this buff; the Clone overrides
    // of the kinds count on that when they cast the result down.
    std::shared_ptr<Buff> copy = NewInstance();
    copy->guid = guid;
    copy->name = name;
    copy->constraints.reserve(constraints.size());
    // A null entry stays null in the copy, which CanTarget tolerates.
    for (const auto& constraint : constraints) copy->constraints.push_back(constraint ? constraint->CloneConstraint() : nullptr);
    copy->modifiers = Attribute::CloneAll(modifiers);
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
    // The shared item now points at the copy, no longer at the template. std::any keeps the exact
    // type, here Buff* as in GetDescription; handing over a pointer to a derived kind would store
    // a different type.
    if (copy->buffDescription) copy->buffDescription->Initialize(std::any(copy.get()));
    return copy;
}

bool Buff::Tick()
{
    if (nbTurn == -1) return false;
    if (decreaseBehaviour == DECREASE_BEHAVIOUR::ALL_TURN || decreaseBehaviour == DECREASE_BEHAVIOUR::TIMELINE_TURN) {
        return false;
    }
    // From nbTurn 2, the first call leaves 1 and answers false, the second leaves 0 and answers
    // true.
    --nbTurn;
    return nbTurn == 0;
}

bool Buff::CanTarget(Entities::INodeBuffable* node) const
{
    // The first refusal settles the answer; an empty list accepts every node.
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
    // Points into the shared icon data, so it is good only while that object lives.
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
    SerializeDescription(archive);
    SerializeIcon(archive);
    // Comes last because the warning reads the turn count, the decrease rule, the name and the
    // GUID.
    if (archive.ReadsContentFile()) WarnEndlessTemplate();
}

void Buff::SerializeDescription(Brasswick::Engine::Archive& archive)
{
    std::shared_ptr<BuffI2LocItem> item = std::dynamic_pointer_cast<BuffI2LocItem>(buffDescription);
    if (archive.IsWriting() && buffDescription && !item) {
        Brasswick::Engine::Log::Warning("[Buff] " + ToString() + ": its description item is not a BuffI2LocItem and is not saved");
    }
    archive.Field("buffDescription", item);
    // Assigned only on reading: on writing, `item` is null for another kind of item, and storing
    // it would drop the live description.
    if (archive.IsReading()) buffDescription = std::move(item);
}

void Buff::SerializeIcon(Brasswick::Engine::Archive& archive)
{
    // Two kinds of emptiness: no value means the buff has no icon, a held null means the named
    // asset was not found. Hence `icon` is tested before `*icon`, and an absent field leaves
    // buffIconData as it was.
    std::optional<std::shared_ptr<BuffIconData>> icon;
    if (archive.IsWriting() && buffIconData) icon = buffIconData;
    archive.Field("buffIconData", icon);
    if (!archive.IsReading() || !icon) return;
    if (!*icon) archive.Fail("buffIconData: the icon asset is missing");
    buffIconData = std::move(*icon);
}

void Buff::WarnEndlessTemplate() const
{
    // Only the ticks lower a count; the kinds no tick lowers may carry any.
    if (decreaseBehaviour == DECREASE_BEHAVIOUR::ALL_TURN || decreaseBehaviour == DECREASE_BEHAVIOUR::TIMELINE_TURN) return;
    std::string why;
    if (nbTurn == 0) {
        why = "nbTurn 0 becomes -1 at its first tick";
    } else if (nbTurn <= -2) {
        // For example -2 goes to -3, then -4, moving away from the -1 that Tick leaves alone.
        why = "nbTurn " + std::to_string(nbTurn) + " is lowered at every tick and never reaches 0";
    } else {
        // -1 is the permanent mark and a positive count does reach 0, so neither deserves a
        // warning.
        return;
    }
    Brasswick::Engine::Log::Warning("[Buff] " + std::string(TypeName()) + " '" + name + "' (" + guid.ToString() + "): " + why +
                                    ", so the buff never ends");
}

void Buff::OnAfterDeserialize()
{
    // A template written inside another asset may carry no GUID: give it one of its own.
    GetGuid();
}

} // namespace Cindral::Dungeon::Data
