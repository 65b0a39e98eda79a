/*
 * Checks that withUrlParameters appends the maps in argument order after the URL's existing
 * parameters. Within one map the keys come out sorted: b then a goes in, a then b comes out.
 * Duplicates across maps stay, and a space is encoded as %20.
 */
#include "services/UrlParameters.h"

#include <gtest/gtest.h>

TEST(UrlParameters, AppendsEveryMapInOrderAfterTheExistingParameters)
{
    const juce::URL url = juce::URL("https://morvane.example/update").withParameter("product", "tvr");

    const auto result = withUrlParameters(url, {{"b", "2"}, {"a", "1"}}, {}, {{"a", "3"}, {"c", "x y"}});

    EXPECT_EQ(result.getParameterNames(), juce::StringArray({"product", "a", "b", "a", "c"}));
    EXPECT_EQ(result.getParameterValues(), juce::StringArray({"tvr", "1", "2", "3", "x y"}));
    EXPECT_EQ(result.toString(true), "https://morvane.example/update?product=tvr&a=1&b=2&a=3&c=x%20y");
}
