/*
 * Gathers the played cards, flips them and carries them off to the trick's winner with a clip
 * built for each run. RunAnimation returns the previous cards to the pool, hangs each new card
 * under the holder of its seat and plays the clip. The clip's events drive the rest by method
 * name: sound, shadows off, and the cleanup that gives the cards back. Init has to come first,
 * since without anchor_container no card gets a holder.
 */
#include "table/views/TableAnimation.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/screen/CameraScaler.h"
#include "core/records/EnumNames.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/TrickAnamition.h"

namespace qv {

using namespace platform;

namespace {

// Indexed by the value of Anchor, so the order must follow that enum.
constexpr const char* HolderNames[] = {"Bot", "Left", "Top", "Right"};

const char* NameOf(Anchor anchor) {
    const auto index = static_cast<std::size_t>(anchor);
    return index < std::size(HolderNames) ? HolderNames[index] : "none";
}

// A holder's turn: when it starts after t0 and by how much it turns about z.
struct Turn {
    // Every turn ends at t0 + 0.48, so a larger Offset makes a shorter, faster turn.
    float Offset = 0;
    float Angle = 0;
};

// ValuesOf fills this by position, so the field order is part of its tables; the holders stand as
// Bot, Top, Left, Right, unlike HolderNames. Sx and Sy give the sway, Ex and Ey the exit point,
// Fx, Fy1 and Fy2 the flip angles.
struct CleanValues {
    float Sx, Sy, Ex, Ey;
    Turn Bot, Top, Left, Right;
    float Fx, Fy1, Fy2;
};

// The winner's own holder keeps angle 0 and the others turn by 90 or 180 degrees. Bottom and top
// winners flip the cards about y and take them out along y; side winners use x for both. With w =
// 640 and cs = 0, Left exits at x = -(320 + 200) = -520.
CleanValues ValuesOf(Anchor winner) {
    const float w = CameraScaler::SafeWidhtExpand640();
    const float cs = CameraScaler::SafeCenter();
    switch (winner) {
    case Anchor::Bot:
        return {-95 + cs, 0, cs, -350, {0, 0}, {0, 180}, {0.231724f, 90}, {0.12f, -90}, 0, -180, -180};
    case Anchor::Left:
        return {cs, 95, cs - (w / 2 + 200), 0, {0.231724f, -90}, {0.12f, 90}, {0, 0}, {0, -180}, -180, 0, 0};
    case Anchor::Top:
        return {95 + cs, 0, cs, 350, {0, 180}, {0, 0}, {0.231724f, -90}, {0.12f, 90}, 0, 179.99f, 180};
    case Anchor::Right:
        return {cs, -95, cs + w / 2 + 200, 0, {0.231724f, 90}, {0.12f, -90}, {0, 180}, {0, 0}, 180, 0, 0};
    }
    return {cs, 0, cs, 0, {0, 0}, {0, 0}, {0.231724f, 0}, {0.12f, 0}, 0, 0, 0};
}

AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve curve;
    for (const auto& [time, value] : keys)
        curve.AddKey({time, value, 0, 0});
    return curve;
}

} // namespace

// Clip events name their methods by string, so each name here must match its AddEvent in
// PlayAnimationClean.
void TableAnimation::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("PlaySound1", &TableAnimation::PlaySound1);
    methods.Add("StartOfMoving", &TableAnimation::StartOfMoving);
    methods.Add("EndOfAnimation", &TableAnimation::EndOfAnimation);
}

void TableAnimation::Init() {
    *anchor_container = {
        {Anchor::Bot, cardBot}, {Anchor::Top, cardTop}, {Anchor::Left, cardLeft}, {Anchor::Right, cardRight}};
}

// Undoes the pose left by the last clip, as SetDefaultState returns the cards but leaves these
// transforms alone.
void TableAnimation::Prepare() {
    if (cardsContainer) {
        cardsContainer->SetLocalPosition({});
        cardsContainer->SetLocalEulerAngles({});
    }
    for (const auto& [anchor, holder] : *anchor_container)
        if (holder)
            holder->SetLocalEulerAngles({});
}

void TableAnimation::RunAnimation(std::vector<Ref<Card>> cards, Anchor grabAnchor) {
    SetDefaultState();
    Prepare();
    _cards = std::move(cards);
    _putUnderAnchor = "none";
    _timeShift = 0.92f;
    for (const Ref<Card>& card : *_cards) {
        if (!card || !card->Value())
            continue;
        const int status = card->Value()->Status();
        // The last decimal digit is the seat: a status of 12 gives seat 2. A seat without a view
        // falls back to the bottom holder.
        const int seat = status % 10;
        const PlayerView* view = Quorvane::Instance ? Quorvane::Instance->GetPlayer(seat) : nullptr;
        const Anchor anchor = view ? view->Anchor : Anchor::Bot;
        Log::Info("Status: " + std::to_string(status) + ", position: " + std::to_string(seat) +
                  ", anchor: " + NameOf(anchor));
        const auto holder = anchor_container->find(anchor);
        // Has to precede PlayAnimationClean, which finds a card by the name of its parent.
        if (holder != anchor_container->end() && holder->second)
            card->GetGameObject().SetParent(&holder->second->GetGameObject(), true);
        CardAnimation& animation = *card->CardAnimation;
        animation.DisableProjectorShadow();
        if (animation.Bend) {
            animation.Bend->SetEnabled(true);
            animation.Bend->GizmoPosition = {};
            animation.Bend->GizmoRotation = {0, 0, 25};
        }
    }
    PlayAnimationClean(grabAnchor);
}

