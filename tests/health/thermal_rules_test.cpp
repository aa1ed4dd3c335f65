/*
 * Checks the summer and winter sensation rules as plain functions, with no window. Readings in ºC,
 * % and km/h are first turned into list positions, because HeatSensation and WindChill take
 * positions and not measures. The warning functions are fed sensations directly, so a wrong band
 * and a wrong sensation fail in different tests. The tests share no state and can run in any
 * order.
 */
#include "health/thermal_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tolvex::health {
namespace {

// Items of the summer lists for a temperature in ºC and a humidity in %.
int heatItem(int celsius) { return celsius - 20; }
// The humidity list goes in steps of 5, so 50 % is item 10. Integer division drops a remainder: 52
// would silently test item 10 too, so table rows need multiples of 5.
int humidityItem(int percent) { return percent / 5; }
// Items of the winter lists.
int coldItem(int celsius) { return 10 - celsius; }
// Steps of 4 km/h: 64 gives item 16, the last one. As with humidity, only exact multiples name the
// item that is meant.
int windItem(int kmPerHour) { return kmPerHour / 4; }

TEST(HeatSensation, TableValuePlusWindCorrection)
{
    struct Row {
        int celsius;
        int humidity;
        int windClass;
        int sensation;
    };
    const Row rows[] = {
        {20, 0, 0, 16},    // first corner
        {50, 0, 0, 42},    // dry, hottest
        {20, 100, 0, 21},  // humid, coolest
        {50, 100, 0, 55},  // last corner
        {50, 100, 4, 58},
        {20, 0, 4, 12},    // the largest cooling
        {35, 50, 0, 40},
        {35, 50, 4, 41},
        {30, 40, 2, 29},   // 30 in the table, 1 less in the wind
        {49, 10, 2, 48},   // the correction of class 2 falls back to 0 at 50 ºC only
        {50, 10, 2, 48},
        {28, 10, 1, 25},   // class 1 cools up to 28 ºC
        {29, 10, 1, 27},
    };
    // Class 0 rows show the bare table value, the others add the correction: 35 ºC at 50 % gives
    // 40 in class 0 and 41 in class 4, while 20 ºC at 0 % drops from 16 to 12.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.celsius) + " ºC, " + std::to_string(r.humidity) + " %, wind " +
                     std::to_string(r.windClass));
        EXPECT_EQ(HeatSensation(heatItem(r.celsius), humidityItem(r.humidity), r.windClass), r.sensation);
    }
}

TEST(HeatSensation, TableRowsRiseWithTemperatureUntilTheCap)
{
    // Only a fall between neighbours is an error. Equal neighbours are allowed, since the values
    // may not pass 55 and a row that reaches it early has to stay flat. The inner loop starts at 1
    // because each item is compared with the one before it.
    for (size_t h = 0; h < HeatTable.size(); ++h) {
        for (size_t t = 1; t < HeatTable[h].size(); ++t) {
            EXPECT_GE(HeatTable[h][t], HeatTable[h][t - 1]) << "humidity item " << h << ", temperature item " << t;
            EXPECT_LE(HeatTable[h][t], 55) << "humidity item " << h << ", temperature item " << t;
        }
    }
    // With a zero correction throughout class 0, the table value is itself the sensation.
    for (int t = 0; t < kHeatTemperatureItems; ++t) EXPECT_EQ(WindCorrectionTable[0][static_cast<size_t>(t)], 0);
}

TEST(HeatSensation, ItemsOutsideTheListsGiveNothing)
{
    // One argument at a time is a single step outside its range, with the other two valid, so each
    // bound is tested alone. The last line takes the highest legal position of all three.
    EXPECT_FALSE(HeatSensation(-1, 0, 0));
    EXPECT_FALSE(HeatSensation(31, 0, 0));
    EXPECT_FALSE(HeatSensation(0, -1, 0));
    EXPECT_FALSE(HeatSensation(0, 21, 0));
    EXPECT_FALSE(HeatSensation(0, 0, -1));
    EXPECT_FALSE(HeatSensation(0, 0, 5));
    EXPECT_TRUE(HeatSensation(30, 20, 4));
}

TEST(HeatWarning, EveryBandAtItsEdges)
{
    struct Row {
        int sensation;
        Rgb colour;
        const char* category;
        bool caution;
    };
    // Each band appears with its lowest and highest whole sensation, so moving a limit by one
    // breaks a row: 26 is still kAqua and 27 already kLime. The ends, 12 and 58, are the lowest
    // and highest results in the table of the first test.
    const Row rows[] = {
        {12, kAqua, "Bueno:", false},
        {26, kAqua, "Bueno:", false},
        {27, kLime, "Precaución:", true},
        {31, kLime, "Precaución:", true},
        {32, kYellow, "Precaución extrema:", true},
        {39, kYellow, "Precaución extrema:", true},
        {40, kRed, "Peligro:", true},
        {54, kRed, "Peligro:", true},
        {55, kFuchsia, "Extremo peligro:", true},
        {58, kFuchsia, "Extremo peligro:", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sensation);
        const DangerCategory c = HeatWarning(r.sensation);
        EXPECT_EQ(c.colour, r.colour);
        EXPECT_EQ(c.category, r.category);
        EXPECT_EQ(c.caution, r.caution);
    }
    EXPECT_EQ(HeatWarning(40).effects,
              " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física.");
    EXPECT_EQ(HeatWarning(26).effects, " ¡Que tengas un buen día!");
}

