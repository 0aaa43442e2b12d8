/*
 * Brings the numbers of server replies into the range that the data tables or the fixed limits
 * allow, and works out how large a reply may be before it is parsed. Read in the header first
 * parses the text, then calls the Bound overload for that type of reply, which changes the message
 * in place. The table bounds are looked up anew on each call, so the tables have to be loaded
 * before a reply is read. Shortened stands apart from the numbers and cuts texts for the screen
 * and the log.
 */
#include "net/ReplyBounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/DataTableExtension.h"
#include "engine/text/Utf8.h"
#include "net/Lookup.h"
#include "net/PlayerDataModel.h"

namespace reelpath::ReplyBounds {
namespace {

// Added after the cut, so a text cut for its length ends up with kMostCharacters characters and
// this one.
constexpr char kEllipsis[] = "…";

template <class Number>
int Clamped(Number value, std::int64_t lowest, std::int64_t highest) {
    // The comparison runs in 64 bits and the cast comes last: a count of 3,000,000,000 becomes
    // 999,999 instead of wrapping in an int. The lowest bound must not exceed the highest, which
    // std::clamp requires.
    return static_cast<int>(std::clamp<std::int64_t>(value, lowest, highest));
}

int Count(std::int64_t count) {
    return Clamped(count, 0, kMostCount);
}

int Percent(int rate) {
    return Clamped(rate, 0, kMostPercent);
}

// The favor of the top level; a game without levels has no top but the counts'.
int MostFavor() {
    return Table<DRFavorability>().GetAllDataRows().empty() ? kMostCount : PlayerDataModel::GetMaxLvFavor();
}

int Favor(std::int64_t favor) {
    return Clamped(favor, 0, MostFavor());
}

int Level(int level) {
    const auto& levels = Table<DRFavorability>();
    // Has to come before the next line, which dereferences the lowest and highest rows. With
    // levels 1 to 5, a 0 becomes 1 and a 9 becomes 5.
    if (levels.GetAllDataRows().empty()) return Count(level);
    return Clamped(level, levels.MinIdDataRow()->Id, levels.MaxIdDataRow()->Id);
}

void BoundFavors(google::protobuf::RepeatedPtrField<v1::CharacterFavor>& favors) {
    for (v1::CharacterFavor& favor : favors) favor.set_favor(Favor(favor.favor()));
}

void BoundCoins(google::protobuf::RepeatedPtrField<v1::CoinItem>& coins) {
    for (v1::CoinItem& coin : coins) coin.set_num(Count(coin.num()));
}

void BoundReward(v1::Reward& reward) {
    // Asked first because the mutable accessor creates the part when it is absent, and the reply
    // would then seem to carry a favor reward.
    if (reward.has_favor()) {
        v1::FavorReward& favor = *reward.mutable_favor();
        favor.set_favor_num(Favor(favor.favor_num()));
        favor.set_level(Level(favor.level()));
    }
    if (reward.has_combine()) reward.mutable_combine()->set_value(Count(reward.combine().value()));
}

// The favor that the chapter started from, as the chapter's end takes it when the reply does not say.
v1::CharacterFavor* StartOf(v1::CompleteChapterResp& reply, int characterId, std::int64_t& start) {
    v1::CharacterFavor* held = Lookup::First(*reply.mutable_init_favor(), &v1::CharacterFavor::id, characterId);
    const DRCharacter* character = FindRow<DRCharacter>(characterId);
    // The reply's own start comes first, then the table's initial favor, then 0 for an unknown
    // character. The value is not bounded yet; the caller needs it raw to work out the end.
    start = held ? held->favor() : character ? character->initialLove : 0;
    return held;
}

// The lists of rows of one table, by their keys in lower case, as the reader matches them.
struct ListsOfRows {
    // The number of rows in the table, from which MostOf makes the limit.
    size_t rows;
    std::vector<std::string_view> keys;
};

std::vector<ListsOfRows> AllListsOfRows() {
    const auto rows = [](const auto& table) { return table.GetAllDataRows().size(); };
    return {
        {rows(Table<DRStory>()), {"storys", "linestoryids", "canplaystoryids"}},
        {rows(Table<DRChapter>()), {"chapters", "unlockchapterids"}},
        {rows(Table<DRCharacter>()), {"characters", "changedfavor", "initfavor", "memories", "apphistorymessages"}},
        {rows(Table<DRAchievement>()), {"achievements", "achievementid"}},
        {rows(Table<DRTitbits>()), {"titbits"}},
        {rows(Table<DRDrama>()), {"dramaunlockoptions"}},
        {rows(Table<DRMessage>()), {"historymessages", "messageids", "messageid"}},
    };
}

size_t MostOf(size_t rows) {
    // A table of 30 rows allows 124 elements.
    return 2 * rows + 64;
}

// Only the first argument is lowered, so the second must already be in lower case: "lineStoryIds"
// matches "linestoryids". Letters outside ASCII are compared as they are.
bool SameKey(std::string_view key, std::string_view lowerCase) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(key, lowerCase, [&](char a, char b) { return lower(a) == b; });
}

}  // namespace

