/*
 * Turns one user record into the texts, sprites, bars and gift cells of a profile. SetRating is
 * the entry point: it keeps a copy of the record in _rating, then passes the record to one updater
 * for each section. A language change replays that copy, so the stored record has to stay current.
 * The gift strip changes it later: deleting a gift, or closing the full gift list after changes,
 * edits the gifts in _rating and redraws the strip alone. Callbacks given to other views hold a
 * Ref to this one and test it before use.
 */
#include "social/profile/OtherUserProfileView.h"

#include "backend/packs/DlcManager.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/EnumNames.h"
#include "core/screen/CameraScaler.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/ProductCatalogue.h"
#include "gameend/podium/PodiumTexts.h"
#include "platform/text/Localization.h"
#include "platform/ui/text/RichText.h"
#include "social/gifts/UserVirtualGiftView.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace qv {

using namespace platform;

void OtherUserProfileView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("ShowAllUserVirtualGifts", &OtherUserProfileView::ShowAllUserVirtualGifts);
    methods.Add("HideUserVirtualGifts", &OtherUserProfileView::HideUserVirtualGifts);
    methods.Add("ShowUserPhoto", &OtherUserProfileView::ShowUserPhoto);
}

// Paired with OnDisable, so the localization service calls this view only while it is enabled.
void OtherUserProfileView::OnEnable() {
    Service<Localization>().LanguageChanged.Subscribe(this, &OtherUserProfileView::OnLanguageChanged);
}

void OtherUserProfileView::OnDisable() {
    Service<Localization>().LanguageChanged.Unsubscribe(this);
}

void OtherUserProfileView::OnLanguageChanged() {
    // The temporary copy keeps the argument from referring to _rating itself, which SetRating
    // assigns. The avatar holds no translated text, so it is left as it is.
    if (_rating)
        SetRating(UserRating(*_rating), false);
}

// The result is added to the full width, so 0 means a full bar. With width 200, value 25, range
// 100 and minimum 28, the share is 0.25 and the delta 28 - 200 + 0.25 * 172 = -129, which leaves a
// bar 71 wide.
float OtherUserProfileView::BarSizeDelta(float width, int value, int range, float minimum) {
    // The range is tested first because std::clamp needs its lower bound not above the upper one,
    // and because a range of 0 would divide by zero. Values outside the division stop at its ends:
    // 120 of 100 gives 1, -5 gives 0.
    const float share = range <= 0 ? 1.0f : static_cast<float>(std::clamp(value, 0, range)) / static_cast<float>(range);
    return minimum - width + share * (width - minimum);
}

std::string OtherUserProfileView::FirstPlaceShare(int firsts, int games) {
    // Also keeps the division below away from zero games.
    if (firsts <= 0 || games <= 0)
        return "0%";
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for the rest of the program. Ties go to the even number: 1 of 8 is 12.5
    // and gives "12%", 3 of 8 is 37.5 and gives "38%".
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double share = std::nearbyint(firsts * 100.0 / games);
    std::fesetround(previous);
    return std::to_string(static_cast<long long>(share)) + "%";
}

void OtherUserProfileView::SetRating(const UserRating& record, bool updateAvatar) {
    // The old texture is removed before the new one is requested, so the previous user's picture
    // does not stay up under another name. Callers that pass false keep the present picture.
    if (updateAvatar && Avatar) {
        if (Avatar->RawImage) {
            Avatar->RawImage->SetTexture(nullptr);
            Avatar->RawImage->GetGameObject().SetActive(false);
        }
        const std::string thumb = record.AvatarThumb();
        // Both an empty thumbnail and "0" mean that the user has no picture.
        if (thumb.empty() || thumb == "0")
            Avatar->Hide();
        else
            ImagesLoaderManager::Instance()->LoadImg(thumb, Avatar.Get(), true, false);
    }
    // Must come before the updaters: UpdateUserVirtualGifts gets only the gift list and reads the
    // user's gift permission from _rating.
    _rating = record;
    UpdateProgress(record);
    UpdateRating(record);
    UpdateMiniProfile(record);
    UpdateBoosters(record);
    UpdateAchievements(record);
    UpdateCups(record);
    UpdateUserVirtualGifts(record.UserVirtualGifts);
}

