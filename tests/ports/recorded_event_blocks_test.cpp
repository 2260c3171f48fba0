// The recorder's event store: events kept in order across blocks, no block made by adding, the
// bound, and the blocks asked for ahead.

#include "ports/recorded_event_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kursomat::test {
namespace {

using Added = RecordedEventBlocks::Added;

RecordedPointerEvent EventNumber(std::int32_t n) {
    return {RecordedInput::Move, {n, -n}, n / 1000.0};
}

std::vector<RecordedPointerEvent> EventsUpTo(std::int32_t count) {
    std::vector<RecordedPointerEvent> events;
    for (std::int32_t n = 0; n < count; ++n) events.push_back(EventNumber(n));
    return events;
}

bool SameEvents(const std::vector<RecordedPointerEvent>& a,
                const std::vector<RecordedPointerEvent>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].input != b[i].input || !(a[i].point == b[i].point) ||
            a[i].seconds != b[i].seconds) {
            return false;
        }
    }
    return true;
}

// What the hook's thread does: the callback adds, and its loop prepares when asked.
void AddAsTheRecorderDoes(RecordedEventBlocks& blocks,
                          const std::vector<RecordedPointerEvent>& events) {
    for (const RecordedPointerEvent& event : events) {
        EXPECT_EQ(blocks.Add(event), Added::Stored);
        if (blocks.WantsPreparing()) blocks.PrepareAhead();
    }
}

TEST(RecordedEventBlocksTest, KeepsTheEventsInOrderAcrossBlocks) {
    struct Case {
        const char* name;
        std::size_t bound;
        std::size_t blockEvents;
        std::int32_t added;
    };
    for (const Case& c :
         {Case{"within the first block", 100, 8, 5}, Case{"across blocks", 100, 4, 23},
          Case{"to a bound that is no whole number of blocks", 10, 4, 10},
          Case{"to a bound of whole blocks", 12, 4, 12}}) {
        SCOPED_TRACE(c.name);
        RecordedEventBlocks blocks(c.bound, c.blockEvents);
        AddAsTheRecorderDoes(blocks, EventsUpTo(c.added));
        EXPECT_EQ(blocks.Size(), static_cast<std::size_t>(c.added));
        EXPECT_EQ(blocks.Lost(), 0u);
        EXPECT_TRUE(SameEvents(blocks.TakeEvents(), EventsUpTo(c.added)));
    }
}

TEST(RecordedEventBlocksTest, AddingMakesNoBlockOfItsOwn) {
    // Two blocks of 4 are prepared at the start; nothing prepares a third.
    RecordedEventBlocks blocks(100, 4);
    for (std::int32_t n = 0; n < 8; ++n) EXPECT_EQ(blocks.Add(EventNumber(n)), Added::Stored);
    EXPECT_EQ(blocks.Add(EventNumber(8)), Added::NoBlockReady);
    EXPECT_EQ(blocks.Add(EventNumber(9)), Added::NoBlockReady);
    EXPECT_EQ(blocks.Lost(), 2u);
    blocks.PrepareAhead();
    EXPECT_EQ(blocks.Add(EventNumber(10)), Added::Stored);
    std::vector<RecordedPointerEvent> expected = EventsUpTo(8);
    expected.push_back(EventNumber(10));
    EXPECT_TRUE(SameEvents(blocks.TakeEvents(), expected));
}

TEST(RecordedEventBlocksTest, AsksForAnotherBlockOnceTheNextEventGoesToTheLastReady) {
    RecordedEventBlocks blocks(100, 4);
    for (std::int32_t n = 0; n < 4; ++n) {
        EXPECT_FALSE(blocks.WantsPreparing()) << n;
        blocks.Add(EventNumber(n));
    }
    // The first block is full: the next event goes to the second, the last one ready.
    EXPECT_TRUE(blocks.WantsPreparing());
    blocks.PrepareAhead();
    EXPECT_FALSE(blocks.WantsPreparing());
}

TEST(RecordedEventBlocksTest, StopsAtTheBoundAndAsksForNoBlockBeyondIt) {
    RecordedEventBlocks blocks(10, 4);
    AddAsTheRecorderDoes(blocks, EventsUpTo(10));
    EXPECT_FALSE(blocks.WantsPreparing());
    EXPECT_EQ(blocks.Add(EventNumber(10)), Added::Full);
    EXPECT_EQ(blocks.Size(), 10u);
    EXPECT_EQ(blocks.Lost(), 0u);
    EXPECT_TRUE(SameEvents(blocks.TakeEvents(), EventsUpTo(10)));
}

}  // namespace
}  // namespace kursomat::test
