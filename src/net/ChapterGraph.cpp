/*
 * Builds the graph of a chapter by looking up, for each of its stories, the drama that ends it and
 * turning that drama's exits into edges. BuildChapterGraph picks the method of StoryEdges by the
 * story's kind of combination, and ExitsOf tells from the drama's task which of its next ids
 * count. Edges run between story ids, so each target drama is replaced by the story that it
 * belongs to.
 */
#include "net/ChapterGraph.h"

#include <unordered_map>

#include "core/DataTableExtension.h"

namespace reelpath {
namespace {

constexpr int kOptionsOfMixedStory = 4;
// Stands for the last drama of a mixed combination that names none.
constexpr int kDefaultLastDrama = 1;

// An id of 0 or less means that nothing follows, so it is not looked up.
const DRDrama* FindTarget(int dramaId) {
    return dramaId > 0 ? FindRow<DRDrama>(dramaId) : nullptr;
}

// False as well when either story has no row.
bool AreInOneChapter(const DRDrama& a, const DRDrama& b) {
    const DRStory* storyA = FindRow<DRStory>(a.storyId);
    const DRStory* storyB = FindRow<DRStory>(b.storyId);
    return storyA && storyB && storyA->chapter == storyB->chapter;
}

// Which ids lead on from a drama: those of its options, both the pass and the fail id, or the pass
// id alone.
enum class Exits { None, Options, Outcomes, One };

Exits ExitsOf(TaskEnum task) {
    switch (task) {
        case TaskEnum::DirectOpt:
        case TaskEnum::EmptySceneOpt: return Exits::Options;
        case TaskEnum::QTE: return Exits::Outcomes;
        case TaskEnum::PurePlayback:
        case TaskEnum::CollectClues:
        case TaskEnum::SingleChat:
        case TaskEnum::MultiChat:
        case TaskEnum::SpecialChat: return Exits::One;
    }
    // Reached by every task that the switch does not name.
    return Exits::None;
}

// Adds the edges that leave one story.
class StoryEdges {
public:
    StoryEdges(Graph& graph, const DRStory& story) : graph_(graph), story_(story) {}

    void AddPlain() {
        const DRDrama* drama = FindRow<DRDrama>(story_.relativeId);
        if (!drama) return;
        switch (ExitsOf(drama->task)) {
            case Exits::Options:
                for (const int next : drama->next.values) {
                    const DRDrama* target = FindTarget(next);
                    // Options into another chapter are dropped here. The other exits, and the
                    // options of a mixed story, are not held to this.
                    if (target && AreInOneChapter(*drama, *target)) graph_.AddEdge(story_.Id, target->storyId);
                }
                break;
            case Exits::Outcomes: AddOutcomes(*drama); break;
            case Exits::One: AddOnlyExit(*drama); break;
            case Exits::None: break;
        }
    }

    // The story ends with its last drama, so that one's outcomes are the story's exits.
    void AddCombination() {
        if (const auto* combination = FindRow<DRCombination>(story_.relativeId)) AddLastOutcomes(combination->dramaId);
    }

    void AddMixed(const DRDrama& firstDrama) {
        const auto* mixed = FindRow<DRMixedCombination>(story_.relativeId);
        if (!mixed) return;
        // For a dramaId list of 10 and 12, a first drama of 12 is itself the last one, and its
        // outcomes leave the story. Any other first drama is judged by its own task below. A
        // shorter list is compared with the default, and a match then adds no edge, since
        // AddLastOutcomes needs two entries.
        if (firstDrama.Id == (mixed->dramaId.size() >= 2 ? mixed->dramaId[1] : kDefaultLastDrama)) {
            AddLastOutcomes(mixed->dramaId);
            return;
        }
        switch (ExitsOf(firstDrama.task)) {
            case Exits::Options:
                // The options are counted from 1.
                for (int option = 1; option <= kOptionsOfMixedStory; ++option) AddTarget(firstDrama.next[option]);
                break;
            case Exits::Outcomes:
                // In an Origin story both outcomes lead on, in a CS story just the passed one.
                if (mixed->Type == MixComType::Origin) AddOutcomes(firstDrama);
                if (mixed->Type == MixComType::CS) AddTarget(firstDrama.passNextId);
                break;
            case Exits::One: AddOnlyExit(firstDrama); break;
            case Exits::None: break;
        }
    }

private:
    void AddTarget(int dramaId) {
        if (const DRDrama* target = FindTarget(dramaId)) graph_.AddEdge(story_.Id, target->storyId);
    }

    void AddOutcomes(const DRDrama& drama) {
        AddTarget(drama.passNextId);
        AddTarget(drama.failNextId);
    }

    void AddLastOutcomes(const std::vector<int>& firstAndLastDrama) {
        // The last drama is the second entry, so a shorter list names none.
        if (firstAndLastDrama.size() < 2) return;
        if (const DRDrama* last = FindRow<DRDrama>(firstAndLastDrama[1])) AddOutcomes(*last);
    }

    void AddOnlyExit(const DRDrama& drama) {
        if (drama.passNextId > 0) {
            AddTarget(drama.passNextId);
        } else {
            // Without a next drama the story gets an edge to itself, so anyone walking the graph
            // must expect cycles. A positive id whose row is missing gives no edge at all.
            graph_.AddEdge(story_.Id, story_.Id);
        }
    }

    Graph& graph_;
    const DRStory& story_;
};

std::unordered_map<int, const DRDrama*> FirstDramasByStory() {
    std::unordered_map<int, const DRDrama*> firstDramas;
    // try_emplace keeps the entry that is already there, so the first row in table order wins for
    // each story.
    for (const DRDrama& drama : Table<DRDrama>().GetAllDataRows()) firstDramas.try_emplace(drama.storyId, &drama);
    return firstDramas;
}

}  // namespace

Graph BuildChapterGraph(int chapterId) {
    Graph graph;
    const auto firstDramas = FirstDramasByStory();
    for (const DRStory& story : Table<DRStory>().GetAllDataRows()) {
        if (story.chapter != chapterId) continue;
        StoryEdges edges(graph, story);
        switch (story.combination) {
            case CombinationEnum::NonCombination: edges.AddPlain(); break;
            case CombinationEnum::Combination: edges.AddCombination(); break;
            case CombinationEnum::MixCombination:
                // A mixed story to which no drama belongs gets no edges.
                if (const auto first = firstDramas.find(story.Id); first != firstDramas.end()) {
                    edges.AddMixed(*first->second);
                }
                break;
        }
    }
    return graph;
}

}  // namespace reelpath
