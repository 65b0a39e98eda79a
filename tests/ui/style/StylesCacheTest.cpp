/*
 * Tests StylesCache, which stores the lists a style sheet's methods return so each method runs
 * once per argument set. Sheets are CountingStyles registered with a UiDomainInstance, and a
 * shared calls map records how often each method ran. Results are compared by address to prove
 * reuse. The tests also cover dropping old results on a version change, starting fresh after the
 * editor closes and reopens, and giving the shared empty set when a wrapper cannot be resolved.
 */
#include "ui/style/StylesCache.h"
#include "ui/UiDomainInstance.h"
#include "ui/style/CountingStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
// A sheet class the registered sheet does not derive from.
class ForeignStyles
{
public:
    // The virtual destructor makes ForeignStyles a polymorphic class that is unrelated to
    // CountingStyles.
    virtual ~ForeignStyles() = default;
    AttributeList style() const { return {{Attributes::Box::BACK, juce::Colours::red}}; }
};

class StylesCacheTest : public ::testing::Test
{
protected:
    // Resolves through ui.services(), so it can still be called after ui.close().
    AttributeListSet const& resolve(StyleWrapper const& wrapper) const
    {
        return wrapper.resolve(ui.services());
    }
    StylesCache& cache() const { return ui.services().getService<StylesCache>(ServiceDomain::ui); }

    UiDomainInstance ui;
    // Lives in the fixture because each sheet keeps a reference to it, and the counts must survive
    // the sheet.
    CountingStyles::Calls calls;
};

TEST_F(StylesCacheTest, ASheetRegisteredAfterTheCacheFillsIt)
{
    EXPECT_EQ(cache().getStyles(), nullptr);
    auto& sheet = ui.registerSheet(std::make_unique<CountingStyles>(calls));
    // The cache's styles pointer is the sheet that registerSheet just returned.
    EXPECT_EQ(cache().getStyles(), &sheet);
}

TEST_F(StylesCacheTest, EachMethodRunsOncePerArguments)
{
    ui.registerSheet(std::make_unique<CountingStyles>(calls));
    auto const& back = resolve(&BaseStyles::selectBack);
    // Same address, so the second resolve returned the stored set without calling selectBack
    // again.
    EXPECT_EQ(&resolve(&BaseStyles::selectBack), &back);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].get(Attributes::BackgroundElement::OVER), juce::Colours::green);

    // Same signature: one subcache, separate entries.
    auto const& value = resolve(&BaseStyles::selectValue);
    EXPECT_NE(&value, &back);
    EXPECT_EQ(value[0].get(Attributes::LabelElement::NORMAL), juce::Colours::white);
    // selectBack and selectValue share a signature, so they share one subcache while keeping
    // separate entries.
    EXPECT_EQ(cache().getSubcacheCount(), 1u);
    EXPECT_EQ(resolve(&BaseStyles::largeTextKinds).size(), 3u);
    // largeTextKinds returns an AttributeListSet, so its different signature adds a second
    // subcache.
    EXPECT_EQ(cache().getSubcacheCount(), 2u);

    auto const& first = resolve({&CountingStyles::layer, std::tuple{1}});
    auto const& second = resolve({&CountingStyles::layer, std::tuple{2}});
    // The argument tuple is part of the key: layer(1) is reused, while layer(2) gets its own
    // entry.
    EXPECT_EQ(&resolve({&CountingStyles::layer, std::tuple{1}}), &first);
    EXPECT_EQ(first[0].get(Attributes::OscilloscopeView::VIEW_MODE), 1);
    EXPECT_EQ(second[0].get(Attributes::OscilloscopeView::VIEW_MODE), 2);

    // Each method ran once, and layer ran once for each distinct argument.
    EXPECT_EQ(calls, (CountingStyles::Calls{
                         {"selectBack", 1}, {"selectValue", 1}, {"largeTextKinds", 1}, {"layer", 2}}));
}

TEST_F(StylesCacheTest, AnotherSheetVersionRecomputesAndReleasesTheOldResults)
{
    auto& sheet = ui.registerSheet(std::make_unique<CountingStyles>(calls));
    auto const typeface = juce::Font(12.0f).getTypefacePtr();
    sheet.typeface = typeface;
    // The baseline counts the local pointer and the sheet's own reference.
    auto const heldBySheet = typeface->getReferenceCount();
    resolve(&BaseStyles::selectValue);
    // The cached result holds a font on the typeface, adding exactly one reference.
    EXPECT_EQ(typeface->getReferenceCount(), heldBySheet + 1);

    // After the version change, the next resolve, even of another method, discards every stored
    // result, including that font.
    sheet.version = 1;
    resolve(&BaseStyles::selectBack);
    EXPECT_EQ(typeface->getReferenceCount(), heldBySheet);
    resolve(&BaseStyles::selectValue);
    // The first call plus the recomputation after the version change.
    EXPECT_EQ(calls["selectValue"], 2);
}

TEST_F(StylesCacheTest, EachOpeningOfTheEditorComputesAnew)
{
    ui.registerSheet(std::make_unique<CountingStyles>(calls));
    resolve(&BaseStyles::selectBack);
    ui.close();
    ui.open();
    // The reopened domain gets a sheet of its own. Both sheets write to the same calls map.
    ui.registerSheet(std::make_unique<CountingStyles>(calls));
    resolve(&BaseStyles::selectBack);
    resolve(&BaseStyles::selectBack);
    // One call per opening. The repeated resolve in the second opening is served from the cache.
    EXPECT_EQ(calls["selectBack"], 2);
}

TEST_F(StylesCacheTest, UnresolvableWrappersGiveTheEmptyStyle)
{
    // No sheet yet, then a sheet of another class: neither may end the host.
    EXPECT_TRUE(resolve(&BaseStyles::selectBack).empty());
    ui.registerSheet(std::make_unique<CountingStyles>(calls));
    // A method of a class the sheet does not derive from gives the shared empty set and creates no
    // subcache.
    EXPECT_EQ(&resolve(&ForeignStyles::style), &StylesCache::emptySet());
    EXPECT_EQ(cache().getSubcacheCount(), 0u);
    // A default-constructed wrapper also gives the shared empty set.
    EXPECT_EQ(&resolve(StyleWrapper()), &StylesCache::emptySet());
    // Without a UI domain at all.
    ui.close();
    // After close there is no ui domain, and resolving still yields an empty set.
    EXPECT_TRUE(resolve(&BaseStyles::selectBack).empty());
}
} // namespace
