/*
 * Checks the process-wide Texts singleton. Concurrent first calls to getInstance must share one
 * object. The declaration list has a fixed count and order with unique ids. Once loaded from
 * binary data, the table fills and formats every declaration. initialisedTexts loads the shared
 * instance at most once, so the tests can run in any order.
 */
#include "services/Texts.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
Texts& initialisedTexts()
{
    auto& texts = Texts::getInstance();
    // The instance outlives each test, so it is initialised only when no earlier test has done so.
    if (!texts.isInitialised())
        texts.initialise({TextSourceKind::BinaryData, {}}, false);
    return texts;
}
} // namespace

TEST(Texts, IsBuiltOnceForConcurrentFirstCalls)
{
    std::vector<Texts*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &Texts::getInstance(); });
    for (auto& thread : threads)
        thread.join();
    // The set of the eight pointers holds a single element only if every thread got the same
    // instance.
    EXPECT_EQ(std::set<Texts*>(seen.begin(), seen.end()), std::set<Texts*>{&Texts::getInstance()});
}

TEST(Texts, DeclaresEveryTextInListOrder)
{
    const auto declarations = Texts::getInstance().getTexts();
    // Pinned to the number of declarations: adding or removing one means updating this count and
    // the count of declarations with arguments below.
    ASSERT_EQ(declarations.size(), 218u);
    EXPECT_EQ(declarations.front(), &Texts::getInstance().emptyText);
    EXPECT_EQ(declarations.back(), &Texts::getInstance().tovrelTriggerHintAudioDialogButton);

    std::set<juce::String> ids;
    int withArguments = 0;
    for (const auto* declaration : declarations)
    {
        // insert reports false for an id already seen, and the failure then names that id.
        EXPECT_TRUE(ids.insert(declaration->getId()).second) << declaration->getId();
        withArguments += declaration->getArgumentNames().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(withArguments, 19);
    EXPECT_EQ(Texts::getInstance().wavePosition.getArgumentNames(),
              juce::StringArray({"yLabel", "xValue", "yValue"}));
}

TEST(Texts, TheShippedTableHoldsEveryDeclarationWithItsArguments)
{
    auto& texts = initialisedTexts();
    EXPECT_TRUE(texts.getErrors().isEmpty()) << texts.getErrors().joinIntoString("\n");
    EXPECT_TRUE(texts.checkReplacements()) << texts.getErrors().joinIntoString("\n");
    for (const auto* declaration : texts.getTexts())
    {
        EXPECT_TRUE(declaration->isFound()) << declaration->getId();
        // Only emptyText may be empty; every other declaration needs text.
        EXPECT_EQ(declaration->getText().isEmpty(), declaration == &texts.emptyText) << declaration->getId();
    }
}

TEST(Texts, ReadsAndFormatsShippedTexts)
{
    auto& texts = initialisedTexts();
    EXPECT_EQ(texts.loadPresetSuccess.getText(), "Preset loaded.");
    EXPECT_EQ(texts.waveTooManyPoints.format({{"maxPoints", "10"}}), "A wave holds at most 10 points.");
    EXPECT_EQ(texts.fxpLoadFileNotAccessible.format({{"path", "/tmp/a.fxp"}}),
              "The preset file could not be read:\n/tmp/a.fxp");
}
