#include "GalleryStyles.h"
#include "UiBenchInstance.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/TipView.h"
#include "ui/elements/TipViewLayout.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace
{
// A timer tick of a scrolling tip while nothing moves (its pause at the start, made endless here): the
// clock is read and the position found, no element is touched.
void BM_TipTickThatMovesNothing(benchmark::State& state)
{
    UiBenchInstance ui(std::make_unique<GalleryStyles>());
    TipView view(ui.services(), &BaseStyles::tipView);
    auto* text = new TextElement(ui.services(), &BaseStyles::tipText);
    text->setText("A tip far wider than the strip it is shown in, so that it has to scroll along");
    view.addElement(ElementNames::TEXT_ELEMENT, text);
    std::int64_t now = 0;
    auto& layout = view.getTipLayout();
    layout.setClock([&now] { return ++now; });
    view.setSize(100, 20);
    view.setAttribute(Attributes::TipView::SCROLL_DELAY, std::numeric_limits<int>::max());
    for (auto _ : state)
        layout.timerCallback();
    if (!layout.getCycle().isScrolling() || layout.getPosition() != layout.getCycle().startPosition())
        state.SkipWithError("the tip does not rest at the start of its scrolling");
}
BENCHMARK(BM_TipTickThatMovesNothing);
} // namespace
