/*
 * Works out the outcome of a story from reported drama records: rewards, kept chats, counter
 * progress and the next drama, or a Refusal when a record does not fit the content. Play handles
 * one record at a time and adds to a shared Verdict, so rewards, chats and hits add up while a
 * later record overwrites the failed flag and the next drama. Where a story keeps a counter,
 * Evaluate has to run after Play, since it adds this story's gain to that of the chapter's earlier
 * steps and, at the counter's end, replaces what Play decided.
 */
#include "rules/Verdict.h"

#include <algorithm>

namespace reelpath {
namespace {

// What the two kinds of combination have in common.
struct Counter {
    int initialValue = 0;
    int targetValue = 0;
    int firstDramaId = 0;
    int lastDramaId = 0;
    // True lets QTE hits feed the counter, false lets drama rewards do so.
    bool countsHits = false;
};

template <class Row>
Counter CounterOfRow(const Row& row, bool countsHits) {
    std::vector<int> ends = row.dramaId;
    // Pads a short list with zeros, so that {41} gives first 41 and last 0 instead of a read past
    // its end.
    ends.resize(2);
    return {row.initialValue, row.targetValue, ends[0], ends[1], countsHits};
}

// Both kinds look up relativeId, but in different tables, so one id can stand for two unrelated
// counters.
std::optional<Counter> FindCounter(const Content& content, const DRStory& story) {
    if (story.combination == CombinationEnum::Combination) {
        return CounterOfRow(Require(content.combinations, story.relativeId, v1::COMBINATION_NOT_FOUND), false);
    }
    if (story.combination == CombinationEnum::MixCombination) {
        const auto& row = Require(content.mixedCombinations, story.relativeId, v1::MIX_COMBINATION_NOT_FOUND);
        return CounterOfRow(row, row.Type == MixComType::CS);
    }
    return std::nullopt;
}

// Relies on the order of TaskEnum: a value inserted between these two would count as a chat.
bool IsChat(const DRDrama& drama) {
    return drama.task >= TaskEnum::SingleChat && drama.task <= TaskEnum::SpecialChat;
}

// The number of different prompts or clues.
int CountOwn(const DRDrama& drama, const google::protobuf::RepeatedField<int>& ids, int codeForStranger) {
    for (const int id : ids) {
        if (std::ranges::count(drama.SpecialId, id) == 0) {
            throw Refusal(codeForStranger, fmt::format("{} does not belong to the drama {}", id, drama.Id));
        }
    }
    // The set drops repeats: ids 5, 5, 7 count as 2, and an empty report counts as 0.
    return static_cast<int>(std::set(ids.begin(), ids.end()).size());
}

// Gathers state in played_ and verdict_, so one object serves one judgement. When a step throws,
// the half-filled verdict is lost with it.
class Judge {
public:
    Judge(const Player& player, const DRStory& story)
        : player_(player), story_(story), counter_(FindCounter(player.content, story)), verdict_{{story.Id}} {}

    Verdict OfStory(const DramaRecords& records) {
        if (records.empty()) throw Refusal(v1::DRAMA_RECORD_NOT_FOUND, "no drama is reported");
        const DRDrama& last = DramaOf(*records.rbegin());
        // Only the last record can close the counter. A Combination story then reports its whole
        // run; in every other case exactly one record is accepted.
        const bool isCountersEnd = counter_ && last.Id == counter_->lastDramaId;

        if (story_.combination == CombinationEnum::Combination && isCountersEnd) {
            PlayCombination(records);
        } else if (records.size() == 1 && IsReportedAlone(last)) {
            Play(records[0], isCountersEnd);
        } else {
            throw Refusal(v1::DRAMA_RECORD_NOT_FOUND, "the reported dramas do not make up the story");
        }
        if (counter_) Evaluate(isCountersEnd ? &last : nullptr);
        return verdict_;
    }

