/*
 * Types temperatures into the linked fields of the temperature window and checks the converted
 * texts, the colour of one caption and very large values. Unlike units that differ by a factor
 * alone, these scales also have offsets, so zero and negative inputs matter as much as ordinary
 * ones.
 */
#include "physical/Unidadtemp.h"
#include "support/test_support.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class TemperatureTest : public WindowTest<TFormTemp> {
protected:
    QColor kelvinColour() const { return window->caption(4)->palette().color(QPalette::WindowText); }
};

TOLVEX_WITH_BOTH_SEPARATORS(TemperatureTest);

TEST_P(TemperatureTest, ScalesWithTheirOffsets)
{
    struct Case {
        int field;
        const char* typed;
        const char* c;
        const char* f;
        const char* r;
        const char* k;
        const char* rankine;
    };
    // For 100 in Edit1, 100 x 1.8 + 32 gives 212, 100 x 0.8 gives 80, 100 + 273.15 gives 373.15,
    // and 212 + 459.67 gives 671.67.
    const Case cases[] = {
        {1, "0", "0", "32", "0", "273.15", "491.67"},
        {1, "100", "100", "212", "80", "373.15", "671.67"},
        {1, "37", "37", "98.6", "29.6", "310.15", "558.27"},
        {2, "-40", "-40", "-40", "-32", "233.15", "419.67"},
        {5, "0", "-273.15", "-459.67", "-218.52", "0", "0"},
        {3, "80", "100", "212", "80", "373.15", "671.67"},
        {4, "0", "-273.15", "-459.67", "-218.52", "0", "0"},
    };
    for (const Case& c : cases) {
        retype(window->field(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(text(1), localised(c.c)) << c.field << " " << c.typed;
        EXPECT_EQ(text(2), localised(c.f)) << c.field << " " << c.typed;
        EXPECT_EQ(text(3), localised(c.r)) << c.field << " " << c.typed;
        EXPECT_EQ(text(4), localised(c.k)) << c.field << " " << c.typed;
        EXPECT_EQ(text(5), localised(c.rankine)) << c.field << " " << c.typed;
    }
}

TEST_P(TemperatureTest, KelvinCaptionTurnsRedBelowAbsoluteZero)
{
    EXPECT_EQ(kelvinColour(), colours::navy);
    retype(window->field(1), QStringLiteral("-300"));
    EXPECT_EQ(text(4), localised(QStringLiteral("-26.85")));
    EXPECT_EQ(kelvinColour(), colours::red);
    retype(window->field(1), QStringLiteral("0"));
    EXPECT_EQ(kelvinColour(), colours::navy);
    // The colour must also follow a value typed straight into Edit4, not just one converted from
    // Edit1.
    retype(window->field(4), QStringLiteral("-1"));
    EXPECT_EQ(kelvinColour(), colours::red);
    EXPECT_EQ(text(1), localised(QStringLiteral("-274.15")));
}

TEST_P(TemperatureTest, NoOverflowGuardOnTheBase)
{
    // At this size the offsets vanish in double precision, so 2e300 x 1.8 stays 3.6E300 and Edit4
    // repeats the typed value.
    retype(window->field(1), QStringLiteral("2e300"));
    EXPECT_EQ(text(2), localised(QStringLiteral("3.6E300")));
    EXPECT_EQ(text(4), localised(QStringLiteral("2E300")));
}

}  // namespace