// Shows either the promotion series or the division bars, and switches the other off. The total
// place at the end is written in both cases.
void OtherUserProfileView::UpdateProgress(const UserRating& record) {
    if (record.PromoDTO.PromoGame) {
        if (Progress)
            Progress->SetActive(false);
        if (PromoSeries) {
            PromoSeries->GetGameObject().SetActive(true);
            PromoSeries->Set(record.PromoDTO, record.League, record.Division);
        }
    } else {
        if (Progress)
            Progress->SetActive(true);
        if (PromoSeries)
            PromoSeries->GetGameObject().SetActive(false);
        // Bars are measured from the bottom of the division. For a division from 1000 to 1200, a
        // rating of 1050 and a gain of 30, the range is 200, NewProgress stands at 50 and
        // OldProgress at 20. After a loss of 30 to the same rating, NewProgress stands at 80, the
        // points before the game, and OldProgress at 50. OldProgress is thus never the longer bar,
        // and the part of NewProgress beyond it is the change.
        const int range = record.DivisionMax - record.DivisionMin;
        const int base = record.Rating - record.DivisionMin;
        const int diff = record.RatingDiff;
        const float width =
            Progress && Progress->GetRectTransform() ? Progress->GetRectTransform()->LocalRect().width : 0;
        const auto size = [&](const Ref<RectTransform>& bar, int value) {
            if (bar)
                bar->SizeDelta.x = BarSizeDelta(width, value, range);
        };
        // The simple form has one bar and ignores the last change; OldProgress and the sprites are
        // not touched.
        if (SimpleProgress) {
            size(NewProgress, base);
        } else if (diff < 0) {
            size(NewProgress, base - diff);
            size(OldProgress, base);
        } else {
            size(NewProgress, base);
            size(OldProgress, base - diff);
        }
        if (!SimpleProgress && OldProgressImage) {
            OldProgressImage->SetSprite(OldProgressSprite);
            if (NewProgressImage)
                NewProgressImage->SetSprite(diff < 0 ? NegativeDiffSprite : PositiveDiffSprite);
        }
        // Division counts from 0 in the record and from 1 on screen, so 0 is shown as 1.
        if (DivisionPlaceText)
            DivisionPlaceText->SetText(
                Translate("MainMenu/Profile/Division", record.Division + 1, record.DivisionRank));
    }
    if (Place)
        Place->SetText(std::to_string(record.TotalRank));
}

void OtherUserProfileView::UpdateRating(const UserRating& record) {
    if (LegaueName)
        LegaueName->SetText(Translate("Common/Leagues/" + std::string(EnumName(record.League))));
    if (Points)
        Points->SetText(std::to_string(record.Rating));
    if (Points2)
        Points2->SetText(std::to_string(record.Rating));
    const int diff = record.RatingDiff;
    // std::to_string writes the minus sign itself, so only a gain needs its sign added: 12 becomes
    // "+12", -12 stays "-12" and 0 stays "0".
    if (PointsChange)
        PointsChange->SetText((diff > 0 ? "+" : "") + std::to_string(diff));
    // In a promotion or deflation game the points change is not shown, whatever its value.
    const bool series = record.PromoDTO.PromoGame || record.PromoDTO.DeflationGame;
    if (PointsChangeGO)
        PointsChangeGO->SetActive(!series && diff != 0);
    // The exact opposite of the condition for PointsChangeGO, so one of the two is on and the
    // other off. Change both conditions together.
    if (Points2)
        Points2->GetGameObject().SetActive(series || diff == 0);
    if (diff != 0 && PointsChangeBackground)
        PointsChangeBackground->SetSprite(diff > 0 ? PositiveChange : NegativeChange);
    // The total is the sum of the four places. Places of 3, 2, 2 and 1 give 8 games, 3 wins and a
    // first place share of "38%".
    const int games = record.Place1 + record.Place2 + record.Place3 + record.Place4;
    if (GamesTotal)
        GamesTotal->SetText(std::to_string(games));
    if (WinsTotal)
        WinsTotal->SetText(std::to_string(record.Place1));
    if (FirstPlace)
        FirstPlace->SetText(FirstPlaceShare(record.Place1, games));
}

