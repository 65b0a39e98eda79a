#pragma once

// A StylesCache's results of one method signature, seen without the signature.
class StylesSubcacheBase
{
public:
    virtual ~StylesSubcacheBase() = default;
};
