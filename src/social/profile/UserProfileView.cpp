/*
 * Draws one user's record into the widgets of the wide profile. SetRating is the single entry for
 * data: it stores the record, then runs the Update methods, which each read that record and write
 * their own group of widgets. A language change runs the same path again from the stored record,
 * so translated texts follow the new language. Widget references are mostly checked before use, so
 * a layout may leave some out. The arrow's endless tween is the one thing that runs on between
 * calls, and it is killed before a new one starts and on destruction.
 */
#include "social/profile/UserProfileView.h"

#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/records/EnumNames.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/ProductCatalogue.h"
#include "platform/Engine.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichText.h"
#include "social/profile/OtherUserProfileView.h"

namespace qv {

using namespace platform;

void UserProfileView::Start() {
    const Vector2 screen = Service<Screen>().Size();
    // A 1024 by 768 screen has an aspect of 1.33 and counts as narrow; 1920 by 1080 has 1.78 and
    // does not. A height of zero counts as wide, and the check also keeps the division from
    // running on it.
    const bool narrow = screen.y > 0 && screen.x / screen.y < NarrowAspect;
    if (ProfileArrowContainer)
        ProfileArrowContainer->SetActive(!narrow);
    // Without PlaceLabel the method ends here, so the points label and the other captions keep the
    // state they were built with.
    if (!PlaceLabel)
        return;
    if (PointsLabel)
        PointsLabel->SetActive(!narrow);
    for (const auto& caption : {PlaceLabel, GamesTotalLabel, WinsTotalLabel, FirstPlaceLabel})
        if (caption)
            caption->FontSize = narrow ? NarrowCaptionSize : WideCaptionSize;
}

void UserProfileView::OnEnable() {
    Service<Localization>().LanguageChanged.Subscribe(this, &UserProfileView::OnLanguageChanged);
}

void UserProfileView::OnDisable() {
    Service<Localization>().LanguageChanged.Unsubscribe(this);
}

void UserProfileView::OnLanguageChanged() {
    // The record is copied first because SetRating assigns to _rating while it still reads its
    // argument. The avatar does not depend on the language, so it is not requested again.
    if (_rating)
        SetRating(UserRating(*_rating), false);
}

void UserProfileView::SetRating(const UserRating& record, bool updateAvatar) {
    const std::string thumb = record.AvatarThumb();
    // An empty thumb or "0" starts no request, and the avatar stays as it was.
    if (updateAvatar && Avatar && !thumb.empty() && thumb != "0")
        ImagesLoaderManager::Instance()->LoadImg(thumb, Avatar.Get(), true, false);
    _rating = record;
    UpdateProgress(record);
    UpdateRating(record);
    UpdateMiniProfile(record);
    UpdateBoosters(record);
    UpdateArrow();
    UpdateAchievements(record);
}

void UserProfileView::UpdateProgress(const UserRating& record) {
    const bool series = record.PromoDTO.PromoGame;
    if (Progress)
        Progress->SetActive(!series);
    if (PromoSeries) {
        PromoSeries->GetGameObject().SetActive(series);
        if (series)
            PromoSeries->Set(record.PromoDTO, record.League, record.Division);
    }
    if (!series) {
        // With a division from 1000 to 1100 and a rating of 1040 after a gain of 15, base is 40:
        // the new bar stands for 40 and the old one for 25. After a loss of 15 at the same rating
        // the new bar stands for 55 and the old one for 40.
        const int range = record.DivisionMax - record.DivisionMin;
        const int base = record.Rating - record.DivisionMin;
        const int diff = record.RatingDiff;
        const float width =
            Progress && Progress->GetRectTransform() ? Progress->GetRectTransform()->LocalRect().width : 0;
        const auto size = [&](const Ref<RectTransform>& bar, int value) {
            if (bar)
                bar->SizeDelta.x = OtherUserProfileView::BarSizeDelta(width, value, range, MinimumBar);
        };
        // The longer bar is the rating before a loss, or after a gain.
        size(NewProgress, diff < 0 ? base - diff : base);
        size(OldProgress, diff < 0 ? base : base - diff);
        // Division counts from zero in the record, so 0 is shown as 1.
        if (Division)
            Division->SetText(Translate("MainMenu/Profile/Division", record.Division + 1, record.DivisionRank));
    }
    if (Place)
        Place->SetText(std::to_string(record.TotalRank));
}

void UserProfileView::UpdateRating(const UserRating& record) {
    const std::string league(EnumName(record.League));
    if (LeagueMark && LeaguesAtlas)
        LeagueMark->SetSprite(LeaguesAtlas->GetSprite("league mark " + league));
    if (LegaueName)
        LegaueName->SetText(Translate("Common/Leagues/" + league));
    if (Points)
        Points->SetText(std::to_string(record.Rating));
    const int diff = record.RatingDiff;
    if (PointsChange)
        PointsChange->SetText((diff > 0 ? "+" : "") + std::to_string(diff));
    if (PointsChangeGO)
        PointsChangeGO->SetActive(diff != 0);
    // The background keeps its last sprite when nothing changed, since its container has just been
    // hidden.
    if (diff != 0 && PointsChangeBackground)
        PointsChangeBackground->SetSprite(diff > 0 ? PositiveChange : NegativeChange);
    const int games = record.Place1 + record.Place2 + record.Place3 + record.Place4;
    if (GamesTotal)
        GamesTotal->SetText(std::to_string(games));
    if (WinsTotal)
        WinsTotal->SetText(std::to_string(record.Place1));
    if (FirstPlace)
        FirstPlace->SetText(OtherUserProfileView::FirstPlaceShare(record.Place1, games));
}

void UserProfileView::UpdateMiniProfile(const UserRating& record) {
    const std::string league(EnumName(record.League));
    if (LeaguesAtlas) {
        if (LeagueFrameMini)
            LeagueFrameMini->SetSprite(LeaguesAtlas->GetSprite("league frame " + league));
        if (LeagueMarkMini)
            LeagueMarkMini->SetSprite(LeaguesAtlas->GetSprite("league mark " + league));
    }
    if (ScreenNameMini)
        ScreenNameMini->SetText(EscapeRichText(record.Username()));
    if (RatingMini)
        RatingMini->SetText(std::to_string(record.Rating));
    // A country without a sprite in the atlas gets the "RUS" flag.
    if (CountryMini && FlagsAtlas) {
        SpritePtr flag = FlagsAtlas->GetSprite(record.Country);
        CountryMini->SetSprite(flag ? flag : FlagsAtlas->GetSprite("RUS"));
    }
    if (CoinsMini)
        CoinsMini->SetText(std::to_string(record.Coins()));
    if (ChipsMini)
        ChipsMini->SetText(std::to_string(record.Chips()));
}

void UserProfileView::UpdateBoosters(const UserRating& record) {
    // Slots are numbered from one in the record's lookup, so the icon at index 0 shows slot 1. The
    // native size is set after the sprite because it is taken from it.
    for (std::size_t i = 0; i < BoosterIcons.size(); ++i) {
        Image* icon = BoosterIcons[i].Get();
        if (!icon)
            continue;
        icon->GetGameObject().SetActive(true);
        const std::optional<SpritePtr> installed = InstalledBoosterSprite(record, static_cast<int>(i) + 1, BoostersAtlas);
        icon->SetSprite(installed ? *installed : AddBoosterSprite);
        icon->SetNativeSize();
    }
}

void UserProfileView::UpdateArrow() {
    // The old tween must go first, or two of them would turn the same arrow after a second record.
    _arrowSequence.Kill();
    if (!ProfileArrow)
        return;
    ProfileArrow->SetLocalEulerAngles({0, 0, ArrowFrom});
    _arrowSequence = tween::LocalRotate(Ref<Transform>(ProfileArrow.Get()), {0, 0, ArrowTo}, ArrowSeconds)
                         .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void UserProfileView::UpdateAchievements(const UserRating& record) {
    // Each child of both rows is destroyed, so the rows may hold nothing but icons. The child list
    // is copied because destroying a child changes the original during the loop.
    for (const auto& root : {AchivmentsProfileRoot, AchivmentsGratitudeRoot})
        if (root)
            for (GameObject* child : std::vector<GameObject*>(root->Children()))
                child->DestroyImmediate();
    const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    const std::vector<Achievement>* list = catalogue ? catalogue->Achievements() : nullptr;
    // The rows are already cleared here, so without a catalogue they stay empty.
    if (!list || list->empty() || !AchievementIconTemplate)
        return;
    const Ref<AchievementDescriptionPanel> description(AchivmentDescription.Get());
    // Each held achievement is cloned once into each existing row: three held ones make six icons.
    // The template is kept inactive, so a clone has to be switched on.
    for (const UserAchievement& held : record.UserAchievements)
        for (const auto& root : {AchivmentsProfileRoot, AchivmentsGratitudeRoot}) {
            if (!root)
                continue;
            GameObject& copy = AchievementIconTemplate->GetGameObject().Clone(root.Get());
            copy.SetActive(true);
            copy.GetTransform().SetLocalScale({1, 1, 1});
            copy.GetComponent<AchivmentView>()->Set(held, description);
        }
}

} // namespace qv
