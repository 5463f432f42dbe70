#include "core/text/widgets/TimerTranslated.h"
#include "platform/data/Resources.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

class TimerTranslatedTest : public CanvasHarness {
protected:
    TimerTranslatedTest() {
        Timer.lblTimer = ui::AddLabel(Timer, "Label", ui::Fill());
        Timer.TimeOut.Subscribe([this] { ++TimeOuts; });
    }

    std::string Shown() const { return Timer.lblTimer->GetText(); }
    std::string Start(std::chrono::microseconds left) {
        Timer.SetTimeLeft(left);
        Timer.Run();
        return Shown();
    }

    TimerTranslated& Timer = ui::Add<TimerTranslated>(Root, "Timer");
    int TimeOuts = 0;
};

TEST_F(TimerTranslatedTest, UnitsAreSharesOfTheSpanOrRoundedTotals) {
    Timer.TextFromat = "{0}{1}:{2}:{4}.{6}";
    EXPECT_EQ(Start(25h + 40min + 5s + 250ms), "1:40:5.250");

    Timer.UseTotal = true;
    EXPECT_EQ(Start(2h + 30min), "2:150:9000.9000000");
    Timer.TextFromat = "{0}";
    EXPECT_EQ(Start(3h + 30min), "4");
    EXPECT_EQ(Start(1h + 40min), "2");
}

TEST_F(TimerTranslatedTest, TranslatedPatternsHaveDaysAndJoinedUnitsKeepTheirRawLabels) {
    Service<Resources>().Override("Localization/English/Selection.json",
                                  R"({"Long": "{8}d {0}{1} {2}{3}", "In": "in {0}", "H": " h", "M": " min"})");
    Timer.TranslatePattern = Timer.TranslateTimeLabels = true;
    Timer.TextFromat = "Long";
    Timer.HourLabel = "H";
    Timer.MinuteLabel = "M";
    EXPECT_EQ(Start(50h + 7min), "2d 2 h 7 min");

    Timer.TextFromat = "In";
    Timer.ConcatinateTimeParts = true;
    Timer.UseMinutes = Timer.UseMiliseconds = false;
    EXPECT_EQ(Start(2h + 7min + 9s), "in 2H9с ");
}

TEST_F(TimerTranslatedTest, TicksUntilItsEndAndTimesOutOnce) {
    Timer.TextFromat = "{4}";
    Timer.Hide();
    Timer.Run();
    EXPECT_TRUE(Logs.Contains("Timer !initiated"));
    EXPECT_FALSE(Timer.lblTimer->GetGameObject().ActiveSelf());

    Start(5s);
    EXPECT_EQ(Start(2s), "2");
    EXPECT_TRUE(Timer.lblTimer->GetGameObject().ActiveSelf());
    Advance(0.3);
    EXPECT_EQ(Shown(), "2");
    Advance(0.05);
    EXPECT_EQ(Shown(), "1");
    Advance(1.6);
    EXPECT_EQ(TimeOuts, 0);
    Advance(5);
    EXPECT_EQ(TimeOuts, 1);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(TimerTranslatedTest, ACountdownRestartedFromItsTimeOutCanStillBeStopped) {
    Timer.TextFromat = "{4}";
    Timer.TimeOut.Subscribe([this] { Start(3s); });
    EXPECT_EQ(Start(-1s), "3");
    EXPECT_EQ(TimeOuts, 1);
    Timer.Stop();
    Advance(4);
    EXPECT_EQ(Shown(), "3");
    EXPECT_EQ(TimeOuts, 1);
}

} // namespace
} // namespace qv::test
