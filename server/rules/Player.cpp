/*
 * Works out what a player has and may do from the save and the tables. Favor, levels and chats are
 * summed from the steps on the chapter lines at each request, so they follow the lines when steps
 * are removed. Best levels and achievements are stored instead and are not taken back. TakeStock
 * is what stores them, so code that changes the save has to call it afterwards.
 */
#include "rules/Player.h"

#include <ctime>

namespace reelpath {
namespace {

// The default value when there is none.
template <class Value>
Value At(const std::map<int, Value>& values, int id) {
    const auto found = values.find(id);
    return found == values.end() ? Value() : found->second;
}

}  // namespace

// The clock is read once, so that all times recorded during a call agree. The first chapter must
// be unlocked before stock is taken. Taking stock here also credits an older save with what the
// present tables grant it.
Player::Player(const Content& content, Save save)
    : content(content), now(static_cast<int>(std::time(nullptr))), save(std::move(save)) {
    if (const DRChapter* first = content.chapters.MinIdDataRow()) UnlockChapter(first->Id);
    TakeStock();
}

void Player::UnlockChapter(int chapterId) {
    // A chapter that is already unlocked keeps its time, its line and its claimed gears, so
    // callers need not check first.
    save.chapters.try_emplace(chapterId, ChapterRecord{.unlockTime = now});
}

int Player::CompletedRate(int chapterId) const {
    const auto stories = content.stories.GetDataRows([&](const DRStory& story) { return story.chapter == chapterId; });
    const auto finished = std::ranges::count_if(stories, [&](const DRStory* story) { return HasFinished(story->Id); });
    // Rounds down: 1 of 3 stories gives 33, and 100 needs every one. A chapter without stories
    // gives 0 instead of a division by zero.
    return stories.empty() ? 0 : static_cast<int>(finished * 100 / std::ssize(stories));
}

bool Player::HasFinished(int storyId) const {
    const StoryRecord record = At(save.stories, storyId);
    return record.everPassed || record.everFailed;
}

// The initial love plus the changes on the lines of all unlocked chapters. The sum can be
// negative, as changes may be.
int Player::Favor(int characterId) const {
    const DRCharacter* character = content.characters.GetDataRow(characterId);
    int favor = character ? character->initialLove : 0;
    for (const auto& [chapterId, chapter] : save.chapters) favor += FavorGainedIn(chapterId, characterId);
    return favor;
}

int Player::FavorGainedIn(int chapterId, int characterId) const {
    int gained = 0;
    // The chapter must be in the save, or at() throws std::out_of_range.
    for (const Step& step : save.chapters.at(chapterId).line) gained += At(step.favor, characterId);
    return gained;
}

int Player::Level(int characterId) const {
    // A negative favor is looked up as 0. The level is 0 when no row fits.
    const DRFavorability* level = FindFavorLevel(content.levels, std::max(Favor(characterId), 0));
    return level ? level->Id : 0;
}

int Player::BestLevel(int characterId) const {
    return At(save.bestLevels, characterId);
}

Chats Player::ChatHistory() const {
    Chats history;
    // Messages are ordered by chapter id and then by place on the line, which need not be the
    // order in which they were played.
    for (const auto& [chapterId, chapter] : save.chapters) {
        for (const Step& step : chapter.line) {
            for (const auto& [team, ids] : step.chats)
                history[team].insert(history[team].end(), ids.begin(), ids.end());
        }
    }
    return history;
}

bool Player::IsOptionOpen(const DRDrama& drama, int option) const {
    const std::optional<OptionLock> lock = OptionLock::Of(drama, option);
    if (!lock) return true;
    // This is the present level, not the best one, so an option can close again when favor falls.
    if (lock->characterId > 0) return Level(lock->characterId) >= lock->level;
    return save.achievements.contains(lock->achievementId);
}

void Player::TakeStock() {
    // Levels come before achievements, because a "favor" target reads the best levels that this
    // loop stores.
    for (const DRCharacter& character : content.characters.GetAllDataRows()) {
        save.bestLevels[character.Id] = std::max(BestLevel(character.Id), Level(character.Id));
    }
    for (const DRAchievement& achievement : content.achievements.GetAllDataRows()) {
        // An achievement that is already recorded keeps its first reach time and its flags.
        if (IsMet(achievement.target))
            save.achievements.try_emplace(achievement.Id, AchievementRecord{.reachTime = now});
    }
}

// The kinds are described in docs/content.md. Any other text is never met.
bool Player::IsMet(std::string_view target) const {
    const size_t colon = target.find(':');
    if (colon == target.npos) return false;
    const std::string_view kind = target.substr(0, colon);
    // The same text is split in two ways, and the kind decides which is used: "pass:3,5" needs the
    // ids 3 and 5, and "chapter:2:50" the numbers 2 and 50.
    const std::vector<int> ids = SplitNumbers(target.substr(colon + 1), ',');
    const std::vector<int> numbers = SplitNumbers(target.substr(colon + 1), ':');

    if (kind == "pass") return std::ranges::all_of(ids, [&](int id) { return At(save.stories, id).everPassed; });
    if (kind == "fail") return std::ranges::all_of(ids, [&](int id) { return At(save.stories, id).everFailed; });
    // A threshold of 0 would be met by every save, so such a target counts as never met.
    if (std::ranges::min(numbers) <= 0) return false;
    if (kind == "chapter" && numbers.size() == 2) return CompletedRate(numbers[0]) >= numbers[1];
    if (kind == "favor" && numbers.size() == 2) return BestLevel(numbers[0]) >= numbers[1];
    if (kind == "titbits") return std::ssize(save.boughtTitbits) >= numbers[0];
    if (kind == "moments") return std::ssize(save.watchedMoments) >= numbers[0];
    return false;
}

}  // namespace reelpath
