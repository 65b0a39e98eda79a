/*
 * Collects a pointer to every element kind's ConfigurableKind object into one fixed array, so
 * callers can walk all kinds without naming each one.
 */
#include "ui/style/Attributes.h"

std::array<ConfigurableKind const*, 31> const& Attributes::kinds()
{
    // A function-local static is built once, on the first call, after the inline kind objects it
    // points to exist. The entries are alphabetical by kind name, the same order as the header.
    // Adding a kind means adding its pointer here and raising the size 31 both here and in the
    // declaration.
    static std::array<ConfigurableKind const*, 31> const all{&BackgroundElement::kind,
                                                             &BarElement::kind,
                                                             &Box::kind,
                                                             &EditorControl::kind,
                                                             &FlatRingElement::kind,
                                                             &FrameElement::kind,
                                                             &GradientElement::kind,
                                                             &LabelElement::kind,
                                                             &Layer::kind,
                                                             &MenuBuilder::kind,
                                                             &MeterElement::kind,
                                                             &OscilloscopeView::kind,
                                                             &PngBackgroundElement::kind,
                                                             &RangeSliderBackElement::kind,
                                                             &RangeSliderControl::kind,
                                                             &RangeSliderElement::kind,
                                                             &RingElement::kind,
                                                             &SliderElement::kind,
                                                             &SmoothingCurveElement::kind,
                                                             &SvgBox::kind,
                                                             &SvgElement::kind,
                                                             &TextElement::kind,
                                                             &TextElementKind::kind,
                                                             &TipView::kind,
                                                             &WaveControl::kind,
                                                             &WaveCurve::kind,
                                                             &WaveElement::kind,
                                                             &WaveGrid::kind,
                                                             &WavePhaseSlider::kind,
                                                             &WavePredefinedSelection::kind,
                                                             &WaveSelection::kind};
    // Each pointer is the address of an inline variable, the same in every translation unit.
    return all;
}