// Draws from the record it is given and leaves _rating alone, so UserProfileMenu can refresh the
// frame without a full SetRating. Without a SceneDLCManager the marks and the frame stay as they
// are.
void OtherUserProfileView::UpdateAvatarFrame(const UserRating& record) {
    const SceneDLCManager* frames = SceneDLCManager::Instance.Get();
    if (!frames)
        return;
    frames->SetLeagueMark(record.League, LeagueMark.Get());
    frames->SetAvatarFrame(record.AvatarFrameId(), record.League, LeagueFrameMini.Get(),
                           LeagueFrameMini ? LeagueFrameMini->GetRectTransform() : nullptr, LeagueMarkMini.Get(),
                           LeagueMarkMiniShadow.Get(), AvatarFrameScale);
}

void OtherUserProfileView::UpdateMiniProfile(const UserRating& record) {
    UpdateAvatarFrame(record);
    // The name is the user's own text; escaping keeps tags in it from being read as markup.
    if (ScreenNameMini)
        ScreenNameMini->SetText(EscapeRichText(record.Username()));
    if (RatingMini)
        RatingMini->SetText(std::to_string(record.Rating));
    if (ChipsMini)
        ChipsMini->SetText(std::to_string(record.Chips()));
    if (GemsTotalMini)
        GemsTotalMini->SetText(std::to_string(record.Gems()));
}

// The outer optional tells an empty slot from a filled one, which UpdateBoosters needs to choose
// between the add picture and a booster.
std::optional<SpritePtr> InstalledBoosterSprite(const UserRating& record, int slot, const SpriteAtlasPtr& atlas) {
    const auto* catalogue = Managers::Instance()->Products<ProductCatalogue>();
    std::optional<std::string> codename;
    // The last copy in the slot, should the record hold two.
    for (const UsersBooster& booster : record.Boosters)
        if (booster.Active == slot) {
            // A booster the catalogue does not know still fills its slot, under the name
            // "booster_none".
            const ProductDescription* product = catalogue ? catalogue->GetBooster(booster.BoosterId) : nullptr;
            codename = product ? product->Codename : std::string("booster_none");
        }
    if (!codename)
        return std::nullopt;
    return podium::BoosterSprite(atlas, *codename);
}

// Icon 0 shows slot 1, hence the + 1 below. Each pass first switches the icon and its plus on,
// then hides the plus if a booster is installed, so a slot that was emptied since the last record
// gets its plus back.
void OtherUserProfileView::UpdateBoosters(const UserRating& record) {
    for (std::size_t i = 0; i < BoosterIcons.size(); ++i) {
        Image* icon = BoosterIcons[i].Get();
        if (!icon)
            continue;
        icon->GetGameObject().SetActive(true);
        // The list of pluses may be shorter than the list of icons, or empty.
        Image* plus = i < BoosterIconsPlus.size() ? BoosterIconsPlus[i].Get() : nullptr;
        if (plus)
            plus->GetGameObject().SetActive(true);
        const std::optional<SpritePtr> installed =
            InstalledBoosterSprite(record, static_cast<int>(i) + 1, BoostersAtlas);
        icon->SetSprite(installed ? *installed : AddBoosterSprite);
        // Has to follow SetSprite, since the native size is that of the current sprite.
        icon->SetNativeSize();
        if (plus && installed)
            plus->GetGameObject().SetActive(false);
    }
}

