#pragma once

#include "ui/base/HxComponent.h"

#include "ui/controls/FlipControl.h"
#include "ui/menus/PopupCloseClickAbsorber.h"

class GalleryMenuSection;
class PluginState;

// The toolkit's elements side by side on one panel, styled by the gallery's sheet; each part of the
// toolkit adds its own section. Controls are bound to the real states of the instance's document.
class Gallery : public HxComponent
{
public:
    explicit Gallery(ServiceProvider& serviceProvider);

    // The band switch, for tests that click it through the window.
    FlipControl* getBandSwitch() const { return bandSwitch; }
    GalleryMenuSection& getMenuSection() const { return *menuSection; }

private:
    FlipControl* bandSwitch = nullptr;
    GalleryMenuSection* menuSection = nullptr;
    // Over everything while a menu is open, as on the product's main screen.
    PopupCloseClickAbsorber* absorber = nullptr;

    void addPlacements();
    void addControls(PluginState& document);
    void addSvgs(PluginState& document);
    void addMenus(PluginState& document);
};
