#pragma once

#include "ui/base/HxComponent.h"

class ClickControl;
class PluginState;

// The gallery's menu part: select controls bound to "loopLength" and the MIDI channel of "midi", and a
// main-menu button whose menu is built from sections the gallery registers, as the product's features
// will.
class GalleryMenuSection : public HxComponent
{
public:
    GalleryMenuSection(ServiceProvider& serviceProvider, PluginState& document);

    ClickControl& getMenuButton() const { return *menuButton; }

    static constexpr int width = 468;
    static constexpr int height = 40;

private:
    void addSelects(PluginState& document);
    void addMenuButton();
    void registerMainMenuSections() const;

    ClickControl* menuButton = nullptr;
};
