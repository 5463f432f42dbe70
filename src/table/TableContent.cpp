#include "table/TableContent.h"

#include "core/art/GameArt.h"
#include "core/screen/CameraScaler.h"
#include "platform/Engine.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "table/cards/CardTemplate.h"

namespace qv {

using namespace platform;

namespace {

SpritePtr GetTableSprite() {
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Tables);
    return atlas ? atlas->GetSprite("table_standard") : GetSprite("table_standard");
}

// The cloth, stretched over the whole frame. The world is drawn before every canvas, so it lies behind them all.
GameObject& BuildStandardTable(GameObject& parent) {
    GameObject& table = GameObject::Create("table_standard", &parent);
    GameObject& cloth = GameObject::Create("Cloth", &table);
    auto& renderer = cloth.AddComponent<SpriteRenderer>();
    renderer.SetSprite(GetTableSprite());
    const Rect drawn = renderer.LocalRect();
    if (drawn.width > 0 && drawn.height > 0)
        cloth.GetTransform().SetLocalScale(
            {CameraScaler::ScreenWidth640() / drawn.width, CameraScaler::ScreenHeight640() / drawn.height, 1});
    return table;
}

} // namespace

void RegisterTableContent() {
    auto& templates = Service<Templates>();
    templates.Register("Quorvane/Tables/table_standard", BuildStandardTable);
    CardTemplate::Register();
}

} // namespace qv
