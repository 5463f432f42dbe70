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

// The table skins that ship with the client, each drawn by its codename.
constexpr const char* TableSkins[] = {"table_standard", "table_teal"};

SpritePtr GetTableSprite(const std::string& codename) {
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Tables);
    return atlas ? atlas->GetSprite(codename) : GetSprite(codename);
}

// The cloth, stretched over the whole frame. The world is drawn before every canvas, so it lies behind them all.
GameObject& BuildTable(GameObject& parent, const std::string& codename) {
    GameObject& table = GameObject::Create(codename, &parent);
    GameObject& cloth = GameObject::Create("Cloth", &table);
    auto& renderer = cloth.AddComponent<SpriteRenderer>();
    renderer.SetSprite(GetTableSprite(codename));
    const Rect drawn = renderer.LocalRect();
    if (drawn.width > 0 && drawn.height > 0)
        cloth.GetTransform().SetLocalScale(
            {CameraScaler::ScreenWidth640() / drawn.width, CameraScaler::ScreenHeight640() / drawn.height, 1});
    return table;
}

} // namespace

void RegisterTableContent() {
    auto& templates = Service<Templates>();
    for (const std::string codename : TableSkins)
        templates.Register("Quorvane/Tables/" + codename,
                           [codename](GameObject& parent) -> GameObject& { return BuildTable(parent, codename); });
    CardTemplate::Register();
}

} // namespace qv
