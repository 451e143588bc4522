/*
 * Shows the state's sprite from a table filled by authored fields or by a shared config, which
 * wins when useConfig is set. LoadFields must come before Create, which applies the config and
 * keeps a copy in oldMapper; RevertMapper brings that copy back after a later Setup.
 */
#include "ui/buttons/UIStateButtonSpriteSwapEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "ui/buttons/UIStateButtonMapperFields.h"
#include "ui/buttons/UIStateButtonSpriteSwapEffectConfig.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonSpriteSwapEffect::Setup(const UIStateButtonSpriteSwapEffectConfig& value)
{
    if (!stateMap) stateMap.emplace();
    stateMap->normal = value.normal;
    stateMap->highlight = value.highlighted;
    stateMap->pressed = value.pressed;
    stateMap->disabled = value.disabled;
}

void UIStateButtonSpriteSwapEffect::Create()
{
    if (useConfig && config) Setup(*config);
    oldMapper = stateMap;
}

void UIStateButtonSpriteSwapEffect::Awake()
{
    // The table is ready before the base joins, so no state change can find it unfilled.
    Create();
    UIStateButtonEffect::Awake();
}

void UIStateButtonSpriteSwapEffect::RevertMapper()
{
    if (!oldMapper) {
        Leave();
        Create();
        Join();
    }
    // The image is not redrawn here; the restored table shows at the next state change.
    stateMap = oldMapper;
}

void UIStateButtonSpriteSwapEffect::OnChangeState(UIStateButton::STATE state)
{
    if (!stateMap) return;
    Brasswick::Engine::Image* image = Live(target, "target");
    if (!image) return;
    const std::string& sprite = stateMap->Get(state);
    if (sprite.empty()) {
        image->SetSprite(nullptr);
    } else {
        image->SetSpriteByName(sprite);
    }
}

void UIStateButtonSpriteSwapEffect::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    target.path = fields.GetString("target", target.path);
    useConfig = fields.GetBool("useConfig", useConfig);
    if (fields.Has("config")) config = fields.GetAsset<UIStateButtonSpriteSwapEffectConfig>("config");
    // Starts from the present table so missing entries survive. When the field is absent, an unset
    // stateMap stays unset, and the image keeps its sprite instead of being cleared.
    Mapper table = stateMap.value_or(Mapper{});
    if (LoadStateButtonMapper(fields, "stateMap", table)) {
        stateMap = table;
    }
}

} // namespace Cindral::Dungeon::UI
