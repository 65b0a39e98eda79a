/*
 * Adds the Linux facts JUCE leaves out: the kernel release from uname after JUCE's system name,
 * the country from the user's locale with the locale environment variables as a fallback, and the
 * up time from /proc/uptime with JUCE's millisecond counter as a fallback. Each query stands alone
 * and keeps no state.
 */
#include "services/LinuxSystemQueries.h"

#include "shell/Utf8Decoder.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>

juce::String LinuxSystemQueries::getOperatingSystemName()
{
    utsname names{};

    // When uname fails, JUCE's name is returned alone, with no release.
    if (uname(&names) != 0)
        return juce::SystemStats::getOperatingSystemName();

    return juce::SystemStats::getOperatingSystemName() + " " + Utf8Decoder::decode(names.release);
}

juce::String LinuxSystemQueries::getCountryCode()
{
    // A locale object of its own: switching the process locale would disturb the host's threads.
    if (auto userLocale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr)))
    {
        const auto code = Utf8Decoder::decode(nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB2, userLocale));
        freelocale(userLocale);

        // An empty answer from the locale falls through to the environment variables.
        if (code.isNotEmpty())
            return code;
    }

    // Checked in this order, and only the first one set counts: a set LC_ALL whose name has no
    // territory gives an empty code without LANG being looked at.
    for (const auto* variable : {"LC_ALL", "LC_ADDRESS", "LANG"})
        if (const auto name = juce::SystemStats::getEnvironmentVariable(variable, {}); name.isNotEmpty())
            return countryCodeOfLocaleName(name);

    return {};
}

juce::String LinuxSystemQueries::countryCodeOfLocaleName(const juce::String& localeName)
{
    // Example: "de_DE.UTF-8@euro" gives "DE.UTF-8@euro" after the first underscore, then stops at
    // the first '.' or '@', giving "DE"; a name without an underscore gives an empty text.
    return localeName.fromFirstOccurrenceOf("_", false, false).initialSectionNotContaining(".@");
}

double LinuxSystemQueries::getUpTimeSeconds()
{
    const auto uptime = Utf8Decoder::decode(juce::File("/proc/uptime").loadFileAsString().toStdString());

    // The first field of /proc/uptime is seconds; any other character, or an empty read, falls
    // back to the counter.
    if (uptime.containsOnly("0123456789. \n") && uptime.isNotEmpty())
        return uptime.upToFirstOccurrenceOf(" ", false, false).getDoubleValue();

    return juce::Time::getMillisecondCounter() / 1000.0;
}
