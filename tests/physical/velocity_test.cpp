/*
 * Types values into the fields of the speed window and compares the other fields with worked
 * examples, for both decimal separators. The expected texts are written once with a point and put
 * through localised just before the comparison. The window stays open between the cases of a test,
 * so each value replaces the results of the one before. The overflow test ends with texts that
 * arrive later and has to wait for them.
 */
#include "physical/Unidadvel.h"
#include "support/test_support.h"

#include <QTest>

#include <map>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class VelocityTest : public WindowTest<TFormVel> {
protected:
    void expectTexts(const std::map<int, QString>& expected)
    {
        for (const auto& [n, t] : expected) EXPECT_EQ(text(n), localised(t)) << "Edit" << n;
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(VelocityTest);

const std::map<int, QString> kHundredKmH{
    {1, "100"},      {2, "0.02778"},  {3, "27.77778"}, {4, "0.08163"},  {5, "9.26566801296823E-8"},
    {6, "62.13712"}, {7, "91.13444"}, {8, "53.96118"}, {9, "0.01726"},
};

TEST_P(VelocityTest, HundredKilometresPerHour)
{
    retype(window->field(1), QStringLiteral("100"));
    expectTexts(kHundredKmH);
}

TEST_P(VelocityTest, OtherFieldsConvertThroughTheBase)
{
    struct Case {
        int field;
        const char* typed;
        std::map<int, QString> expected;
    };
    // Field 9 at 1 gives 3600 in field 6 and 5793.6384 in field 1, which is 3600 × 1.609344. The
    // rounded 1.60934 shown for field 6 at 1 would give 5793.624.
    const Case cases[] = {
        {5, "1", {{1, "1079253000"}, {2, "299792.5"}, {5, "1"}}},
        {8, "1", {{1, "1.85318"}, {8, "1"}}},
        {6, "1", {{1, "1.60934"}, {9, "0.00028"}, {7, "1.46667"}}},
        {9, "1", {{1, "5793.6384"}, {6, "3600"}, {9, "1"}}},
        {4, "1", {{1, "1225.05588"}}},
        {3, "10", {{1, "36"}, {2, "0.01"}}},
    };
    for (const Case& c : cases) {
        retype(window->field(c.field), QString::fromLatin1(c.typed));
        expectTexts(c.expected);
    }
}

TEST_P(VelocityTest, TypedFieldStaysAsTypedAndItsDependentsUseTheTypedValue)
{
    retype(window->field(2), QStringLiteral("0.0123456789"));
    EXPECT_EQ(text(2), localised(QStringLiteral("0.0123456789")));
    // 0.0123456789 × 1000 is 12.3456789, shown as 12.34568. A typed value rounded first to 0.01235
    // would give 12.35 here.
    EXPECT_EQ(text(3), localised(QStringLiteral("12.34568")));
    EXPECT_EQ(text(1), localised(QStringLiteral("44.44444")));
}

TEST_P(VelocityTest, OverflowRecoveryEndsAtTheHundredExample)
{
    retype(window->field(1), QStringLiteral("1e301"));
    ASSERT_EQ(takeMessages().size(), 1u);
    ASSERT_TRUE(showsSoon(1, "100"));
    // Field 9 is awaited too, so the full comparison starts only after the new value has spread.
    ASSERT_TRUE(showsSoon(9, "0.01726"));
    expectTexts(kHundredKmH);
}

}  // namespace