// The label counts over the catalogue, not over the record, so hidden achievements add to neither
// number. With 10 in the catalogue, 2 of them hidden, and a user who holds 5 including 1 hidden,
// it gets 4 and 8. Without a catalogue it gets 0 and 0.
void OtherUserProfileView::UpdateAchievements(const UserRating& record) {
    if (AchievemetnsLabel) {
        const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
        const std::vector<Achievement>* list = catalogue ? catalogue->Achievements() : nullptr;
        int held = 0;
        int shown = 0;
        if (list)
            for (const Achievement& achievement : *list)
                if (!achievement.Hidden) {
                    ++shown;
                    held += record.FindUserAchievement(achievement.Id) ? 1 : 0;
                }
        AchievemetnsLabel->SetText(Translate("Popup/Profile/AchievementsLabel", held, shown));
    }
    if (UserAchievementsPanel) {
        UserAchievementsPanel->SetAchievementsMini(record);
        UserAchievementsPanel->ShowMiniProgressDelay();
    }
    for (const auto& panel : {UserAchievementsPanel2, UserAchievementsPanel3})
        if (panel)
            panel->SetAchievementsMini(record);
    for (const auto& list : {UserAchievementsList, UserAchievementsList2})
        if (list)
            list->SetData(record);
}

void OtherUserProfileView::UpdateCups(const UserRating& record) {
    if (!ProfileCups)
        return;
    // An empty selection is passed on as "0", the same to the small and the list state.
    const std::string selected = record.SelectedCupId.empty() ? "0" : record.SelectedCupId;
    ProfileCups->SetMiniState(record.UserCups, selected);
    ProfileCups->SetListState(record.UserCups, selected, false);
}

// Redraws the strip in one of three ways: disabled by permission, no gift packs, or cells filled
// from the front. Each way sets the labels and the button itself, because the previous call may
// have left them in another state.
void OtherUserProfileView::UpdateUserVirtualGifts(const std::vector<UserVirtualGift>& gifts) {
    const UserRating own = Managers::Instance()->Preferences()->GetUserRating();
    // Both sides must allow gifts: the user on show, taken from _rating, and the signed-in user,
    // taken from the preferences.
    const bool allowed = _rating && _rating->IsVirtualGiftsAllowed() && own.IsVirtualGiftsAllowed();
    const auto show = [](const Ref<GameObject>& object, bool shown) {
        if (object)
            object->SetActive(shown);
    };
    if (!allowed) {
        for (const auto& cell : UserProfileGiftRowCellViews)
            if (cell)
                cell->SetData(nullptr);
        show(GiftsDisabledLabel, true);
        show(NoGiftsLabel, false);
        show(OtherGiftsButton, false);
        return;
    }
    show(GiftsDisabledLabel, false);
    const float width = CameraScaler::GetWidhtInUnitExpand();
    // Extra screen width is shared equally among the cells. At width 1434 with five cells, each
    // gets 128 + 100 / 5 = 148. The sum starts from GiftRefWidth and not from the cell's present
    // size, so repeated calls do not widen the cells further.
    if (width > ReferenceWidth && !UserProfileGiftRowCellViews.empty())
        for (const auto& cell : UserProfileGiftRowCellViews)
            if (cell && cell->GetRectTransform())
                cell->GetRectTransform()->SizeDelta.x =
                    GiftRefWidth + (width - ReferenceWidth) / static_cast<float>(UserProfileGiftRowCellViews.size());
    if (UserProfileGiftRowCellViews.empty())
        return;
    // Emptied first, so that a shorter list does not leave earlier gifts in the last cells.
    for (const auto& cell : UserProfileGiftRowCellViews)
        if (cell)
            cell->SetData(nullptr);
    const DlcManager* dlc = Managers::Instance()->DLC();
    if (!dlc || !dlc->Gifts()) {
        // Without the packs nothing is drawn; an empty list still says so.
        show(NoGiftsLabel, gifts.empty());
        show(OtherGiftsButton, false);
        return;
    }
    // A click can come after this view is gone, so the handler holds a Ref and tests it.
    const Ref<OtherUserProfileView> self(this);
    const std::vector<UserVirtualGiftRowCellData> cells =
        DrawableGifts(gifts, [self](const UserVirtualGiftRowCellData& data, Ref<RectTransform> rect) {
            if (self)
                self->OnClickUserVirtualGiftMini(data, rect);
        });
    std::size_t filled = 0;
    for (; filled < cells.size() && filled < UserProfileGiftRowCellViews.size(); ++filled)
        if (UserProfileGiftRowCellViews[filled])
            UserProfileGiftRowCellViews[filled]->SetData(&cells[filled]);
    show(NoGiftsLabel, filled == 0);
    // With GiftsShortCount at 5, four drawn gifts hide the button and five show it. The count
    // cannot exceed the number of cells, so a GiftsShortCount above that number keeps the button
    // hidden.
    show(OtherGiftsButton, filled > 0 && static_cast<int>(filled) >= GiftsShortCount);
}

