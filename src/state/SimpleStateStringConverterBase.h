#pragma once

// Root of the string converters that states with a default share.
class SimpleStateStringConverterBase
{
public:
    virtual ~SimpleStateStringConverterBase() = default;
};
