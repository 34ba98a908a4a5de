// gG fuse links against the gates of IEC 60269-1: conventional currents and
// the pre-arcing limits at 10 s, 5 s and 0.1 s.
#include "CurveChecks.h"
#include "DemoDevice.h"
#include "DemoLibrary.h"

#include <gtest/gtest.h>

namespace {

const char* const kFuses = "Vellmark/Family/Fuse/VG gG.fam";

struct Gates {
    double rating;
    double imin10, imax5, imin01, imax01;
};

const Gates kGates[] = {
    {16, 33, 65, 85, 150},        {20, 42, 85, 110, 200},       {25, 52, 110, 150, 260},
    {32, 75, 150, 200, 350},      {40, 95, 190, 260, 450},      {50, 125, 250, 350, 610},
    {63, 160, 320, 450, 820},     {80, 215, 425, 610, 1100},    {100, 290, 580, 820, 1450},
    {125, 355, 715, 1100, 1910},  {160, 460, 950, 1450, 2590},  {200, 610, 1250, 1910, 3420},
    {250, 750, 1650, 2590, 4500}, {315, 1050, 2200, 3420, 6000}, {400, 1420, 2840, 4500, 8060},
    {500, 1780, 3800, 6000, 10600}, {630, 2200, 5100, 8060, 14140},
};

double ConventionalTime(double rating)
{
    return rating <= 63 ? 3600 : rating <= 160 ? 7200 : rating <= 400 ? 10800 : 14400;
}

// The longest pre-arcing time: the total clearing time less the arcing time.
double LongestPreArcing(DemoDevice& fuse, double current)
{
    return fuse.At(current, "T_2") - fuse.Get("TARC");
}

} // namespace

TEST(FuseCurveTest, FamilyHoldsEveryRatingOfTheGateTable)
{
    std::unique_ptr<CFamily> family = DemoLibrary::ReadFamily(kFuses);
    ASSERT_EQ(family->GetCount(), std::size(kGates));
    for (size_t i = 0; i < family->GetCount(); ++i)
        EXPECT_EQ(family->m_entries[i].m_strName, std::to_string(static_cast<int>(kGates[i].rating)));
}

TEST(FuseCurveTest, EveryRatingKeepsItsGates)
{
    for (const Gates& gates : kGates) {
        SCOPED_TRACE(std::to_string(gates.rating) + " A");
        DemoDevice fuse(kFuses, std::to_string(static_cast<int>(gates.rating)));
        double tc = ConventionalTime(gates.rating);
        // Just above it, where the curve first gives a time.
        EXPECT_GE(fuse.At(1.2501 * gates.rating, "T_1"), tc) << "melts at the conventional non-fusing current";
        EXPECT_LE(LongestPreArcing(fuse, 1.6 * gates.rating), tc) << "holds at the conventional fusing current";
        EXPECT_GE(fuse.At(gates.imin10, "T_1"), 10.0);
        EXPECT_LE(LongestPreArcing(fuse, gates.imax5), 5.0);
        EXPECT_GE(fuse.At(gates.imin01, "T_1"), 0.1);
        EXPECT_LE(LongestPreArcing(fuse, gates.imax01), 0.1);
    }
}

TEST(FuseCurveTest, BandsAreOrderedAndFallWithCurrent)
{
    for (const Gates& gates : kGates) {
        SCOPED_TRACE(std::to_string(gates.rating) + " A");
        DemoDevice fuse(kFuses, std::to_string(static_cast<int>(gates.rating)));
        ExpectOrderedFallingBand(fuse, gates.rating, 100 * gates.rating, "T_1", "T", "T_2");
        EXPECT_DOUBLE_EQ(fuse.Get("IMIN"), 1.25 * gates.rating);
    }
}

// A fuse 1.6 times the rating of the one below it (two steps of the rating
// series) melts only after the smaller one has cleared, at every current
// where the smaller one clears within the graph's range.
TEST(FuseCurveTest, RatingsOnePointSixApartAreSelective)
{
    for (size_t down = 0; down + 2 < std::size(kGates); ++down) {
        double small = kGates[down].rating, large = kGates[down + 2].rating;
        SCOPED_TRACE(std::to_string(large) + " A above " + std::to_string(small) + " A");
        DemoDevice downstream(kFuses, std::to_string(static_cast<int>(small)));
        DemoDevice upstream(kFuses, std::to_string(static_cast<int>(large)));
        for (double current = 1.26 * small; current < 1000 * small; current *= 1.02) {
            double clears = downstream.At(current, "T_2");
            if (clears < 0.01)
                break;
            EXPECT_GT(upstream.At(current, "T_1"), clears) << current << " A";
        }
    }
}
