#include "core/quantity_query.h"

#include <gtest/gtest.h>

using namespace tolvex;

namespace {

struct Case {
    const char* text;
    char separator;
    const char* number;  // nullptr: no quantity
    double value;
    const char* unit;
    const char* target;
};

TEST(ReadQuantityQuery, ReadsTheNumberTheUnitAndTheTarget)
{
    const Case cases[] = {
        // Before the unit, after it, glued to it, with a sign or an exponent.
        {"12,5 libras", ',', "12,5", 12.5, "libras", ""},
        {"libra 12,5", ',', "12,5", 12.5, "libra", ""},
        {"100km/h", ',', "100", 100, "km/h", ""},
        {"-40 °F", ',', "-40", -40, "°F", ""},
        {"\xE2\x88\x92" "40 °F", ',', "-40", -40, "°F", ""},
        {"+3 varas", ',', "3", 3, "varas", ""},
        {"1,5E3 m", ',', "1,5E3", 1500, "m", ""},
        {"2e-3 kg", ',', "2E-3", 0.002, "kg", ""},
        {"5 em", ',', "5", 5, "em", ""},
        {"  7  ", ',', "7", 7, "", ""},
        // Either key for the separator, typed as the separator in force.
        {"12.5 libras", ',', "12,5", 12.5, "libras", ""},
        {"12,5 libras", '.', "12.5", 12.5, "libras", ""},
        {",5 l", ',', ",5", 0.5, "l", ""},
        {"12, l", ',', "12", 12, "l", ""},
        // A target after "en" or "a", the last one that leaves a quantity before it.
        {"100 km/h en mph", ',', "100", 100, "km/h", "mph"},
        {"3 varas a metros", ',', "3", 3, "varas", "metros"},
        {"-40 F en C", ',', "-40", -40, "F", "C"},
        {"1987 en romanos", ',', "1987", 1987, "", "romanos"},
        {"255 EN base 16", ',', "255", 255, "", "base 16"},
        {"3 a en m2", ',', "3", 3, "a", "m2"},
        {"5 a", ',', "5", 5, "a", ""},
        {"libra 2 en kg", ',', "2", 2, "libra", "kg"},
        {"metros en pies", ',', nullptr, 0, "", ""},
        // No quantity: no number, a number of the unit's own name, two numbers glued,
        // a number beyond the double range.
        {"metro cubico", ',', nullptr, 0, "", ""},
        {"m3", ',', nullptr, 0, "", ""},
        {"1,5.3 m", ',', nullptr, 0, "", ""},
        {"3-4 m", ',', nullptr, 0, "", ""},
        {"1E999 m", ',', nullptr, 0, "", ""},
        {"-", ',', nullptr, 0, "", ""},
        {", m", ',', nullptr, 0, "", ""},
        {"", ',', nullptr, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QuantityQuery> q = ReadQuantityQuery(c.text, c.separator);
        if (!c.number) {
            EXPECT_FALSE(q.has_value());
            continue;
        }
        ASSERT_TRUE(q.has_value());
        EXPECT_EQ(q->number, c.number);
        EXPECT_DOUBLE_EQ(q->value, c.value);
        EXPECT_EQ(q->unit, c.unit);
        EXPECT_EQ(q->target, c.target);
        EXPECT_EQ(q->hasTarget(), *c.target != '\0');
    }
}

}  // namespace
