/*
 * Checks how analyte names are ordered in the Spanish and English columns, first on short lists
 * and then on the whole table. Each test runs under four default locales and expects the same
 * order in all of them. sorted() and tableNames() work on their own lists, so the table itself is
 * never reordered.
 */
#include "health/clinic_collation.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace tolvex {
namespace {

// Builds a new collation on each call, thus after SetUp has changed the default locale; a
// collation that picked up that default would sort differently in some runs.
QStringList sorted(QStringList names, health::NameColumn column)
{
    NameCollation().sort(names, column);
    return names;
}

QStringList tableNames(health::NameColumn column)
{
    QStringList names;
    for (const health::Analyte& a : health::AnalyteTable) {
        const std::string_view n = health::NameIn(a, column);
        // A string_view need not end in a null character, so its length is passed along; the names
        // are UTF-8 because of their accents.
        names << QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
    }
    return names;
}

// The ordering must not depend on the locale the program runs under.
class NameCollationTest : public ::testing::TestWithParam<QLocale::Language> {
protected:
    // The default locale is shared by the whole process, so it is set before each test and put
    // back to C afterwards, lest it leak into other tests.
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

INSTANTIATE_TEST_SUITE_P(UnderLocales, NameCollationTest,
                         ::testing::Values(QLocale::C, QLocale::English, QLocale::Spanish, QLocale::German));

TEST_P(NameCollationTest, SpanishNamesBySpanishRulesIgnoringCase)
{
    const QStringList names{QStringLiteral("Zinc"),       QStringLiteral("Ácido úrico"), QStringLiteral("1-antitripsina"),
                            QStringLiteral("acetona"),    QStringLiteral("Adrenalina"),  QStringLiteral("ñandú"),
                            QStringLiteral("Nube"),       QStringLiteral("troponina T"), QStringLiteral("Tirosina"),
                            QStringLiteral("Urea")};
    // Accents and case do not decide while the letters differ: acetona, Ácido, Adrenalina follow
    // e, i after "ac" and then d. The ñ is a letter of its own after n, so ñandú comes after Nube
    // although a precedes u.
    const QStringList expected{QStringLiteral("1-antitripsina"), QStringLiteral("acetona"),  QStringLiteral("Ácido úrico"),
                               QStringLiteral("Adrenalina"),     QStringLiteral("Nube"),     QStringLiteral("ñandú"),
                               QStringLiteral("Tirosina"),       QStringLiteral("troponina T"), QStringLiteral("Urea"),
                               QStringLiteral("Zinc")};
    EXPECT_EQ(sorted(names, health::NameColumn::Spanish), expected);
}

TEST_P(NameCollationTest, EnglishNamesByEnglishRulesIgnoringCase)
{
    // By character code the lower-case alpha1 would land after Zinc; here k, p and m place it
    // between Alkaline and Ammonia.
    const QStringList names{QStringLiteral("Zinc"),    QStringLiteral("alpha1-Antitrypsin"), QStringLiteral("Ammonia"),
                            QStringLiteral("Nube"),    QStringLiteral("Ñandu"),              QStringLiteral("Acetaminophen"),
                            QStringLiteral("Alkaline phosphatase")};
    // In English an Ñ is an N with an accent, not a letter after N.
    const QStringList expected{QStringLiteral("Acetaminophen"), QStringLiteral("Alkaline phosphatase"),
                               QStringLiteral("alpha1-Antitrypsin"), QStringLiteral("Ammonia"), QStringLiteral("Ñandu"),
                               QStringLiteral("Nube"), QStringLiteral("Zinc")};
    EXPECT_EQ(sorted(names, health::NameColumn::English), expected);
}

TEST_P(NameCollationTest, TheWholeListBySpanishName)
{
    const QStringList names = sorted(tableNames(health::NameColumn::Spanish), health::NameColumn::Spanish);
    ASSERT_EQ(names.size(), 138);
    EXPECT_EQ(names.front(), QStringLiteral("1-antitripsina"));
    EXPECT_EQ(names.back(), QStringLiteral("Zinc"));
    // The neighbours are read by index, so the name must be in the list and not at either end.
    // With equal first words the second decides, so acetoacético precedes úrico.
    const qsizetype uric = names.indexOf(QStringLiteral("Ácido úrico"));
    EXPECT_EQ(names[uric - 1], QStringLiteral("Ácido acetoacético"));
    EXPECT_EQ(names[uric + 1], QStringLiteral("Adrenalina [sustancia endógena]"));
    // A small initial sorts among the capitals.
    const qsizetype troponin = names.indexOf(QStringLiteral("troponina T"));
    EXPECT_EQ(names[troponin - 1], QStringLiteral("Triptófano"));
    EXPECT_EQ(names[troponin + 1], QStringLiteral("Valina"));
}

TEST_P(NameCollationTest, TheWholeListByEnglishName)
{
    const QStringList names = sorted(tableNames(health::NameColumn::English), health::NameColumn::English);
    ASSERT_EQ(names.size(), 138);
    EXPECT_EQ(names.front(), QStringLiteral("Acetaminophen"));
    EXPECT_EQ(names.back(), QStringLiteral("Zinc"));
    const qsizetype alpha = names.indexOf(QStringLiteral("alpha1-Antitrypsin"));
    EXPECT_EQ(names[alpha - 1], QStringLiteral("Alkaline phosphatase"));
    EXPECT_EQ(names[alpha + 1], QStringLiteral("Ammonia"));
    // less() must agree with the order that sort() produced. Requiring it for every neighbouring
    // pair also rules out two names that compare as equal.
    const NameCollation collation;
    for (qsizetype i = 1; i < names.size(); ++i)
        EXPECT_TRUE(collation.less(health::NameColumn::English, names[i - 1], names[i])) << names[i].toStdString();
}

}  // namespace
}  // namespace tolvex
