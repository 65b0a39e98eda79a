#pragma once

#include "ui/base/HxComponent.h"

// The toolkit's elements side by side on one panel, styled by the gallery's sheet; each part of the
// toolkit adds its own section.
class Gallery : public HxComponent
{
public:
    explicit Gallery(ServiceProvider& serviceProvider);

private:
    void addPlacements();
    void addSvgs();
};