ReplyLimits Limits() {
    std::vector<ListsOfRows> lists = AllListsOfRows();
    size_t most = 0;
    size_t all = 0;
    for (const ListsOfRows& list : lists) {
        most = std::max(most, MostOf(list.rows));
        all += MostOf(list.rows);
    }
    // The function object owns the lists, since it is used after this function has returned.
    // Moving them out is harmless to mostValues, which needs only the sum: seven tables of 10 rows
    // allow 84 elements each, 588 together, and so 18,816 values.
    return {.mostElements =
                [lists = std::move(lists), most](std::string_view key) {
                    for (const ListsOfRows& list : lists) {
                        if (std::ranges::any_of(list.keys, [&](auto each) { return SameKey(key, each); })) {
                            return MostOf(list.rows);
                        }
                    }
                    // A key that no table claims gets the largest limit.
                    return most;
                },
            .mostValues = 32 * all};
}

std::string Shortened(std::string_view text) {
    size_t characters = 0;
    size_t lines = 1;
    for (size_t offset = 0; offset < text.size();) {
        // Kept because decoding moves the offset past the character, and the cut has to fall
        // before it, never inside its bytes.
        const size_t start = offset;
        const char32_t character = DecodeUtf8(text, offset);
        const bool isNewLine = character == U'\n';
        // Text within both limits is returned whole. The newline that would begin a fourth line is
        // itself cut off, so "a\nb\nc\nd" becomes "a\nb\nc…".
        if (++characters > kMostCharacters || (isNewLine && ++lines > kMostLines)) {
            return std::string(text.substr(0, start)) + kEllipsis;
        }
    }
    return std::string(text);
}

void Bound(v1::GetDataResp& reply) {
    BoundFavors(*reply.mutable_characters());
    BoundCoins(*reply.mutable_coins());
}

void Bound(v1::GetUnlockChapterResp& reply) {
    for (v1::UnlockChapter& chapter : *reply.mutable_chapters()) {
        chapter.set_completed_rate(Percent(chapter.completed_rate()));
        chapter.set_combine_num(Count(chapter.combine_num()));
    }
}

void Bound(v1::GetChapterRewardResp& reply) {
    reply.set_rose_num(Count(reply.rose_num()));
}

void Bound(v1::GetFavorResp& reply) {
    BoundFavors(*reply.mutable_characters());
}

void Bound(v1::StartStoryResp& reply) {
    BoundFavors(*reply.mutable_characters());
    reply.set_combine_num(Count(reply.combine_num()));
}

void Bound(v1::ChooseStoryResp& reply) {
    BoundFavors(*reply.mutable_characters());
    reply.set_combine_num(Count(reply.combine_num()));
}

void Bound(v1::PassStoryResp& reply) {
    if (reply.has_reward()) BoundReward(*reply.mutable_reward());
    reply.set_completed_rate(Percent(reply.completed_rate()));
}

void Bound(v1::CompleteChapterResp& reply) {
    if (reply.has_reward()) BoundReward(*reply.mutable_reward());
    reply.set_completed_rate(Percent(reply.completed_rate()));
    for (v1::CharacterFavor& change : *reply.mutable_changed_favor()) {
        std::int64_t start = 0;
        v1::CharacterFavor* held = StartOf(reply, change.id(), start);
        // The end is bounded from the raw start, and the change becomes the difference of the two
        // bounded values. With a top favor of 500, a start of 480 and a change of 50 end at 500,
        // and the change is stored as 20.
        const int end = Favor(start + change.favor());
        if (held) held->set_favor(Favor(start));
        change.set_favor(end - Favor(start));
    }
    // Covers the characters without a change; for those handled in the loop it alters nothing.
    BoundFavors(*reply.mutable_init_favor());
}

void Bound(v1::ListAchievementResp& reply) {
    auto& achievements = *reply.mutable_achievements();
    // Moves the known achievements to the front and gives the leftover tail, which the erase then
    // removes, so the loop below handles only those that stay.
    const auto unknown = std::ranges::remove_if(
        achievements, [](const v1::Achievement& achievement) { return !FindRow<DRAchievement>(achievement.id()); });
    achievements.erase(unknown.begin(), unknown.end());
    for (v1::Achievement& achievement : achievements) {
        const float rate = achievement.complete_rate();
        // Not above 0 takes NaN in too.
        achievement.set_complete_rate(rate > 0 ? std::min(rate, float(kMostPercent)) : 0);
        achievement.set_reach_date(Shortened(achievement.reach_date()));
    }
}

void Bound(v1::GetAchievementRewardResp& reply) {
    BoundCoins(*reply.mutable_coins());
}

void Bound(v1::UnlockTitbitResp& reply) {
    BoundCoins(*reply.mutable_coins());
}

}  // namespace reelpath::ReplyBounds
