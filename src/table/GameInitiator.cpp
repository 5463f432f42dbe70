/*
 * Starts the game from the user's preferences, then builds the table and deck skins when asked.
 * Start passes the mode and the game id to the table controller. InitDeck and InitializeTable read
 * the skin codenames back from that controller, so it should know its game before they are called.
 * A step that finds no template logs an error and leaves its skin out.
 */
#include "table/GameInitiator.h"

#include "core/managers/Managers.h"
#include "core/pools/PoolObject.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/settings/GameSettings.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Templates.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"

namespace qv {

using namespace platform;

namespace {

constexpr Vector3 OutOfSight{-2000, 0, 0};

// The skin of that codename; one that the settings do not know falls back to the user's own. A codename is only
// ever looked up, never made into a path.
const VirtualProduct* FindSkin(const VirtualProduct* (GameSettings::*find)(std::string_view) const,
                               const std::string& codename, const std::string& own) {
    const GameSettings& settings = *Managers::Instance()->Settings();
    if (const VirtualProduct* skin = (settings.*find)(codename))
        return skin;
    // This can come back null as well, so the callers check the result.
    return (settings.*find)(own);
}

} // namespace

void GameInitiator::Start() {
    if (!Game) {
        Log::Error("GameInitiator: no table controller");
        return;
    }
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (preferences.SingleplayerEnabled()) {
        for (Button* button : MultyplayerButtons)
            if (button)
                button->SetInteractable(false);
        Game->Init(true, "singleplayer");
    } else {
        Game->Init(false, preferences.GameId());
    }
    // The choice holds for one start: the next table is online unless the preference is set again.
    preferences.SetSingleplayerEnabled(false);
}

void GameInitiator::InitDeck() {
    // Without a controller the codename is empty, and the user's own deck is the fallback.
    const std::string codename = Game ? Game->CurrentSkinDeck() : std::string();
    const VirtualProduct* deck =
        FindSkin(&GameSettings::GetDeck, codename, Managers::Instance()->Preferences()->CurrentDeck());
    GameObject* card = deck ? Service<Templates>().Instantiate(deck->TemplatePath) : nullptr;
    if (!card) {
        Log::Error("GameInitiator: no deck for \"" + codename + "\", so the table has no cards");
        return;
    }
    // The card is the template for the pool's clones, so it stays in the scene, moved aside, and
    // is not destroyed.
    card->GetTransform().SetPosition(OutOfSight);
    if (auto* face = card->GetComponent<Card>(); face && face->DoubleSidedBodyMeshRenderer)
        face->DoubleSidedBodyMeshRenderer->Size = TwoSidedMesh;
    auto* pooled = card->GetComponent<PoolObject>();
    // The pool takes its template as a PoolObject, so a card without one is given it here.
    if (!pooled)
        pooled = &card->AddComponent<PoolObject>();
    if (!PoolSetup) {
        Log::Error("GameInitiator: no pool setup for the cards");
        return;
    }
    // The part has to be added before Initialize, which sets up the pool.
    PoolSetup->AddPoolPart({.name = CardPool, .templateObject = pooled, .count = CardPoolSize, .deepCopy = true});
    PoolSetup->Initialize();
}

void GameInitiator::InitializeTable() {
    const std::string codename = Game ? Game->CurrentSkinTable() : std::string();
    const VirtualProduct* table =
        FindSkin(&GameSettings::GetTable, codename, Managers::Instance()->Preferences()->CurrentTable());
    GameObject* skin = table ? Service<Templates>().Instantiate(table->TemplatePath) : nullptr;
    if (!skin) {
        Log::Error("GameInitiator: no table skin for \"" + codename + "\"");
        return;
    }
    // Put under the root without keeping its world placement; the scale, position and size are
    // then reset, so that values stored in the template do not shift it.
    skin->SetParent(TablesRoot, false);
    skin->GetTransform().SetLocalScale(Vector3::All(1));
    skin->GetTransform().SetLocalPosition({});
    if (RectTransform* rect = skin->GetRectTransform()) {
        rect->AnchoredPosition = {};
        rect->SizeDelta = {};
    }
    // First among its siblings, so the others are drawn over it.
    skin->SetAsFirstSibling();
}

} // namespace qv