    Verdict OfChapterEnd(const v1::PassDrama& record) {
        // Clues are not checked here, whereas an option still has to exist and be open. No
        // evaluation follows, so combine stays empty even for a story with a counter.
        Play(record, DramaOf(record).task == TaskEnum::CollectClues);
        return verdict_;
    }

private:
    const DRDrama& DramaOf(const v1::PassDrama& record) const {
        const DRDrama& drama = Require(player_.content.dramas, record.drama_id(), v1::DRAMA_NOT_FOUND);
        if (drama.storyId != story_.Id) throw Refusal(v1::DRAMA_NOT_FOUND, "the drama belongs to another story");
        return drama;
    }

    // Inside a combination, only a chat or an ending is.
    bool IsReportedAlone(const DRDrama& drama) const {
        return story_.combination != CombinationEnum::Combination || IsChat(drama) ||
               (story_.endingID > 0 && drama.passNextId <= 0);
    }

    // The game leaves out a record that equals an earlier one, so the records need not form an unbroken chain.
    void PlayCombination(const DramaRecords& records) {
        // Every drama that a record led to, repeats included. Nothing is taken out, so a record
        // may follow from a much earlier one.
        std::multiset<int> ledTo{counter_->firstDramaId};
        for (const v1::PassDrama& record : records) {
            // A repeat needs two arrivals. With first drama 10, the records 10 to 11, 11 to 10 and
            // 10 again pass, as 10 is then held twice; a second 10 right after 10 to 11 is
            // refused. This has to be read before Play, which marks the drama as played.
            const size_t needed = played_.contains(record.drama_id()) ? 2 : 1;
            if (ledTo.count(record.drama_id()) < needed) {
                throw Refusal(v1::DRAMA_RECORD_NOT_FOUND,
                              fmt::format("nothing led to the drama {}", record.drama_id()));
            }
            Play(record, record.drama_id() == counter_->lastDramaId);
            ledTo.insert(verdict_.nextDramaId);
        }
    }

    // With `endsWithClip` the game reports as soon as the clip is over, before any option or clue could be had.
    void Play(const v1::PassDrama& record, bool endsWithClip) {
        const DRDrama& drama = DramaOf(record);
        const bool isFirstTime = played_.insert(drama.Id).second;
        // A drama replayed within a run gives its reward once, but its hits count each time.
        if (isFirstTime) TakeReward(drama);
        verdict_.failed = false;
        // The default way on, which TakeOption and TakeHits may replace.
        verdict_.nextDramaId = drama.passNextId;

        switch (drama.task) {
            case TaskEnum::PurePlayback:
            case TaskEnum::SpecialChat: return;
            case TaskEnum::DirectOpt:
            case TaskEnum::EmptySceneOpt:
                if (!endsWithClip) TakeOption(drama, record.opt_id());
                return;
            case TaskEnum::CollectClues:
                if (!endsWithClip) CheckClues(drama, record.clue());
                return;
            case TaskEnum::QTE: return TakeHits(drama, record.qte());
            case TaskEnum::SingleChat:
            case TaskEnum::MultiChat: return TakeChats(record.app_messages());
        }
        throw Refusal(v1::DRAMA_TASK_ILLEGAL, "the drama's task is unknown");
    }

    void TakeReward(const DRDrama& drama) {
        const std::optional<DramaReward> reward = DramaReward::Of(drama);
        if (!reward) return;
        if (reward->kind == DramaReward::Kind::Favor) {
            // Favor for a character that the content lacks is dropped without refusing the report.
            if (player_.content.characters.GetDataRow(reward->target))
                verdict_.step.favor[reward->target] += reward->change;
        } else if (counter_ && !counter_->countsHits) {
            verdict_.step.counter += reward->change;
        }
    }

    void TakeOption(const DRDrama& drama, int option) {
        if (drama.option[option] <= 0) throw Refusal(v1::DRAMA_OPTION_ILLEGAL, "the drama has no such option");
        if (!player_.IsOptionOpen(drama, option))
            throw Refusal(v1::DRAMA_OPTION_UNLOCK_NOT_REACH, "the option is locked");
        verdict_.nextDramaId = drama.next[option];
    }

