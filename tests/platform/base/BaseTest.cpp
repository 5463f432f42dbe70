/*
 * Covers three small tools that other code leans on: events, the log and random numbers. The event
 * tests change or destroy an event while it is being raised. The log test compares each line with
 * the masked form that must come out of it. The random tests tie `Range` to the exact draws of
 * `std::mt19937_64`, so that neither the numbers nor how many draws a call uses can change
 * unnoticed.
 */
#include "platform/base/Event.h"
#include "platform/base/Random.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <set>

namespace qv::test {
namespace {

using namespace platform;

TEST(EventTest, ListenersMayChangeTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    std::string trace;
    // Declared before the lambdas, which hold them by reference and read them when the event is
    // raised, after `Subscribe` has filled them in.
    SubscriptionId first = 0;
    SubscriptionId second = 0;
    first = event->Subscribe([&] {
        event->Unsubscribe(first);
        event->Unsubscribe(second);
        event->Subscribe([&] {
            // Destroys the event in the middle of its own raise and then still uses a captured
            // reference, so the raise has to keep the running listener alive until it returns.
            event.reset();
            trace += "n";
        });
        trace += "1";
    });
    second = event->Subscribe([&] { trace += "2"; });
    event->Subscribe([&] { trace += "3"; });

    event->Raise();
    // In the first round the second listener is already removed when its turn comes, and the new
    // one has to wait for the next raise. That one adds "3" and then "n".
    EXPECT_EQ(trace, "13");
    event->Raise();
    EXPECT_EQ(trace, "133n");
}

// Being an `Object` lets a subscription end with its owner. The two methods differ by a factor of
// ten, so the sum tells which of them ran.
struct Counter : Object {
    int Sum = 0;
    void Add(int value) { Sum += value; }
    void AddTens(int value) { Sum += 10 * value; }
};

TEST(EventTest, OwnedSubscriptionsEndByMethodOrWithTheOwner) {
    Event<int> event;
    auto counter = std::make_unique<Counter>();
    event.Subscribe(counter.get(), &Counter::Add);
    event.Subscribe(counter.get(), &Counter::AddTens);
    event.Unsubscribe(counter.get(), &Counter::Add);
    event.Raise(2);
    // 20 means that `AddTens` alone ran; with `Add` still subscribed it would be 22.
    EXPECT_EQ(counter->Sum, 20);

    // The owner goes without unsubscribing. The raise after it must not call into the destroyed
    // counter, and the event ends up with no listeners.
    counter.reset();
    event.Raise(1);
    EXPECT_FALSE(event.HasListeners());
}

TEST(LogTest, SecretsAreMasked) {
    // The mask covers the value and leaves all around it, down to tabs and double spaces. A value
    // ends where its form says: at `&` in a query, at the closing quote in JSON, where an escaped
    // quote does not count, and at its encoded forms `\"` and `%22`. A cookie header is masked to
    // the end of its line, and a value cut off before its closing quote to the end of the text.
    // Keys match as whole words or after an underscore, so `user_pin` is masked while `design`,
    // `spin` and `ping` stay.
    const std::pair<const char*, const char*> cases[] = {
        {"/socket/websocket?user_id=7&access_token=abc.DEF&v=2", "/socket/websocket?user_id=7&access_token=***&v=2"},
        {"Authorization: Bearer abc", "Authorization: Bearer ***"},
        {"token: Bearer abc", "token: Bearer ***"},
        {R"({"access_token":"a b\"c\\", "id":"7"})", R"({"access_token":"***", "id":"7"})"},
        {R"({"passcode" : 1234})", R"({"passcode" : ***})"},
        {R"({"session":"{\"AccessToken\":\"a\\\"b\",\"id\":\"7\"}"})",
         R"({"session":"{\"AccessToken\":\"***\",\"id\":\"7\"}"})"},
        {"user[password]=p%26w&name=Al", "user[password]=***&name=Al"},
        {R"(cut off: "token":"abc)", R"(cut off: "token":"***)"},
        {"The token check failed", "The token check failed"},
        {"Authorization: Bearer  abc", "Authorization: Bearer  ***"},
        {"Authorization: Bearer\tabc", "Authorization: Bearer\t***"},
        {"token:\tBearer \tabc", "token:\tBearer \t***"},
        {"{'jwt': 'x y', 'id': 7}", "{'jwt': '***', 'id': 7}"},
        {"{'secret':x}", "{'secret':***}"},
        {"body=%7B%22jwt%22%3A%22x%22%2C%22id%22%3A7%7D", "body=%7B%22jwt%22%3A%22***%22%2C%22id%22%3A7%7D"},
        {"body=%7b%22jwt%22%3a%22x", "body=%7b%22jwt%22%3a%22***"},
        {"Cookie: session=x; theme=dark\nnext", "Cookie: ***\nnext"},
        {"Set-Cookie:\tid=1", "Set-Cookie:\t***"},
        {"https://cdn.test/a.png?w=2&sig=abc&h=3", "https://cdn.test/a.png?w=2&sig=***&h=3"},
        {"pass_code=1&passcode=2&pin=3&user_pin=4", "pass_code=***&passcode=***&pin=***&user_pin=***"},
        {R"({"pin": "1234"})", R"({"pin": "***"})"},
        {"design=flat, spin: 3, ping=4", "design=flat, spin: 3, ping=4"},
    };
    for (const auto& [line, logged] : cases) {
        // A new capture for each case, so the list of lines holds this one alone.
        const LogCapture logs;
        Log::Warning(line);
        EXPECT_THAT(logs.Lines(LogLevel::Warning), testing::ElementsAre(logged));
    }
}

