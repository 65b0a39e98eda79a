/*
 * Declares the product's style sheet for both base interfaces. The overrides give the shared UI
 * its colours and attribute lists. The non-virtual methods after them are reachable only through a
 * ProductStyles itself, not through either base. Each single style returns one AttributeList,
 * while each "...Kinds" method returns an AttributeListSet covering the region kinds of its text
 * form. The private helpers take a size index with either a colour or style flags, and the two
 * colour members are fixed at construction.
 */
#pragma once

#include "document/Defs.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"

// The product's style sheet ("StylesBase"): every colour, font, border and corner the editor draws with.
// Each method builds its style anew; the UI domain's "StylesCache" calls each once per open editor.
class ProductStyles : public BaseStyles, public StylesBase
{
public:
    // Needs no arguments because both colour members get their values from default member
    // initialisers.
    ProductStyles() = default;

    // Never changes: results stay cached for as long as the editor is open.
    int sheetVersion() const override { return 0; }

    // These five return plain colours, unlike the attribute-list styles that follow.
    juce::Colour accentColour() const override;
    juce::Colour textColour() const override;
    juce::Colour linkColour() const override;
    juce::Colour linkOverColour() const override;
    juce::Colour shadeColour() const override;

    // A control's parts are separate styles: its icon and its background are fetched as two lists.
    AttributeList iconButtonIcon() const override;
    AttributeList iconButtonBack() const override;
    AttributeList menuMarkerIcon() const override;
    AttributeList accentButtonIcon() const override;
    AttributeList greyButtonIcon() const override;
    AttributeList iconMenu() const override;
    AttributeList tipText() const override;
    // Returns a set rather than one list because tip text can hold regions of more than one kind.
    AttributeListSet tipTextKinds() const override;
    AttributeListSet tipLinkKinds() const override;
    AttributeList tipFade() const override;
    AttributeList tipView() const override;
    AttributeList tipBack() const override;
    // Large, small and error text repeat the tip's shape: one plain list plus a set for text kinds
    // and a set for link kinds.
    AttributeList largeText() const override;
    AttributeListSet largeTextKinds() const override;
    AttributeListSet largeLinkKinds() const override;
    AttributeList smallText() const override;
    AttributeListSet smallTextKinds() const override;
    AttributeListSet smallLinkKinds() const override;
    AttributeList errorText() const override;
    AttributeListSet errorTextKinds() const override;
    AttributeListSet errorLinkKinds() const override;
    // A dialog button is styled from three lists: label, icon and background.
    AttributeList dialogButtonLabel() const override;
    AttributeList dialogButtonIcon() const override;
    AttributeList dialogButtonBack() const override;
    AttributeList dialogTitle() const override;
    AttributeList dialogOverlay() const override;
    AttributeList dialogBox() const override;
    // The dark and light editor styles sit beside the private textEditor helper, which takes only
    // a text colour.
    AttributeList darkTextEditor() const override;
    AttributeList whiteFieldBack() const override;
    AttributeList dimLabel() const override;
    AttributeList lightTextEditor() const override;
    AttributeList greyLabel() const override;
    AttributeList centredGreyLabel() const override;
    AttributeList clearFieldBack() const override;
    AttributeList listItemLabel() const override;
    AttributeList listItemIcon() const override;
    AttributeList panelBox() const override;
    AttributeList selectCaption() const override;
    AttributeList selectArrow() const override;
    AttributeList selectValue() const override;
    AttributeList selectBack() const override;
    AttributeList linkLabel() const override;
    AttributeList darkButtonBack() const override;
    AttributeList lightLabel() const override;
    AttributeList lightToggleLabel() const override;

    // The wave display and the controls over it.
    AttributeList waveControl() const;
    // Not virtual, so the shared UI cannot reach these through StylesBase.
    AttributeList waveCurve() const;
    AttributeList waveSelection() const;
    AttributeList wavePredefinedSelection() const;
    AttributeList wavePhaseSlider() const;

    // The product's own controls.
    AttributeList mixRing() const;
    AttributeList mixKnobBack() const;
    AttributeList mixKnobTop() const;
    AttributeList mixCaption() const;
    AttributeList mixValue() const;
    AttributeList bandButtonBack() const;
    AttributeList bandButtonLabel() const;
    AttributeList bandSliderBack() const;
    AttributeList bandSliderBar() const;
    AttributeList bandSliderKnob() const;
    AttributeList bandFrequencyValue() const;
    AttributeList toggleIcon() const;
    AttributeList buttonBack() const;
    AttributeList buttonIcon() const;
    AttributeList waveSelectorItem() const;
    AttributeList selectorItemBack() const;
    AttributeList selectorItemLabel() const;
    AttributeList oscilloscope() const;
    // Built once per process and shared by every editor.
    AttributeList oscilloscopeLayer(Defs::OscilloscopeLayer layer) const;
    // The trigger hint is split into box, label and help icon, each its own list.
    AttributeList triggerHintBox() const;
    AttributeList triggerHintLabel() const;
    AttributeList triggerHintHelpIcon() const;

private:
    // The three text forms share their shape: a plain list and the kinds of "e" and "link" regions.
    AttributeList textStyle(int sizeIndex, juce::Colour colour) const;
    // Takes a colour like textStyle, while linkKinds takes style flags instead, so link regions
    // get no colour through a parameter.
    AttributeListSet textKinds(int sizeIndex, juce::Colour colour) const;
    AttributeListSet linkKinds(int sizeIndex, int styleFlags) const;
    AttributeList textEditor(juce::Colour text) const;

    // Opaque ARGB value, equal to the highlight, header and tick colour that ProductUiFactory
    // writes as literals. Changing it here therefore leaves the menus as they are.
    juce::Colour const accent{0xFFFFE12E};
    // Because these members are const, the class's implicit copy assignment is deleted.
    juce::Colour const text{0xFF878387};
};