    static void CheckClues(const DRDrama& drama, const v1::ClueComplete& clues) {
        const int found = CountOwn(drama, clues.clue_ids(), v1::DRAMA_CLUE_NOT_FOUND);
        // With a target of 3, an empty report and one with 2 clues are both refused, under
        // different codes.
        if (found >= ReachTarget(drama)) return;
        throw Refusal(found == 0 ? v1::DRAMA_CLUE_ID_EMPTY : v1::DRAMA_CLUE_NOT_REACH, "too few clues were found");
    }

    // A run that counts hits goes on whatever was missed.
    void TakeHits(const DRDrama& drama, const v1::Qte& prompts) {
        const int hits = CountOwn(drama, prompts.qte_ids(), v1::DRAMA_QTE_NOT_FOUND);
        // With a target of 3, ids 4, 4, 9 make 2 hits and a failure. A run that counts hits then
        // gains 2 and keeps passNextId.
        verdict_.failed = hits < ReachTarget(drama);
        if (counter_ && counter_->countsHits) {
            verdict_.step.counter += hits;
        } else if (verdict_.failed) {
            verdict_.nextDramaId = drama.failNextId;
        }
    }

    void TakeChats(const v1::TeamMessage& chats) {
        for (const auto& [team, shown] : chats.list()) {
            // Refers into the step, so the messages of several records gather in one list per
            // team, in the order first shown.
            std::vector<int>& kept = verdict_.step.chats[team];
            for (const int id : shown.message_id()) {
                if (Require(player_.content.messages, id, v1::DRAMA_MESSAGE_TEAMID_ILLEGAL).teamId != team) {
                    throw Refusal(v1::DRAMA_MESSAGE_TEAMID_ILLEGAL, "the message belongs to another conversation");
                }
                if (std::ranges::count(kept, id) == 0) kept.push_back(id);
            }
        }
    }

    void Evaluate(const DRDrama* lastDrama) {
        // CounterOf covers the steps already in the line, and this story's is not among them yet.
        // Initial 5, earlier steps 3 and a gain of 4 make 12, which reaches a target of 12.
        const int value = CounterOf(player_, story_) + verdict_.step.counter;
        const bool reached = value >= counter_->targetValue;
        v1::CombineReward& combine = verdict_.combine.emplace();
        combine.set_value(value);
        combine.set_evaluate(reached ? v1::REACHED : v1::TOO_LOWER);
        combine.set_is_end(lastDrama != nullptr);
        // Midway only the progress is reported, and the flag and next drama from Play stand.
        if (!lastDrama) return;
        verdict_.failed = !reached;
        verdict_.nextDramaId = reached ? lastDrama->passNextId : lastDrama->failNextId;
    }

    const Player& player_;
    const DRStory& story_;
    const std::optional<Counter> counter_;
    std::set<int> played_;
    Verdict verdict_;
};

}  // namespace

Verdict JudgeStory(const Player& player, const DRStory& story, const DramaRecords& records) {
    return Judge(player, story).OfStory(records);
}

Verdict JudgeChapterEnd(const Player& player, const DRStory& story, const v1::PassDrama& record) {
    return Judge(player, story).OfChapterEnd(record);
}

int CounterOf(const Player& player, const DRStory& story) {
    const std::optional<Counter> counter = FindCounter(player.content, story);
    // Returns before the save is touched, so a story without a counter needs no chapter there.
    if (!counter) return 0;
    int value = counter->initialValue;
    for (const Step& step : player.save.chapters.at(story.chapter).line) {
        const DRStory* other = player.content.stories.GetDataRow(step.storyId);
        // The kind has to match too, since relativeId alone may name a row in either table. A step
        // whose story is not in the content adds nothing.
        if (other && other->combination == story.combination && other->relativeId == story.relativeId) {
            value += step.counter;
        }
    }
    return value;
}

}  // namespace reelpath
