#include "services/ConnectEndpoint.h"

#include <regex>

namespace
{
// The host of an address whose scheme ends at `schemeEnd`; empty when the address names a user,
// since "http://127.0.0.1@elsewhere" connects to elsewhere.
juce::String hostOf(const juce::String& address, int schemeEnd)
{
    const auto authority = address.substring(schemeEnd).initialSectionNotContaining("/?#");

    if (authority.containsChar('@'))
        return {};

    if (authority.startsWithChar('['))
        return authority.upToFirstOccurrenceOf("]", true, false);

    return authority.upToFirstOccurrenceOf(":", false, false);
}

bool isLoopbackHost(const juce::String& host)
{
    static const std::regex ipv4Loopback("127\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}");
    return host.equalsIgnoreCase("localhost") || host == "[::1]" ||
           std::regex_match(host.toStdString(), ipv4Loopback);
}
} // namespace

juce::String ConnectEndpoint::getUrl()
{
    return TOVREL_CONNECT_URL;
}

bool ConnectEndpoint::isPermitted(const juce::String& address)
{
    if (address.startsWithIgnoreCase("https://"))
        return hostOf(address, 8).isNotEmpty();

    if (address.startsWithIgnoreCase("http://"))
        return isLoopbackHost(hostOf(address, 7));

    return false;
}