void TableAnimation::PlayAnimationClean(Anchor position) {
    const float t0 = _timeShift;
    const CleanValues v = ValuesOf(position);
    AnimationClip clip(ClipName);
    // The sway goes 0.6 one way, 0.4 the other, then out: for a bottom winner with cs = 0, Sx is
    // -95, so x runs 0, -57, 38, 0 while y ends at -350.
    clip.AddCurve("", animated::LocalPosition(&Vector3::x),
                  Keys({{t0, 0}, {t0 + 0.48f, 0}, {t0 + 0.64f, 0.6f * v.Sx}, {t0 + 1.0f, -0.4f * v.Sx},
                        {t0 + 1.52f, v.Ex}}));
    clip.AddCurve("", animated::LocalPosition(&Vector3::y),
                  Keys({{t0, 0}, {t0 + 0.48f, 0}, {t0 + 0.64f, 0.6f * v.Sy}, {t0 + 1.0f, -0.4f * v.Sy},
                        {t0 + 1.52f, v.Ey}}));
    const std::pair<const char*, Turn> turns[] = {
        {"Bot", v.Bot}, {"Top", v.Top}, {"Left", v.Left}, {"Right", v.Right}};
    for (const auto& [holder, turn] : turns)
        clip.AddCurve(holder, animated::LocalEulerAngles(&Vector3::z),
                      Keys({{t0 + turn.Offset, 0}, {t0 + 0.48f, turn.Angle}}));
    clip.AddCurve("", animated::LocalEulerAngles(&Vector3::x),
                  Keys({{t0, 0}, {t0 + 0.48f, 0}, {t0 + 0.64f, 0}, {t0 + 1.0f, v.Fx}, {t0 + 1.12f, v.Fx}}));
    clip.AddCurve("", animated::LocalEulerAngles(&Vector3::y),
                  Keys({{t0, 0}, {t0 + 0.48f, 0}, {t0 + 0.64f, 0}, {t0 + 1.0f, v.Fy1}, {t0 + 1.12f, v.Fy2}}));
    clip.AddCurve("", animated::LocalEulerAngles(&Vector3::z),
                  Keys({{t0, 0}, {t0 + 0.48f, 0}, {t0 + 0.64f, 17}, {t0 + 1.0f, -3}, {t0 + 1.12f, 7}}));

    // The bend of the card that each holder carries, by its path under this object.
    for (const char* holder : {"Bot", "Top", "Left", "Right"}) {
        // Used when no card with a bend hangs under the holder. Otherwise the real names build the
        // path, which needs the bend object to be a direct child of the card.
        std::string path = std::string(holder) + "/Card/2-sided";
        for (const Ref<Card>& card : *_cards) {
            const GameObject* parent = card ? card->GetGameObject().Parent() : nullptr;
            if (parent && parent->Name() == holder && card->CardAnimation->Bend)
                path = std::string(holder) + "/" + card->GetGameObject().Name() + "/" +
                       card->CardAnimation->Bend->GetGameObject().Name();
        }
        const float peak = _putUnderAnchor == holder ? -60.0f : 60.0f;
        clip.AddCurve(path, animated::Field(&BendDeformer::Angle),
                      Keys({{t0, 0}, {t0 + 0.48f, 0}, {t0 + 0.72f, peak}, {t0 + 0.92f, 0}}));
    }
    clip.AddEvent(t0, "PlaySound1");
    clip.AddEvent(t0 + 0.32f, "StartOfMoving");
    // Later than the last key at t0 + 1.52, so the cards arrive before they go back to the pool.
    clip.AddEvent(t0 + 1.56f, "EndOfAnimation");

    // Without an Animation no event fires, and the cards stay in _cards until the next
    // SetDefaultState.
    if (auto* animation = GetComponent<Animation>()) {
        animation->AddClip(std::move(clip));
        animation->Play(ClipName);
    }
}

void TableAnimation::PlaySound1() {
    if (Managers* managers = Managers::Instance())
        managers->Audio()->PlaySound("last trick take");
}

void TableAnimation::StartOfMoving() {
    for (const Ref<Card>& card : *_cards)
        if (card)
            card->CardAnimation->HideShadow();
}

void TableAnimation::EndOfAnimation() {
    SetDefaultState();
}

void TableAnimation::SetDefaultState() {
    if (auto* animation = GetComponent<Animation>())
        animation->Stop();
    for (const Ref<Card>& card : *_cards)
        if (card)
            ReturnCardToPool(*card);
    // Emptied so that a second call does not return the same cards twice.
    _cards->clear();
}

} // namespace qv
