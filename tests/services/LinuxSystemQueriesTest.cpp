#include "services/LinuxSystemQueries.h"

#include <gtest/gtest.h>

TEST(LinuxSystemQueries, CountryCodeIsTheTerritoryOfTheLocaleName)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {"de_DE.UTF-8", "DE"},   {"en_US", "US"}, {"sr_RS@latin", "RS"},
        {"pt_BR.UTF-8@x", "BR"}, {"C", ""},       {"POSIX", ""},
        {"C.UTF-8", ""},         {"", ""}};

    for (const auto& [name, code] : cases)
        EXPECT_EQ(LinuxSystemQueries::countryCodeOfLocaleName(name), code) << name;
}

TEST(LinuxSystemQueries, NamesTheKernelAndReadsTheUpTime)
{
    EXPECT_TRUE(LinuxSystemQueries::getOperatingSystemName().startsWith("Linux "));
    EXPECT_GT(LinuxSystemQueries::getUpTimeSeconds(), 0.0);
}
