#pragma once

#include "ui/base/HxComponent.h"
#include "ui/controls/FlipControl.h"
#include "ui/menus/PopupCloseClickAbsorber.h"

#include <cstdint>
#include <vector>

class GalleryMenuSection;

class PluginState;
class RegionClickControl;
class TipView;

// The toolkit's elements side by side on one panel of the editor's size, styled by the gallery's sheet,
// with the SVG and menu sections below it; each part of the toolkit adds its own section. Controls are
// bound to the real states of the instance's document.
class Gallery : public HxComponent
{
public:
    static constexpr int width = 604;
    static constexpr int editorHeight = 308;
    static constexpr int svgCaptionY = editorHeight + 4;
    static constexpr int svgSectionY = svgCaptionY + 18;
    static constexpr int menusCaptionY = svgSectionY + 64;
    static constexpr int menusY = menusCaptionY + 18;
    static constexpr int height = menusY + 44;

    explicit Gallery(ServiceProvider& serviceProvider);

    // The band switch, for tests that click it through the window.
    FlipControl* getBandSwitch() const { return bandSwitch; }
    // The pointer entering the control with the long tip: its tip client posts the tip, which the tip
    // view shows at the next drain of the "ui" queue.
    void pointAtLongTip();
    // Lets the tip view's clock run on by `milliseconds`.
    void advanceTipClock(std::int64_t milliseconds);

    GalleryMenuSection& getMenuSection() const { return *menuSection; }

private:
    void addPlacements();
    void addControls(PluginState& document);
    void addKnobs(PluginState& document);
    void addGradients();
    void addRegionText();
    void addTipView();
    void addWaves(PluginState& document);
    void addSvgs(PluginState& document);
    void addMenus(PluginState& document);

    FlipControl* bandSwitch = nullptr;
    GalleryMenuSection* menuSection = nullptr;
    // Over everything while a menu is open, as on the product's main screen.
    PopupCloseClickAbsorber* absorber = nullptr;
    std::vector<RegionClickControl*> texts;
    TipView* tipView = nullptr;
    std::int64_t tipClock = 0;
};
