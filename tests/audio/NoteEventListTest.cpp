/*
 * Tests that NoteEventList keeps events sorted by position, with ties in arrival order, and that
 * consume drops the events inside the consumed length and shifts the rest down by it.
 */
#include "audio/NoteEventList.h"

#include <gtest/gtest.h>

namespace note_event_list_test
{
namespace
{
NoteEvent noteOnAt(int position, int note)
{
    NoteEvent e;
    e.position = position;
    e.data.note = note;
    e.data.velocity = 100;
    return e;
}

std::vector<std::pair<int, int>> positionsAndNotes(const NoteEventList& list)
{
    std::vector<std::pair<int, int>> result;
    for (int i = 0; i < list.size(); ++i)
        result.emplace_back(list[i].position, list[i].data.note);
    return result;
}
} // namespace

TEST(NoteEventList, KeepsPositionOrderAndArrivalOrderAtEqualPositions)
{
    NoteEventList list;
    // Positions arrive out of order with repeats at 20 and 100, so the expected list shows a
    // stable order: note 2 before 4, and 1, 3, 7 in arrival order.
    for (auto [position, note] : {std::pair{100, 1}, {20, 2}, {100, 3}, {20, 4}, {0, 5}, {300, 6}, {100, 7}})
        list.add(noteOnAt(position, note));

    const std::vector<std::pair<int, int>> expected{{0, 5},   {20, 2},  {20, 4}, {100, 1},
                                                    {100, 3}, {100, 7}, {300, 6}};
    EXPECT_EQ(positionsAndNotes(list), expected);
}

TEST(NoteEventList, ConsumeDropsTheSliceAndRebasesTheRest)
{
    NoteEventList list;
    // Each note equals its first position, so the note identifies the event after rebasing.
    for (int position : {0, 511, 512, 700, 1100})
        list.add(noteOnAt(position, position));

    // 511 lies inside the first 512 samples and is dropped, while 512 becomes 0, 700 becomes 188
    // and 1100 becomes 588.
    list.consume(512);
    EXPECT_EQ(positionsAndNotes(list), (std::vector<std::pair<int, int>>{{0, 512}, {188, 700}, {588, 1100}}));
    list.consume(512);
    // Only 588 - 512 = 76 remains; the next consume drops it because 76 is below 512.
    EXPECT_EQ(positionsAndNotes(list), (std::vector<std::pair<int, int>>{{76, 1100}}));
    list.consume(512);
    EXPECT_TRUE(list.isEmpty());
}
} // namespace note_event_list_test
