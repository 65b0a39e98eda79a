#include "ui/controls/OpenableLink.h"

namespace
{
// ASCII: the characters of an address (RFC 3986) but for '$'. Beyond ASCII: anything but controls,
// spaces and the invisible formatting characters that can disguise an address.
bool isAddressCharacter(juce::juce_wchar c)
{
    if (c < 0x80)
        return juce::CharacterFunctions::isLetterOrDigit(c) ||
               juce::String("-._~:/?#[]@!&'()*+,;=%").containsChar(c);
    const bool invisible = c <= 0xa0 || c == 0xad || c == 0x1680 || (c >= 0x2000 && c <= 0x200f) ||
                           (c >= 0x2028 && c <= 0x202f) || (c >= 0x205f && c <= 0x206f) || c == 0x3000 ||
                           c == 0xfeff;
    return !invisible && !juce::CharacterFunctions::isWhitespace(c);
}

bool isHostNameCharacter(juce::juce_wchar c)
{
    return c == '-' || juce::CharacterFunctions::isLetterOrDigit(c) || c > 0x7f;
}

// Dot-separated labels of letters, digits and hyphens, none empty.
bool isHostName(juce::String const& host)
{
    if (host.isEmpty() || host.startsWithChar('.') || host.endsWithChar('.') || host.contains(".."))
        return false;
    for (auto p = host.getCharPointer(); !p.isEmpty();)
        if (const auto c = p.getAndAdvance(); c != '.' && !isHostNameCharacter(c))
            return false;
    return true;
}

bool isIpv6Literal(juce::String const& host)
{
    return host.length() > 2 && host.startsWithChar('[') && host.endsWithChar(']') &&
           host.substring(1, host.length() - 1).containsOnly("0123456789abcdefABCDEF:.");
}

bool isPort(juce::String const& port)
{
    return port.isNotEmpty() && port.length() <= 5 && port.containsOnly("0123456789") &&
           port.getIntValue() <= 65535;
}

// host, host:port, [v6] or [v6]:port; user information is refused, it only serves to disguise the host.
bool isAuthority(juce::String const& authority)
{
    if (authority.containsChar('@'))
        return false;
    const int bracketEnd = authority.lastIndexOfChar(']');
    const int colon = authority.lastIndexOfChar(':');
    const bool hasPort = colon > bracketEnd;
    const auto host = hasPort ? authority.substring(0, colon) : authority;
    if (hasPort && !isPort(authority.substring(colon + 1)))
        return false;
    return host.startsWithChar('[') ? isIpv6Literal(host) : isHostName(host);
}
} // namespace

bool isOpenableLink(juce::String const& target)
{
    const juce::String scheme("https://");
    if (!target.startsWithIgnoreCase(scheme))
        return false;
    for (auto p = target.getCharPointer(); !p.isEmpty();)
        if (!isAddressCharacter(p.getAndAdvance()))
            return false;
    const auto rest = target.substring(scheme.length());
    const int authorityEnd = rest.indexOfAnyOf("/?#");
    return isAuthority(authorityEnd < 0 ? rest : rest.substring(0, authorityEnd));
}
