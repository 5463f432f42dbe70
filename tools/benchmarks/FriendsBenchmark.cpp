/*
 * Measures the friends popup with 100 friends in two ways: a fill of its list from a record, and a
 * frame in which the list scrolls. Both start from a Fixture that brings up a client, signs a user
 * in, loads the menu and opens the popup, and both end with an error if the popup's tab is not
 * found. They take their own times from the thread's processor clock and hand them to the library,
 * and report a median beside its figures.
 */
#include "backend/records/FriendsListDTO.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/QSession.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/controls/ScrollView.h"
#include "selfplay/HeadlessClient.h"
#include "social/FriendsManager.h"
#include "social/friends/FriendItemChain.h"
#include "social/friends/FriendsArgs.h"
#include "social/friends/FriendsTab.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace qv {
namespace {

using namespace platform;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int Friends = 100;
constexpr float ScrollPerFrame = 37;

// Processor time of the calling thread, so waits and the work of other threads do not count. Only
// differences between two readings are used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Takes its own copy, because nth_element reorders the values. An even count gives the upper of
// the two middle values: 4, 1, 3, 2 gives 3.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// 100 accepted friends around the user's rating, as the back end lists them.
FriendsListDTO List() {
    Json list = Json::array();
    // Ratings fall in tens from 2000 to 1010, so the 1500 of the signed-in user equals that of
    // friend 50 and lies amid the list. The friends' own ids start at 200 and stay clear of the
    // user's id 1.
    for (int i = 0; i < Friends; ++i)
        list.push_back({{"id", std::to_string(100 + i)},
                        {"status", 2},
                        {"gift_counter", i % 7 == 0 ? 1 : 0},
                        {"friend_id", std::to_string(200 + i)},
                        {"friend", {{"id", std::to_string(200 + i)},
                                    {"username", "Friend" + std::to_string(i)},
                                    {"rating", 2000 - 10 * i},
                                    {"rating_diff", i % 5 - 2},
                                    {"chips", 1000 + i},
                                    {"place_1", i % 9},
                                    {"place_2", 2},
                                    {"place_3", 1},
                                    {"place_4", 3},
                                    {"online_status", i % 2 ? "lobby" : "offline"}}}});
    return FriendsListDTO(WriteJson(Json{{"data", {{"list", list}, {"friends_amount", Friends}, {"friends_amount_max", 150}}}}));
}

// The menu of a signed-in user with the friends popup open on its list.
FriendsTab* OpenFriends() {
    // Session and rating are stored before the menu is loaded, so it comes up with the user
    // already signed in.
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    QSession session;
    session.UserId = "1";
    session.AccessToken = "bench";
    preferences.SetSession(session);
    preferences.SetUserRating(UserRating(R"({"id":"1","username":"Ann","rating":1500})"));
    Service<SceneManager>().LoadImmediate(SceneNames::MainMenu);
    Engine::Current().Step(FrameSeconds);
    // A missing controller or popup gives null, which the benchmarks turn into a skipped run.
    if (!PopupController::Instance)
        return nullptr;
    PopupController::Instance->ShowPopup(PopupType::Friends, std::make_shared<FriendsArgs>(0));
    for (int i = 0; i < 20; ++i)
        Engine::Current().Step(FrameSeconds);
    Popup* popup = PopupController::Instance->GetPopup(PopupType::Friends);
    return popup ? popup->GetGameObject().GetComponentInChildren<FriendsTab>(true) : nullptr;
}

struct Fixture {
    // Declared first, so the client exists before OpenFriends steps the engine, and is destroyed
    // after the other members.
    selfplay::HeadlessClient Client;
    FriendsTab* Tab = nullptr;
    FriendsListDTO Record = List();

    Fixture() {
        TypefaceMetrics::Install();
        // Seeded before the menu and the popup are made, so that random draws repeat from run to
        // run.
        Random::Seed(7);
        Tab = OpenFriends();
    }
};

// A fill of the list from a new record of 100 friends (rows pooled after the first fill).
void FriendsFill(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.Tab) {
        state.SkipWithError("the friends popup did not open");
        return;
    }
    FriendsManager& friends = *Managers::Instance()->GetFriendsManager();
    friends.ReceiveFriends(fixture.Record, "1");
    std::vector<double> fills;
    for (auto _ : state) {
        // No frame is stepped within the span, so work that waits for the next frame is not part
        // of a fill's time.
        const double begin = ThreadSeconds();
        friends.ReceiveFriends(fixture.Record, "1");
        const double spent = ThreadSeconds() - begin;
        state.SetIterationTime(spent);
        fills.push_back(spent);
    }
    // The 100 friends and the user's own row make 101. With another count the times would belong
    // to a different list, so the run is marked as failed.
    if (fixture.Tab->UsedRows() != Friends + 1)
        state.SkipWithError("the list was not filled");
    state.counters["median_ms"] = Median(fills) * 1e3;
}

// One frame an iteration with the list scrolled a swipe's step and the pinned own row following its slot.
void FriendsScrollFrame(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.Tab) {
        state.SkipWithError("the friends popup did not open");
        return;
    }
    Managers::Instance()->GetFriendsManager()->ReceiveFriends(fixture.Record, "1");
    // Gives the filled list one frame before its scroll view is used.
    Engine::Current().Step(FrameSeconds);
    ScrollView& scroll = *fixture.Tab->GetGameObject().GetComponentInChildren<ScrollView>(true);
    float direction = 1;
    std::vector<double> frames;
    for (auto _ : state) {
        const double begin = ThreadSeconds();
        // Moves to and fro between the ends. With a range of 100 the offsets are 37, 74, then 111
        // held at 100 with the direction turned, then 63, 26 and -11 held at 0.
        float next = scroll.Offset().y + direction * ScrollPerFrame;
        if (next <= 0 || next >= scroll.Range().y)
            direction = -direction;
        scroll.SetOffset({0, std::clamp(next, 0.0f, scroll.Range().y)});
        Engine::Current().Step(FrameSeconds);
        const double spent = ThreadSeconds() - begin;
        state.SetIterationTime(spent);
        frames.push_back(spent);
    }
    // Without a target for the own row, the frames would lack the work of following it, and the
    // times would be too low.
    if (!fixture.Tab->MainPlayerChain->TargetRect)
        state.SkipWithError("the own row is not pinned");
    state.counters["median_ms"] = Median(frames) * 1e3;
}

// UseManualTime makes the library take the spans passed to SetIterationTime in place of its own
// timing of the loop.
BENCHMARK(FriendsFill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FriendsScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
