#pragma once

#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"

// The gallery's own style sheet: a few looks for its sample elements.
class GalleryStyles : public BaseStyles, public StylesBase
{
public:
    int sheetVersion() const override { return 0; }

    AttributeList galleryBack() const;
    // One of four shades.
    AttributeList swatch(int shade) const;
    AttributeList pill() const;

    // Knobs: a round back, the value ring and a caption.
    AttributeList knobBack() const;
    AttributeList knobRing() const;
    AttributeList knobCaption() const;
    // A fade from the accent colour to nothing.
    AttributeList accentFade() const;
    // The wave selector's entries: a back that lights up when on, and the wave drawn over it.
    AttributeList waveButtonBack() const;
    AttributeList waveItem() const;

    AttributeList tipText() const override;
    AttributeListSet tipTextKinds() const override;
    AttributeList tipFade() const override;
    AttributeList tipView() const override;
    AttributeList tipBack() const override;
    AttributeList largeText() const override;
    AttributeListSet largeTextKinds() const override;
    AttributeListSet largeLinkKinds() const override;
    // Buttons: a back that follows the control state, and its caption.
    AttributeList buttonBack() const;
    AttributeList pillButtonBack() const;
    AttributeList buttonLabel() const;
    // A small caption over each group.
    AttributeList caption() const;
    AttributeList panelBox() const override;
    // SVG buttons: a back, an arrow recoloured per state, a knob face and the captions under them.
    AttributeList svgButtonBack() const;
    AttributeList svgButtonArrow() const;
    AttributeList knobFace() const;
    AttributeList svgCaption() const;
    // Select controls: caption, arrow, value and back.
    AttributeList selectCaption() const override;
    AttributeList selectArrow() const override;
    AttributeList selectValue() const override;
    AttributeList selectBack() const override;
    // The update item's icon in the main menu.
    AttributeList menuIcon() const;
};
