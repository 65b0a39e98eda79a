/*
 * Checks the Linux system queries: the country code cut from a locale name, the kernel name, the
 * up time, and the country code read from the locale variables of the environment.
 */
#include "services/LinuxSystemQueries.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

TEST(LinuxSystemQueries, CountryCodeIsTheTerritoryOfTheLocaleName)
{
    // The territory is the part after the underscore, up to a codeset dot or an at-sign modifier.
    // A name without an underscore gives an empty code.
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

// As the C library reads the address category: LC_ALL over LC_ADDRESS over LANG, an empty variable as unset.
// This machine's locales need not be installed: the names alone say the country.
TEST(LinuxSystemQueries, CountryCodeComesFromTheLocaleEnvironmentAsTheCLibraryReadsIt)
{
    struct Case
    {
        char const* all;
        char const* address;
        char const* lang;
        char const* code;
    };
    // Rows trace the order. In the fourth, an empty LC_ALL and LC_ADDRESS fall through to LANG's
    // BR. In the fifth, LC_ALL's C.UTF-8 wins over LANG and gives no code.
    Case const cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "DE"},
        {"fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "FR"},
        {nullptr, "de_AT.UTF-8", "en_US.UTF-8", "AT"},
        {"", "", "pt_BR.UTF-8", "BR"},
        {"C.UTF-8", nullptr, "de_DE.UTF-8", ""},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (auto const& c : cases)
    {
        // A null value leaves that variable unset for this row.
        ScopedEnvironment all("LC_ALL", c.all);
        ScopedEnvironment address("LC_ADDRESS", c.address);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(LinuxSystemQueries::getCountryCode(), c.code)
            << (c.all ? c.all : "-") << " " << (c.address ? c.address : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}
