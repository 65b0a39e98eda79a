/*
 * Checks the names derived from a full product name and a version. The trailing number and blanks
 * are cut from the name and the version's major part is added: after a blank for display, and with
 * all blanks removed for the compact form.
 */
#include "services/ProductName.h"

#include <gtest/gtest.h>

TEST(ProductName, CutsTrailingDigitsAndBlanksAndAddsTheMajorVersion)
{
    struct Case
    {
        const char* fullName;
        const char* version;
        const char* display;
        const char* compact;
    };

    // "Tovrel 10 " with 3.1 loses the trailing blank, the 10 and the blank before it, giving
    // Tovrel 3. A major version of 1 adds nothing.
    for (const auto& c :
         {Case{"Tovrel 2", "2.0.9", "Tovrel 2", "Tovrel2"}, Case{"Tovrel 2", "1.4.0", "Tovrel", "Tovrel"},
          Case{"My Tool 3", "2.0.9", "My Tool 2", "MyTool2"}, Case{"Tool", "3", "Tool 3", "Tool3"},
          Case{"Tovrel 10 ", "3.1", "Tovrel 3", "Tovrel3"}})
    {
        EXPECT_EQ(makeDisplayProductName(c.fullName, c.version), c.display) << c.fullName << " " << c.version;
        EXPECT_EQ(makeCompactProductName(c.fullName, c.version), c.compact) << c.fullName << " " << c.version;
    }
    EXPECT_EQ(makeBaseProductName("Tovrel 2"), "Tovrel");
    EXPECT_EQ(getProductName(), "Tovrel2");
}