TEST(WindChill, FormulaWithItsSpecialCases)
{
    struct Row {
        int celsius;
        int kmPerHour;
        double sensation;  // to two decimals
        double shown;
    };
    const Row rows[] = {
        {10, 0, 10, 10},  // still air: the air temperature
        {-50, 0, -50, -50},
        {10, 4, 9.41, 9},  // halfway between still air and 8 km/h
        {10, 8, 8.82, 8},
        {10, 20, 3.25, 3},
        {-20, 40, -45.69, -46},
        {-50, 64, -98.38, -99},
        {-10, 32, -28.30, -29},  // taken down, not to the nearest
        {-15, 20, -29.08, -30},
        {-28, 4, -29.56, -30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.celsius) + " ºC, " + std::to_string(r.kmPerHour) + " km/h");
        const std::optional<double> s = WindChill(coldItem(r.celsius), windItem(r.kmPerHour));
        // Must stop the test here, as the next lines dereference the optional.
        ASSERT_TRUE(s);
        // The expected figures have two decimals, so half a hundredth is the largest error their
        // rounding can cause.
        EXPECT_NEAR(*s, r.sensation, 0.005);
        // The display value is made from the full result, not from the rounded figure in the row.
        // Rounding down moves negatives away from zero: -28.30 gives -29, where cutting off the
        // decimals would give -28.
        EXPECT_EQ(WinterDisplayValue(*s), r.shown);
    }
}

TEST(WindChill, FourKmPerHourIsTheMeanOfStillAirAndEight)
{
    for (int celsius : {10, 0, -23, -50}) {
        SCOPED_TRACE(celsius);
        const double at8 = *WindChill(coldItem(celsius), 2);
        // Items 1 and 2 are 4 and 8 km/h. At 10 ºC the latter gives about 8.82, so the former must
        // be (10 + 8.82) / 2 = 9.41.
        EXPECT_NEAR(*WindChill(coldItem(celsius), 1), (celsius + at8) / 2, 1e-12);
    }
}

TEST(WindChill, ColderWithEveryStepOfWind)
{
    for (int t = 0; t < kColdTemperatureItems; ++t) {
        for (int w = 1; w < kColdWindItems; ++w)
            EXPECT_LT(*WindChill(t, w), *WindChill(t, w - 1)) << "temperature item " << t << ", wind item " << w;
    }
}

TEST(WindChill, ItemsOutsideTheListsGiveNothing)
{
    EXPECT_FALSE(WindChill(-1, 0));
    EXPECT_FALSE(WindChill(61, 0));
    EXPECT_FALSE(WindChill(0, -1));
    EXPECT_FALSE(WindChill(0, 17));
    EXPECT_TRUE(WindChill(60, 16));
}

TEST(ColdWarning, EveryBandAtItsEdgesWithoutGaps)
{
    struct Row {
        double sensation;
        Rgb colour;
        const char* category;
    };
    // nextafter gives the closest double on one side of a limit, which pins down which band owns
    // the limit itself: 7.5, -30 and -60 each belong to the colder band.
    const Row rows[] = {
        {10, kAqua, "¡Buenos días!"},
        {std::nextafter(7.5, 8.0), kAqua, "¡Buenos días!"},
        {7.5, kLime, "Peligro:"},
        {-28.3, kLime, "Peligro:"},
        {-29, kLime, "Peligro:"},
        {-29.08, kLime, "Peligro:"},  // between the two bands: -15 ºC at 20 km/h
        {std::nextafter(-30.0, 0.0), kLime, "Peligro:"},
        {-30, kYellow, "Muy peligroso"},
        {-45.69, kYellow, "Muy peligroso"},
        {std::nextafter(-60.0, 0.0), kYellow, "Muy peligroso"},
        {-60, kRed, "Extrem. peligroso."},
        {-98.38, kRed, "Extrem. peligroso."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sensation);
        // The band depends on the sensation before rounding: -29.08 is displayed as -30 but stays
        // kLime, while a true -30 is kYellow.
        const DangerCategory c = ColdWarning(r.sensation);
        EXPECT_EQ(c.colour, r.colour);
        EXPECT_EQ(c.category, r.category);
        EXPECT_FALSE(c.caution);
    }
    EXPECT_EQ(ColdWarning(-45).effects, "Las partes del cuerpo expuestas al viento pueden congelarse\nen 1 minuto.");
}

}  // namespace
}  // namespace tolvex::health