// The containers are swapped even without a record; the list itself is filled only when there is a
// user id to ask for.
void OtherUserProfileView::ShowAllUserVirtualGifts() {
    if (ProfileContainer)
        ProfileContainer->SetActive(false);
    if (UserVirtualGiftsViewContainer)
        UserVirtualGiftsViewContainer->SetActive(true);
    if (UserVirtualGiftsView && _rating)
        UserVirtualGiftsView->Show(_rating->Id);
}

void OtherUserProfileView::HideUserVirtualGifts() {
    if (ProfileContainer)
        ProfileContainer->SetActive(true);
    if (UserVirtualGiftsViewContainer)
        UserVirtualGiftsViewContainer->SetActive(false);
    // The flag is cleared here, so closing the list again without a new change does not redraw the
    // strip.
    if (UserVirtualGiftsView && UserVirtualGiftsView->HasChanges && UserVirtualGiftsView->UserVirtualGiftsDTO) {
        UserVirtualGiftsView->HasChanges = false;
        // The stored record gets the same gifts as the strip, or the next language change would
        // bring the old ones back.
        if (_rating)
            _rating->UserVirtualGifts = UserVirtualGiftsView->UserVirtualGiftsDTO->GetFirst(StripRedrawCount);
        UpdateUserVirtualGifts(UserVirtualGiftsView->UserVirtualGiftsDTO->GetFirst(StripRedrawCount));
    }
}

void OtherUserProfileView::OnClickUserVirtualGiftMini(const UserVirtualGiftRowCellData& data, Ref<RectTransform> rect) {
    const Ref<OtherUserProfileView> self(this);
    UserVirtualGiftView::Open(data, rect, [self](const UserVirtualGiftArgs& deleted) {
        if (self)
            self->Deleted(deleted);
    });
}

// The reference below points into _rating, so the erase changes the stored record and the redraw
// then reads the shortened list. An id that is not in the list removes nothing, and the strip is
// just drawn again.
void OtherUserProfileView::Deleted(const UserVirtualGiftArgs& args) {
    if (!_rating || !args.Data.UserVirtualGift)
        return;
    auto& gifts = _rating->UserVirtualGifts;
    const auto found = std::ranges::find(gifts, args.Data.UserVirtualGift->Id, &UserVirtualGift::Id);
    if (found != gifts.end())
        gifts.erase(found);
    UpdateUserVirtualGifts(gifts);
}

void OtherUserProfileView::ShowUserPhoto() {
    // LeagueFrameMini is required because its rectangle is dereferenced below; the avatar is not,
    // and the viewer then gets a null texture.
    if (!_rating || !PhotoViewer || !LeagueFrameMini)
        return;
    const TexturePtr texture = Avatar && Avatar->RawImage ? Avatar->RawImage->GetTexture() : nullptr;
    PhotoViewer->Show(texture, *LeagueFrameMini->GetRectTransform(), _rating->Id, _rating->Avatar(),
                      _rating->Username());
}

} // namespace qv