TEST(RandomTest, RangesAndSeeding) {
    const auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> values(200);
        for (int& value : values)
            value = Random::Range(-1, 2);
        return values;
    };
    const auto values = draw(5);
    EXPECT_EQ(std::set(values.begin(), values.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(draw(5), values);
    EXPECT_NE(draw(6), values);

    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
    // The width of this range does not fit an `int`, so it has to be worked out in a wider type.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    for (int i = 0; i < 200; ++i)
        EXPECT_THAT(Random::Range(0.8f, 2.4f), testing::AllOf(testing::Ge(0.8f), testing::Le(2.4f)));
}

// Saved games and self-play seeds depend on the exact numbers: the generator's next draw modulo the count.
TEST(RandomTest, ADrawIsTheGeneratorsNextNumberModuloTheCount) {
    const std::pair<int, int> ranges[] = {{0, 24}, {0, 24}, {0, 2}, {0, 1}, {-1, 2}, {0, 1 << 30}, {5, 16},
                                          {0, 3},  {0, 22}, {0, 15}, {INT_MIN, INT_MAX}, {-7, INT_MAX}, {0, 24}};
    Random::Seed(42);
    // A second generator with the same seed runs alongside. It is asked once per call, so even {0,
    // 1}, whose result can be nothing but 0, must use up a draw.
    std::mt19937_64 expected(42);
    for (int round = 0; round < 400; ++round) {
        for (const auto& [min, max] : ranges) {
            // Widened to 64 bits before subtracting, because `INT_MAX - INT_MIN` is 4294967295 and
            // would overflow an `int`.
            const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
            // The remainder is made signed before the lower bound is added, as that may be
            // negative: for {-1, 2} the count is 3, and a remainder of 2 gives 1.
            const auto want = static_cast<int>(min + static_cast<std::int64_t>(expected() % count));
            // Stops at the first difference, since one draw too many or too few would spoil every
            // number after it.
            ASSERT_EQ(Random::Range(min, max), want) << min << " to " << max << " in round " << round;
        }
    }

    for (const auto& [min, max] : ranges) {
        std::vector<int> oneByOne(301), atOnce(301);
        Random::Seed(7);
        for (int& draw : oneByOne)
            draw = Random::Range(min, max);
        Random::Seed(7);
        // Filling a whole list must give the numbers that single calls would give from the same
        // seed, in the same order.
        Random::Range(min, max, atOnce);
        EXPECT_EQ(atOnce, oneByOne) << min << " to " << max;
    }
    Random::Seed(9);
    // Filled with 1, so the 4s below prove that an empty range still writes its lower bound to
    // every place.
    std::vector<int> same(5, 1);
    Random::Range(4, 4, same);
    EXPECT_EQ(same, std::vector<int>(5, 4));
    Random::Seed(9);
    const int first = Random::Range(0, 1000);
    Random::Seed(9);
    Random::Range(4, 4, same);
    EXPECT_EQ(Random::Range(0, 1000), first) << "an empty range draws nothing";
}

} // namespace
} // namespace qv::test
