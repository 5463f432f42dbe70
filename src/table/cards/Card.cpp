#include "table/cards/Card.h"

#include "core/pools/PoolObject.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv {

using namespace platform;

GameObject& Card::BuildStandIn(GameObject& parent) {
    GameObject& card = GameObject::Create("Card", &parent);
    card.GetTransform().SetLocalScale(Vector3::All(0.72f));
    auto& body = card.AddComponent<MeshRenderer>();
    body.Size = {180, 265};
    body.Materials[0].Show(GetSprite("card_back_standard"));
    body.Materials[1].Show(GetSprite("rank_I suit_I"));
    card.AddComponent<Card>().Body = body;
    card.AddComponent<PoolObject>();
    return card;
}

} // namespace qv
