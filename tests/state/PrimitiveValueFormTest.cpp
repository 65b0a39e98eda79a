/*
 * Tests the text and var conversions of the primitive type descriptors for bool, int, float and
 * juce::String. The parse and format helpers wrap the singleton descriptor's fromString and
 * toString, and parse starts from a value-initialised T. The cases cover lenient text parsing, how
 * each type is stored in a juce::var, type names, fresh instances, and saturation of out-of-range
 * stored numbers.
 */
#include "state/ConcretePrimitiveTypeDescriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
template <class T>
T parse(juce::String const& text)
{
    T value{};
    ConcretePrimitiveTypeDescriptor<T>::getInstance().fromString(text, &value);
    return value;
}

template <class T>
juce::String format(T value)
{
    return ConcretePrimitiveTypeDescriptor<T>::getInstance().toString(&value);
}
} // namespace

TEST(PrimitiveValueForm, BoolTexts)
{
    EXPECT_EQ(format(true), "t");
    EXPECT_EQ(format(false), "f");
    // The bool parser does not skip whitespace: " true" is false, unlike the int parser below,
    // which skips leading spaces and tabs.
    for (auto const* text : {"t", "True", "yes", "Y", "1", "1.5"})
        EXPECT_TRUE(parse<bool>(text)) << text;
    for (auto const* text : {"", " true", "0", "f", "false", "no", "x"})
        EXPECT_FALSE(parse<bool>(text)) << text;
}

TEST(PrimitiveValueForm, IntTextsFollowAtoi)
{
    struct Case
    {
        char const* text;
        int value;
    };
    // Leading whitespace and a sign are accepted, and parsing stops at the first non-digit. Text
    // beyond the int range clamps to the int limits instead of wrapping.
    for (auto const& [text, value] :
         {Case{"  -12abc", -12}, Case{"abc", 0}, Case{"", 0}, Case{"+7", 7}, Case{"\t42 1", 42},
          Case{"-2147483648", std::numeric_limits<int>::min()},
          Case{"99999999999", std::numeric_limits<int>::max()},
          Case{"-99999999999", std::numeric_limits<int>::min()}})
        EXPECT_EQ(parse<int>(text), value) << text;
    EXPECT_EQ(format(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(format(-5), "-5");
}

TEST(PrimitiveValueForm, FloatAndStringTexts)
{
    // A float is formatted the same way juce::String's float constructor formats it, and
    // unparsable text such as "none" gives 0.
    EXPECT_EQ(format(0.5f), juce::String(0.5f));
    EXPECT_EQ(parse<float>("0.25Hz"), 0.25f);
    EXPECT_EQ(parse<float>("none"), 0.0f);
    EXPECT_EQ(format(juce::String("as is")), "as is");
    // Strings are taken as they are; surrounding spaces are kept in both directions.
    EXPECT_EQ(parse<juce::String>(" as is "), " as is ");
}

TEST(PrimitiveValueForm, StoredForms)
{
    auto const& floats = ConcretePrimitiveTypeDescriptor<float>::getInstance();
    float half = 0.5f;
    auto const stored = floats.toVar(&half);
    // Floats are stored as double vars, and fromVar also accepts an int var for a float.
    EXPECT_TRUE(stored.isDouble());
    EXPECT_EQ(static_cast<double>(stored), 0.5);

    float fromInt = 0.0f;
    floats.fromVar(juce::var(1), &fromInt);
    EXPECT_EQ(fromInt, 1.0f);

    auto const& ints = ConcretePrimitiveTypeDescriptor<int>::getInstance();
    int number = -4;
    EXPECT_TRUE(ints.toVar(&number).isInt());
    ints.fromVar(juce::var(12), &number);
    EXPECT_EQ(number, 12);

    auto const& bools = ConcretePrimitiveTypeDescriptor<bool>::getInstance();
    bool flag = true;
    EXPECT_TRUE(bools.toVar(&flag).isBool());
    bools.fromVar(juce::var(false), &flag);
    EXPECT_FALSE(flag);

    auto const& strings = ConcretePrimitiveTypeDescriptor<juce::String>::getInstance();
    juce::String text = "kept";
    EXPECT_TRUE(strings.toVar(&text).isString());
    strings.fromVar(juce::var("read"), &text);
    EXPECT_EQ(text, "read");
}

TEST(PrimitiveValueForm, NamesAndFreshValues)
{
    EXPECT_EQ(ConcretePrimitiveTypeDescriptor<bool>::getInstance().getName(), "bool");
    EXPECT_EQ(ConcretePrimitiveTypeDescriptor<int>::getInstance().getName(), "int");
    EXPECT_EQ(ConcretePrimitiveTypeDescriptor<float>::getInstance().getName(), "float");
    EXPECT_EQ(ConcretePrimitiveTypeDescriptor<juce::String>::getInstance().getName(), "string");

    // createInstance hands out a new value-initialised object that the caller owns, released here
    // by unique_ptr.
    std::unique_ptr<int> number{
        static_cast<int*>(ConcretePrimitiveTypeDescriptor<int>::getInstance().createInstance())};
    std::unique_ptr<juce::String> text{static_cast<juce::String*>(
        ConcretePrimitiveTypeDescriptor<juce::String>::getInstance().createInstance())};
    EXPECT_EQ(*number, 0);
    EXPECT_TRUE(text->isEmpty());
}

// Documents come from hosts and files: a stored number beyond the type's range saturates instead of
// being converted as it is, which is undefined.
TEST(PrimitiveValueForm, StoredNumbersBeyondTheRangeSaturate)
{
    using IntLimits = std::numeric_limits<int>;
    using FloatLimits = std::numeric_limits<float>;
    auto const nan = std::numeric_limits<double>::quiet_NaN();
    auto const& ints = ConcretePrimitiveTypeDescriptor<int>::getInstance();
    auto const& floats = ConcretePrimitiveTypeDescriptor<float>::getInstance();

    struct Case
    {
        juce::var stored;
        int asInt;
        float asFloat;
    };
    // 2 to the power 40 is 1099511627776, which is too large for int but exact in float. -7.9
    // truncates toward zero to -7 as an int.
    for (auto const& [stored, asInt, asFloat] :
         {Case{1e300, IntLimits::max(), FloatLimits::max()},
          Case{-1e300, IntLimits::min(), FloatLimits::lowest()},
          Case{juce::int64{1} << 40, IntLimits::max(), 1099511627776.0f},
          Case{-(juce::int64{1} << 40), IntLimits::min(), -1099511627776.0f}, Case{-7.9, -7, -7.9f}})
    {
        int number = 1;
        ints.fromVar(stored, &number);
        EXPECT_EQ(number, asInt) << stored.toString();
        float level = 1.0f;
        floats.fromVar(stored, &level);
        EXPECT_EQ(level, asFloat) << stored.toString();
    }

    int number = 1;
    // NaN becomes 0 as an int but stays NaN as a float.
    ints.fromVar(nan, &number);
    EXPECT_EQ(number, 0);
    float level = 1.0f;
    floats.fromVar(nan, &level);
    EXPECT_TRUE(std::isnan(level));
    // Text parsing saturates too: 1e300 is beyond float and gives the float maximum.
    EXPECT_EQ(parse<float>("1e300"), FloatLimits::max());
}
