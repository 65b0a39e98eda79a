#pragma once

#include "editor/OverlayDialog.h"

#include <vector>

class Box;
class HxComponent;
class LabelElement;
class RegionClickControl;

// A dialog panel centred on the layer, with its title in upper case at the top and a content area below.
// The panel never reaches beyond the layer: a dialog asked for larger than the layer less a margin is
// made as large as fits, and its content scrolls.
class TitleDialog : public OverlayDialog
{
public:
    static constexpr int layerMargin = 10;

    TitleDialog(int width, int height, juce::String title);

    void createUi(ServiceProvider& services, juce::Component& layer) override;
    void grow(int dx, int dy) override;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Box* getPanel() const { return panel; }
    HxComponent* getContent() const { return content; }
    LabelElement* getTitleLabel() const { return titleLabel; }
    std::vector<RegionClickControl*> const& getMessageTexts() const { return messageTexts; }
    std::vector<RegionClickControl*> const& getHintTexts() const { return hintTexts; }

    // How much of a growth in height the layer leaves room for.
    int limitGrowth(int dy) const;

    // The text's height beyond its first line; 0 for an empty text.
    static int extraTextHeight(RegionClickControl& text);
    // Wraps the text at the width and sizes the control to what it measures.
    static void setTextWidth(RegionClickControl& text, int textWidth);

protected:
    // A message-form text at the top-left of the parent (the content unless given).
    RegionClickControl& createRegionText(juce::String const& text, HxComponent* parent = nullptr);
    // A hint-form text at the top-left of the parent (the content unless given).
    RegionClickControl& createRegionText2(juce::String const& text, HxComponent* parent = nullptr);

    ServiceProvider* services = nullptr;

private:
    void openAddress(juce::String const& address) const;

    int width;
    int height;
    int maxHeight = 0;
    juce::String title;
    Box* panel = nullptr;
    LabelElement* titleLabel = nullptr;
    std::vector<RegionClickControl*> hintTexts;
    std::vector<RegionClickControl*> messageTexts;
    HxComponent* content = nullptr;
};
