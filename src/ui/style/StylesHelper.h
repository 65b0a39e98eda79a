#pragma once

// Root of the style sheet classes, so a sheet is reached through any of its bases.
class StylesHelper
{
public:
    virtual ~StylesHelper() = default;
};
