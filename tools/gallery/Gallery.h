#pragma once

#include "ui/base/HxComponent.h"
#include "ui/menus/PopupCloseClickAbsorber.h"

class GalleryMenuSection;

// The toolkit's elements side by side on one panel, styled by the gallery's sheet; each part of the
// toolkit adds its own section.
class Gallery : public HxComponent
{
public:
    explicit Gallery(ServiceProvider& serviceProvider);

    GalleryMenuSection& getMenuSection() const { return *menuSection; }

private:
    void addPlacements();
    void addSvgs();
    void addMenus();

    GalleryMenuSection* menuSection = nullptr;
    // Over everything while a menu is open, as on the product's main screen.
    PopupCloseClickAbsorber* absorber = nullptr;
};
