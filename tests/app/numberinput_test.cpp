// The one reader of typed numbers: whatever a spectator types, it answers without throwing,
// and the value it gives compares truthfully.
#include "app/numberinput.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

using app::TypedNumber;
using Kind = TypedNumber::Kind;

struct Cas {
    const char* saisie;
    Kind kind;
    double value;
};
void PrintTo(const Cas& c, std::ostream* out) { *out << '"' << c.saisie << '"'; }

class ReadTypedNumber : public ::testing::TestWithParam<Cas> {};

TEST_P(ReadTypedNumber, ReadsWhatASpectatorTypes)
{
    const Cas& cas = GetParam();
    const TypedNumber lu = app::readTypedNumber(QString::fromUtf8(cas.saisie));
    EXPECT_EQ(lu.kind, cas.kind);
    if (cas.kind == Kind::Number) {
        EXPECT_EQ(lu.value, cas.value);
    }
    EXPECT_TRUE(std::isfinite(lu.value));
}

const double plusGrand = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Answers, ReadTypedNumber,
    ::testing::Values(Cas{"", Kind::Empty, 0}, Cas{"   ", Kind::Empty, 0}, Cas{"7", Kind::Number, 7},
                      Cas{" 7 ", Kind::Number, 7}, Cas{"+4", Kind::Number, 4}, Cas{"-3", Kind::Number, -3},
                      Cas{"2,0", Kind::Number, 2}, Cas{"6,5", Kind::Number, 6.5}, Cas{"6.5", Kind::Number, 6.5},
                      Cas{",5", Kind::Number, 0.5}, Cas{"7,", Kind::Number, 7}, Cas{"abc", Kind::NotANumber, 0},
                      Cas{"7a", Kind::NotANumber, 0}, Cas{"1,2,3", Kind::NotANumber, 0},
                      Cas{"1 000", Kind::NotANumber, 0}, Cas{",", Kind::NotANumber, 0},
                      Cas{"-", Kind::NotANumber, 0}, Cas{"--2", Kind::NotANumber, 0},
                      Cas{"1e3", Kind::NotANumber, 0}, Cas{"inf", Kind::NotANumber, 0},
                      Cas{"nan", Kind::NotANumber, 0}, Cas{"٣", Kind::NotANumber, 0},
                      Cas{"99999999999999999999", Kind::Number, 1e20}));

TEST(ReadTypedNumberLimits, NumbersTooLargeOrTooSmallToHoldStillCompareTruthfully)
{
    const QString chiffres(400, QLatin1Char('9'));
    EXPECT_EQ(app::readTypedNumber(chiffres).value, plusGrand);
    EXPECT_EQ(app::readTypedNumber(QLatin1Char('-') + chiffres).value, -plusGrand);
    const TypedNumber minuscule = app::readTypedNumber(QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QLatin1Char('1'));
    ASSERT_TRUE(minuscule.isNumber());
    EXPECT_GT(minuscule.value, 0.0);
    EXPECT_LT(minuscule.value, 1e-300);
    EXPECT_FALSE(minuscule.wholeBetween(0, 10));
    // A long answer of zeros is a plain zero, not a number out of range.
    EXPECT_EQ(app::readTypedNumber(QString(500, QLatin1Char('0'))).value, 0.0);
}

TEST(ReadTypedNumberLimits, WholeBetweenTakesOnlyAWholeValueInsideTheBounds)
{
    auto entre = [](const char* saisie, int de, int a) { return app::readTypedNumber(QString::fromUtf8(saisie)).wholeBetween(de, a); };
    EXPECT_EQ(entre("2", 2, 9), 2);
    EXPECT_EQ(entre("9,0", 2, 9), 9);
    EXPECT_EQ(entre("1", 2, 9), std::nullopt);
    EXPECT_EQ(entre("10", 2, 9), std::nullopt);
    EXPECT_EQ(entre("6,5", 2, 9), std::nullopt);
    EXPECT_EQ(entre("", 2, 9), std::nullopt);
    EXPECT_EQ(entre("abc", 2, 9), std::nullopt);
    EXPECT_EQ(entre("99999999999999999999999999", 2, 9), std::nullopt);
    EXPECT_EQ(entre("-0", 0, 0), 0);
}

} // namespace
