/*
 * Checks at which drama a story is entered, by its own id or by a target drama, and what entering
 * does to the combination scores. The fixture adds a combination without a start, and its two
 * helpers turn an entry into an id and an id into an entry for the tables below.
 */
#include "core/DataTableExtension.h"
#include "play/PlayTest.h"
#include "play/StoryEntry.h"

namespace reelpath {
namespace {

class StoryEntries : public PlayTest {
protected:
    // 34: a combination whose row lists one drama only, and so has no start.
    StoryEntries() {
        moreRows["Story"] = R"({"Id":34,"chapter":1,"combination":1,"relativeId":3})";
        moreRows["Combination"] = R"({"Id":3,"dramaId":[340]})";
        moreRows["Drama"] = R"({"Id":340,"storyId":34,"videoId":"g","task":1,"reward":"3:3:2"})";
    }
    // 0 stands for no entry, as story 99 expects.
    static int Entered(const std::optional<StoryEntry>& entry) { return entry ? entry->drama->Id : 0; }
    // The optional is dereferenced unchecked, so this is only for dramas that have an entry.
    static StoryEntry At(int dramaId) { return *StoryEntry::OfTarget(FindRow<DRDrama>(dramaId), Entries::Mixed, 0); }
};

TEST_F(StoryEntries, EachKindHasItsOwnFirstDrama) {
    EXPECT_EQ(Entered(StoryEntry::OfStory(31)), 310);
    EXPECT_EQ(Entered(StoryEntry::OfStory(32)), 320);
    EXPECT_EQ(Entered(StoryEntry::OfStory(99)), 0);
    // An option that leads into the middle of the combination is sent to its start, 310; with the
    // rule for a combination's end the target itself, 311, is kept.
    EXPECT_EQ(Entered(StoryEntry::OfTarget(FindRow<DRDrama>(311), Entries::Option, 11)), 310);
    EXPECT_EQ(Entered(StoryEntry::OfTarget(FindRow<DRDrama>(311), Entries::CombinationEnd, 11)), 311);
    EXPECT_EQ(Entered(StoryEntry::OfTarget(FindRow<DRDrama>(170), Entries::Option, 17)), 170);
}

TEST_F(StoryEntries, KeepTheScores) {
    using enum EnterType;
    struct Case {
        int drama;
        EntryRule rule;
        EnterType type;
        int value;
        int count;
    };
    // The value was 50 and the count 4; the server says 7.
    const Case cases[] = {
        {310, Entries::Option, Continue, 10, 4},
        {311, Entries::Option, Continue, 47, 4},
        {310, Entries::Option, Choose, 17, 4},
        {310, Entries::CombinationEnd, Choose, 50, 4},
        {320, Entries::Option, Continue, 52, 7},
        {320, Entries::PurePlayback, Continue, 52, 0},
        {320, Entries::Prompts, Continue, 52, 4},
        {321, Entries::Prompts, Continue, 0, 0},
        {320, Entries::Mixed, Choose, 50, 7},
        {320, Entries::MixedOriginEnd, Choose, 50, 4},
        {340, Entries::CombinationOption, Continue, 52, 4},
        {340, Entries::MixedOption, Continue, 52, 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Built anew for each row, since Enter changes it. A count of 7 afterwards means that the
        // server's number was taken.
        CombinationScores scores{{{1, 50}, {3, 50}}, {{1, 50}}, 4, {}};
        scores.Enter(At(each.drama), each.rule, each.type, 7);
        // Dramas 310, 311 and 340 score in the combinations' map, 320 and 321 in the mixed one.
        // Drama 340 is kept under key 3, the relativeId of its story.
        const bool combination = each.drama < 320 || each.drama == 340;
        EXPECT_EQ((combination ? scores.dicComValue : scores.dicMixComValue).at(each.drama == 340 ? 3 : 1), each.value);
        EXPECT_EQ(scores.CSComNum, each.count);
    }
}

}  // namespace
}  // namespace reelpath
