/*
 * Turns a card's value, face-up flag and atlas into a back sprite and a face sprite, and hands
 * them to the flat renderer and the double-sided mesh. The setters for value, opened and valid
 * store their field and then run UpdateCardSprite, so the picture follows the state without a call
 * from outside. The back's codename comes from the current table, or from the user's preferences
 * when there is no table. A drop enters through TryHit, which checks both flags before it passes
 * the move to the table.
 */
#include "table/cards/Card.h"

#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/scene/GameObject.h"
#include "table/cards/CardBackBank.h"
#include "table/cards/CardTable.h"

#include <cmath>

namespace qv {

using namespace platform;

namespace {

constexpr std::string_view NullValueError = "Card set value ERROR: value is null!!!";

// The lookup runs again on each sprite update, so a changed skin shows on a card only at its next
// update.
std::string CurrentSkinCardBack() {
    if (CardTable* table = CardTable::Current())
        return table->CurrentSkinCardBack();
    return Managers::Instance()->Preferences()->CurrentCardBack();
}

} // namespace

void Card::SetValue(std::optional<CardValue> value) {
    if (!value)
        QDebug::LogError(NullValueError);
    _value = std::move(value);
    UpdateCardSprite();
}

void Card::SetStatus(int status) {
    if (!_value) {
        QDebug::LogError(NullValueError);
        return;
    }
    // Changes the stored value in place; unlike the other setters, no sprite update follows.
    _value->SetStatus(status);
}

void Card::SetIsOpened(bool opened) {
    _isOpened = opened;
    UpdateCardSprite();
}

void Card::SetIsValid(bool valid) {
    _isValid = valid;
    UpdateCardSprite();
}

bool Card::IsAnimated() const {
    return CardAnimation && CardAnimation->IsAnimated();
}

void Card::UpdateCardSprite() {
    const SpritePtr back = GetBackSprite();
    // The test for no value comes first because GetCode needs one. A blank card uses its back as
    // the face too, so opening it reveals nothing.
    const bool blank = !_value || _value->GetCode() == CardValue::EmptyCode;
    const SpritePtr face = blank ? back : GetSprite(_value->GetCode());
    if (spriteRenderer)
        spriteRenderer->SetSprite(_isOpened ? face : back);
    if (DoubleSidedBodyMeshRenderer) {
        DoubleSidedBodyMeshRenderer->Materials[0].Show(back);
        DoubleSidedBodyMeshRenderer->Materials[1].Show(face);
    }
}

// Falls through to the atlas in three cases: the default codename, no bank, or a bank without that
// skin.
SpritePtr Card::GetBackSprite() const {
    const std::string codename = CurrentSkinCardBack();
    if (codename != UserPreferenceManager::DefaultCardBack && CardBackBank::Instance)
        if (SpritePtr skin = CardBackBank::Instance->GetCardBack(codename))
            return skin;
    return GetSprite(CardValue::EmptyCode);
}

SpritePtr Card::GetSprite(std::string_view code) const {
    return Atlas ? Atlas->GetSprite(code) : nullptr;
}

void Card::MakeTransparency(bool value) {
    // Only fading out touches the shadow; fading back in does not bring it back.
    if (value && CardAnimation)
        CardAnimation->HideShadow();
    if (CardTransparency)
        CardTransparency->SetActive(value);
}

void Card::TryHit(int cardZone) {
    if (!_isOpened || !_isValid)
        return;
    // Cleared before the table hears of the drop, so a second drop, even one made during
    // SendCardMove, stops at the check above.
    SetIsValid(false);
    if (CardTable* table = CardTable::Current())
        table->SendCardMove(*this, cardZone);
}

// Keeps the value, Atlas, Group and ShowShadow, so the next user of the card has to set those.
void Card::SetDefaultState() {
    SetIsOpened(false);
    SetIsValid(false);
    if (CardDrag)
        CardDrag->SetDefaultState();
    if (CardAnimation) {
        CardAnimation->DisableProjectorShadow();
        CardAnimation->KillAllAnimations();
        CardAnimation->DisableBend();
        CardAnimation->HideShadowImmediately();
        CardAnimation->SetCurrentMeshState(qv::CardAnimation::MeshState::OneSided);
    }
    if (CardTransparency)
        CardTransparency->SetDefaultState();
}

// A sprite seen from behind is mirrored; turned over, the flat body mirrors itself back.
void Card::LateUpdate() {
    if (!CardAnimation || !CardAnimation->OneSidedBody)
        return;
    const float y = GetTransform().EulerAngles().y;
    Transform& body = CardAnimation->OneSidedBody->GetTransform();
    Vector3 scale = body.LocalScale();
    // Taking abs first keeps the sign from flipping every frame: at y = 180 a scale of 0.5 becomes
    // -0.5 and stays there, and at y = 0 it returns to 0.5.
    scale.x = std::abs(scale.x) * (y > 90 && y < 270 ? -1 : 1);
    body.SetLocalScale(scale);
}

void Card::OnDestroy() {
    if (CardAnimation)
        CardAnimation->KillAllAnimations();
}

} // namespace qv
