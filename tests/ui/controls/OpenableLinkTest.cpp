#include "ui/controls/OpenableLink.h"

#include <gtest/gtest.h>

TEST(OpenableLink, OnlyHttpsAddressesWithAHostPass)
{
    struct Case
    {
        juce::String target;
        bool openable;
    };
    const Case cases[]{
        {"https://morvane.example", true},
        {"https://morvane.example/", true},
        {"https://www.morvane.example/manual/tovrel-2.pdf?lang=en#ducking", true},
        {"HTTPS://morvane.example/x", true},
        {"https://morvane.example:8443/x", true},
        {"https://[2001:db8::1]/x", true},
        {juce::String::fromUTF8("https://b\xc3\xbc"
                                "cher.example/"),
         true},
        {"https://morvane.example/a%20b", true},
        {"", false},
        {"http://morvane.example", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://morvane.example", false},
        {"help", false},
        {"//morvane.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://?q", false},
        {"https://:443/", false},
        {"https:morvane.example", false},
        {" https://morvane.example", false},
        {"https://morvane.example/a b", false},
        {"https://morvane.example/\tx", false},
        {"https://morvane.example\n", false},
        {"https://morvane.example/\x7f", false},
        {juce::String::fromUTF8("https://morvane.example/\xc2\xa0"), false},
        {juce::String::fromUTF8("https://morvane.example/\xe2\x80\xae"), false},
        {"https://user:pass@morvane.example/", false},
        {"https://morvane.example\\@evil.example/", false},
        {"https://morvane..example/", false},
        {"https://morvane.example:99999/", false},
        {"https://morvane.example:/", false},
        {"https://mor_vane.example/", false},
        // What a shell would read inside double quotes.
        {"https://morvane.example/$(touch x)", false},
        {"https://morvane.example/`id`", false},
        {"https://morvane.example/\"; id; \"", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(isOpenableLink(c.target), c.openable);
    }
}
