/*
 * Draws a chapter's stories and their lines from the player's model. SetNodeAndLineParent comes
 * first, since it finds the layers and hides their children; SetAllNodesInfo then builds the graph
 * if there is none, gives it to the model and draws the nodes it finds, while RefreshNodes only
 * repeats the drawing. For each node the model's answers become flags, the rules turn these into a
 * look, and the look is put on the part for the story's kind. The lines to its children and from
 * its parents follow. A click stores the selection and opens the story if it is passed or
 * unlocked.
 */
#include "story/StorylineNodes.h"

#include <fmt/format.h>

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/effects/GrayComponent.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/ButtonHover.h"
#include "engine/system/Parse.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/ChapterGraph.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

// Seconds of one way of the in-progress pulse, and its faintest alpha.
constexpr float kPulseTime = 1.5f;
constexpr float kPulseLow = 0.5f;

void SetShown(SceneObject& parent, std::string_view path, bool shown) {
    if (SceneObject* child = parent.TryFind(path)) child->SetActive(shown);
}

// An empty name or a sprite that is not found leaves the image as it was. The native size is taken
// only after the new sprite is in place, because it depends on that sprite.
void SetSprite(Image& image, std::string_view name, bool nativeSize = false) {
    if (name.empty()) return;
    if (SpritePtr sprite = AtlasTools::Instance().GetSprite(name)) {
        image.SetSprite(std::move(sprite));
        if (nativeSize) image.SetNativeSize();
    }
}

// Reads a line's two stories from its object name: "12_34" gives {12, 34}. A name without an
// underscore, or with a side that does not parse, gives nothing, so the line is not entered in
// lines_ and stays hidden.
std::optional<std::pair<int, int>> LineEnds(std::string_view name) {
    const size_t split = name.find('_');
    if (split == name.npos) return std::nullopt;
    const std::optional<int> a = ParseNumber<int>(name.substr(0, split));
    const std::optional<int> b = ParseNumber<int>(name.substr(split + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

}  // namespace

// The same id keeps the graph. Another id only drops it; the parents and the node maps still
// describe the former chapter until SetAllNodesInfo runs.
void StorylineNodes::SetChapter(int id) {
    if (id == chapterId) return;
    chapterId = id;
    graph.reset();
}

void StorylineNodes::SetNodeAndLineParent(SceneObject& layout) {
    const Ref<SceneObject> nodes = layout.TryFind("Node");
    // The pulses of a layout that is shown again are still its own; those of another died with it.
    if (!(nodes == nodeParent)) pulses_.clear();
    nodeParent = nodes;
    lineParent = layout.TryFind("Line");
    lines_.clear();
    if (lineParent) {
        for (SceneObject* line : lineParent->Children()) {
            // Of two lines with the same pair the first is kept, since emplace does not overwrite;
            // the second stays hidden.
            if (const auto ends = LineEnds(line->Name())) lines_.emplace(*ends, *line);
        }
    }
    // Everything starts hidden, so a node or line that the graph does not reach is not left
    // showing. SetNodeInfo and ApplyLine turn on what belongs.
    HideAll();
}

void StorylineNodes::HideAll() {
    if (!nodeParent && !lineParent) return;
    for (const Ref<SceneObject>& layer : {lineParent, nodeParent}) {
        if (!layer) continue;
        for (SceneObject* child : layer->Children()) child->Hide();
    }
}

// Builds anew on each call; the test for an existing graph and the handing over to the model are
// in SetAllNodesInfo.
void StorylineNodes::InitGraph() {
    graph = BuildChapterGraph(chapterId);
    parents_.clear();
    for (const auto& [source, destinations] : graph->GetAdjacencyList()) {
        for (const int destination : destinations) {
            std::vector<int>& parents = parents_[destination];
            // All destinations of one source are handled together, so a repeated edge can only
            // meet its own source at the back. With 5 leading to 8 twice, the parents of 8 hold 5
            // once.
            if (parents.empty() || parents.back() != source) parents.push_back(source);
        }
    }
}

void StorylineNodes::SetAllNodesInfo() {
    // Both maps are emptied before drawing because SetNodeInfo adds to the shown ones with
    // emplace, which would keep an object of the former layout.
    dicNodeTrans.clear();
    dicNodeShowTrans.clear();
    PlayerDataModel& model = PlayerDataModel::Instance();
    if (!graph) {
        InitGraph();
        // The model needs this graph before the first FlagsOf below, whose answers depend on the
        // chapter's paths.
        model.graph = *graph;
    }
    allNodes = graph->FindAllNodesWithBranch(PlayerDataModel::GetChapterStartStoryId(chapterId));
    // Without a node layer the graph and the list of stories are still brought up to date; only
    // the drawing is left out.
    if (!nodeParent) return;
    for (const int id : allNodes) {
        if (dicNodeTrans.contains(id)) continue;
        SceneObject* node = nodeParent->TryFind(fmt::to_string(id));
        if (!node) continue;
        SetNodeInfo(id, *node);
        // A line between two drawn nodes is set twice, once from each end. Both passes ask the
        // same questions about the same ordered pair, so the result does not depend on which node
        // comes first.
        SetNodeLineState(id);
        dicNodeTrans.emplace(id, *node);
    }
}

void StorylineNodes::RefreshNodes() {
    for (const int id : allNodes) {
        const auto found = dicNodeTrans.find(id);
        // A story that the layout lacks has no entry, and a node whose object is gone has an empty
        // reference; both are passed over.
        if (found == dicNodeTrans.end() || !found->second) continue;
        SetNodeInfo(id, *found->second);
        SetNodeLineState(id);
    }
}

NodeFlags StorylineNodes::FlagsOf(int storyId) const {
    PlayerDataModel& model = PlayerDataModel::Instance();
    return {
        .passed = model.IsStoryPassed(storyId),
        .unlocked = model.IsStoryUnlock(storyId),
        .inProgress = model.IsStoryInProgress(storyId),
        .onLine = model.IsNodeInCurLine(chapterId, storyId),
        .revealed = model.IsSameParentPassedOrUnlock(storyId),
    };
}

void StorylineNodes::SetNodeInfo(int nodeId, SceneObject& node) {
    const NodeFlags flags = FlagsOf(nodeId);
    // Visibility is settled before the table row is looked up, so a story without a row still
    // appears or hides by its progress, with its parts as the layout has them.
    node.SetActive(flags.Shown());
    if (flags.Shown()) dicNodeShowTrans.emplace(nodeId, node);

    const DRStory* story = FindRow<DRStory>(nodeId);
    if (!story) return;
    // A kind without a part of its own leaves the node as the layout has it.
    const std::string_view part = NodePartOf(story->type);
    if (part.empty()) return;
    for (const std::string_view kind : kNodeParts) SetShown(node, kind, kind == part);
    SceneObject* shown = node.TryFind(part);
    if (!shown) return;
    // Each redraw turns the part's favor mark off again, so marks have to be put on after the
    // nodes are drawn.
    SetShown(*shown, "Favorability", false);
    switch (story->type) {
        case NodeType::Big: return SetBigNode(nodeId, *shown, flags);
        case NodeType::Small: return SetSmallNode(nodeId, *shown, flags);
        case NodeType::Ending: return SetEndingNode(nodeId, *shown, flags, story->endingID);
        case NodeType::Achievement: return SetAchievementNode(nodeId, *shown, flags);
        case NodeType::End: return SetEndNode(nodeId, *shown, flags);
    }
}

void StorylineNodes::SetBigNode(int nodeId, SceneObject& big, const NodeFlags& flags) {
    // The row is dereferenced unchecked: SetNodeInfo has already found it for this id.
    const DRStory& story = *FindRow<DRStory>(nodeId);
    const BigNodeLook look = BigNodeLookOf(flags, selectId == nodeId);
    Label& name = big.Find<Label>("Name");
    // The name column holds a word id as text; one that does not parse becomes word 0.
    const int word = ParseNumber<int>(story.name).value_or(0);
    name.Object().GetOrAdd<LocalizationId>().SetLocalizationId(word);
    name.SetText(LocalizationExtension::LoadLanguage(word));
    // Without a colour in the look, the label keeps the one it has.
    if (look.nameColor) name.SetColor(*look.nameColor);

    SceneObject& pic = big.Find("Pic");
    if (!story.icon.empty()) {
        Image& image = pic.Require<Image>();
        SetSprite(image, story.icon);
        image.SetMaterial(nullptr);
    }
    SetShown(big, "Mask", look.mask);
    SetShown(big, "Lock", look.lock);
    SetShown(big, "CurNode", look.current);
    SetShown(big, "InProgress", look.current);
    // The tag is laid out again only while it is shown, after the line above has turned it on.
    if (look.current) {
        if (SceneObject* tag = big.TryFind("InProgress/Bg")) AutoLayout::Rebuild(*tag);
    }
    SetShown(big, "Select", look.select);
    if (SceneObject* normal = big.TryFind("Normal")) {
        SetSprite(normal->Require<Image>(), look.lockedCard ? "Storyline/big_node_bg" : "Storyline/big_node_bg_lock");
    }

    BindClick(pic, nodeId);
    auto& relay = pic.Require<ButtonHover>();
    relay.OnPointEnterEvt.Set(&StorylineNodes::OnBigNormalEnterEvt);
    relay.OnPointExitEvt.Set(&StorylineNodes::OnBigNormalExitEvt);
}

void StorylineNodes::SetSmallNode(int nodeId, SceneObject& small, const NodeFlags& flags) {
    const SmallNodeLook look = SmallNodeLookOf(flags);
    SceneObject& finished = small.Find("Finished");
    SceneObject& inProgress = small.Find("InProgress");
    // Highlights are cleared on every redraw and come back with the next pointer enter.
    SetShown(finished, "Highlight", false);
    SetShown(inProgress, "Highlight", false);

    SetShown(small, "UnFinished", look.unfinished);
    // Finished follows the current line and InProgress the story's state, so both can be active at
    // once. Only a passed story makes the finished part clickable.
    finished.SetActive(look.finished);
    finished.Require<Button>().SetInteractable(look.finishedClickable);
    inProgress.SetActive(look.inProgress);
    inProgress.Require<Button>().SetInteractable(look.inProgress);
    SetShown(small, "Lock", look.lock);
    look.inProgress ? StartPulse(nodeId, inProgress) : StopPulse(nodeId, &inProgress);

    auto& finishedRelay = finished.Require<ButtonHover>();
    finishedRelay.OnPointEnterEvt.Set(&StorylineNodes::OnSmallFinishedEnter);
    finishedRelay.OnPointExitEvt.Set(&StorylineNodes::OnSmallFinishedExit);
    auto& progressRelay = inProgress.Require<ButtonHover>();
    progressRelay.OnPointEnterEvt.Set(&StorylineNodes::OnHighlightEnter);
    progressRelay.OnPointExitEvt.Set(&StorylineNodes::OnHighlightExit);
    // The unfinished part may be missing or have no button; the other two parts must have one.
    if (SceneObject* unfinished = small.TryFind("UnFinished"); unfinished && unfinished->Get<Button>()) {
        BindClick(*unfinished, nodeId);
    }
    BindClick(finished, nodeId);
    BindClick(inProgress, nodeId);
}

void StorylineNodes::SetEndingNode(int nodeId, SceneObject& end, const NodeFlags& flags, int endingId) {
    const EndNodeLook look = EndingNodeLookOf(flags);
    SceneObject& icon = end.Find("Icon");
    icon.Require<Button>().SetInteractable(look.clickable);
    Image& image = icon.Require<Image>();
    if (look.icon == EndIcon::Done) SetSprite(image, "Storyline/end_node_done", true);
    if (look.icon == EndIcon::Undone) SetSprite(image, "Storyline/end_node_undo", true);
    // An ending without a row, or with a type that has no icon, keeps the sprite it has.
    if (look.icon == EndIcon::Ending) {
        const DREnding* ending = FindRow<DREnding>(endingId);
        if (ending) SetSprite(image, EndingIconSprite(static_cast<int>(ending->type)), true);
    }
    // Grey and lock are optional in this look: when the rule sets neither, the node keeps its
    // present state instead of being reset.
    if (look.gray) icon.Require<GrayComponent>().SetGray(*look.gray);
    if (look.lock) SetShown(end, "Lock", *look.lock);
    BindClick(icon, nodeId);
}

void StorylineNodes::SetAchievementNode(int nodeId, SceneObject& achievement, const NodeFlags& flags) {
    SceneObject& icon = achievement.Find("Icon_Achieve");
    SetSprite(icon.Require<Image>(),
              AchievementLit(flags) ? "Storyline/icon_achievement" : "Storyline/icon_achievement_gray");
    BindClick(icon, nodeId);
}

void StorylineNodes::SetEndNode(int nodeId, SceneObject& end, const NodeFlags& flags) {
    const EndNodeLook look = EndNodeLookOf(flags);
    SceneObject& icon = end.Find("Icon");
    icon.Require<Button>().SetInteractable(look.clickable);
    Image& image = icon.Require<Image>();
    SetSprite(image, look.icon == EndIcon::Done ? "Storyline/end_node_done" : "Storyline/end_node_undo", true);
    // The end look carries no grey, so it is switched off here; the component is optional on this
    // kind.
    if (auto* gray = icon.Get<GrayComponent>()) gray->SetGray(false);
    SetShown(end, "Lock", look.lock.value_or(false));
    BindClick(icon, nodeId);
}

// The click keeps this object's address, so the object must outlive the buttons it binds. Setting
// the handler again on each redraw leaves one click per button.
void StorylineNodes::BindClick(SceneObject& target, int nodeId) {
    target.Require<Button>().onClick.Set([this, nodeId] { OnClickNode(nodeId); });
}

void StorylineNodes::OnClickNode(int nodeId) {
    form_.PlayUISound(UISound::Click);
    // The selection changes even when the story cannot be entered. It is not drawn here;
    // SetBigNode reads it at the next redraw.
    selectId = nodeId;
    const PlayerDataModel& model = PlayerDataModel::Instance();
    if (model.IsStoryPassed(nodeId) || model.IsStoryUnlock(nodeId)) EnterNode(nodeId);
}

void StorylineNodes::EnterNode(int storyId) const {
    UIExtension::OpenUIForm(UIFormId::PlayForm, storyId);
}

void StorylineNodes::StartPulse(int nodeId, SceneObject& inProgress) {
    // A running pulse is left alone, so a refresh does not make it jump back to its start. One
    // that has ended is replaced below.
    if (const auto running = pulses_.find(nodeId); running != pulses_.end() && running->second.IsActive()) return;
    Image& image = inProgress.Require<Image>();
    image.SetColor(Color::White().WithAlpha(kPulseLow));
    // The tween runs from half alpha to full white in 1.5 seconds and back in another 1.5, so a
    // full cycle takes 3 seconds.
    pulses_[nodeId] = TweenColor(image, Color::White(), kPulseTime).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void StorylineNodes::StopPulse(int nodeId, SceneObject* inProgress) {
    const auto running = pulses_.find(nodeId);
    if (running == pulses_.end()) return;
    running->second.Kill();
    pulses_.erase(running);
    // A killed tween leaves the image at whatever alpha it had reached, so full white is restored.
    // A null object skips this, and a node without a pulse has returned before.
    if (inProgress) inProgress->Require<Image>().SetColor(Color::White());
}

// ---- Hover ----

void StorylineNodes::OnBigNormalEnterEvt(SceneObject& obj) {
    // The name is compared because the relay passes the object under the pointer. The frame is a
    // sibling of the picture, hence the step up in the path.
    if (obj.Name() == "Pic") SetShown(obj, "../Select", true);
}

void StorylineNodes::OnBigNormalExitEvt(SceneObject& obj) {
    if (obj.Name() == "Pic") SetShown(obj, "../Select", false);
}

void StorylineNodes::OnHighlightEnter(SceneObject& obj) {
    if (obj.Name() == "InProgress") SetShown(obj, "Highlight", true);
}

void StorylineNodes::OnHighlightExit(SceneObject& obj) {
    if (obj.Name() == "InProgress") SetShown(obj, "Highlight", false);
}

void StorylineNodes::OnSmallFinishedEnter(SceneObject& obj) {
    if (obj.Name() == "Finished") SetShown(obj, "Highlight", true);
}

void StorylineNodes::OnSmallFinishedExit(SceneObject& obj) {
    if (obj.Name() == "Finished") SetShown(obj, "Highlight", false);
}

// ---- Lines ----

SceneObject* StorylineNodes::FindLine(int a, int b) const {
    // The pair is ordered: a line named "3_5" is found for (3, 5) and not for (5, 3).
    const auto found = lines_.find({a, b});
    return found == lines_.end() ? nullptr : found->second.Get();
}

bool StorylineNodes::ApplyLine(int a, int b) {
    const PlayerDataModel& model = PlayerDataModel::Instance();
    const LineLook look = LineLookOf({
        .aPassed = model.IsStoryPassed(a),
        .aInProgress = model.IsStoryInProgress(a),
        .aOnLine = model.IsNodeInCurLine(chapterId, a),
        .aLast = model.IsNodeInCurNodeLineLast(chapterId, a),
        .bInProgress = model.IsStoryInProgress(b),
        .bOnLine = model.IsNodeInCurLine(chapterId, b),
        .adjacent = model.IsNodeAdjacentInCurLine(chapterId, a, b),
    });
    // The layout may lack the line. The answer is returned all the same, so the caller's choice of
    // route does not depend on what is drawn.
    if (SceneObject* line = FindLine(a, b)) {
        line->SetActive(look.shown);
        SetShown(*line, "LineDone", look.route);
        SetShown(*line, "Line", look.plain);
    }
    return look.route;
}

// Later siblings are drawn on top. With the line at index 2 and others at 5 and 3, it moves to 5.
// Null entries are skipped, and a line already above them all is not moved.
void StorylineNodes::RaiseOver(SceneObject* line, const std::vector<SceneObject*>& others) {
    if (!line) return;
    size_t highest = 0;
    bool any = false;
    for (const SceneObject* other : others) {
        if (!other) continue;
        highest = std::max(highest, other->SiblingIndex());
        any = true;
    }
    if (any && highest > line->SiblingIndex()) line->SetSiblingIndex(highest);
}

StorylineNodes::Routed StorylineNodes::ApplyLines(int n, std::span<const int> ends, bool outgoing) {
    Routed routed;
    const auto note = [&routed](int other) {
        if (std::ranges::find(routed.others, other) == routed.others.end()) routed.others.push_back(other);
    };
    for (const int end : ends) {
        // A story that leads to itself has no line to draw.
        if (end == n) continue;
        if (outgoing ? ApplyLine(n, end) : ApplyLine(end, n)) {
            // A later route pushes the earlier one among the others. For ends 4, 6, 9 with routes
            // to 4 and 9, the result is route 9 and others 4, 6.
            if (routed.route) note(*routed.route);
            routed.route = end;
        } else {
            note(end);
        }
    }
    return routed;
}

void StorylineNodes::SetNodeLineState(int n) {
    if (!graph) return;
    const auto children = graph->GetChildren(n);
    const Routed toChildren = ApplyLines(n, children, true);
    if (toChildren.route && children.size() >= 2) {
        std::vector<SceneObject*> others;
        for (const int c : toChildren.others) {
            // When an end is listed twice, the route itself can be among the others, so it is left
            // out here.
            if (c != *toChildren.route) others.push_back(FindLine(n, c));
        }
        RaiseOver(FindLine(n, *toChildren.route), others);
    }

    static const std::vector<int> kNone;
    const auto known = parents_.find(n);
    const std::vector<int>& parents = known == parents_.end() ? kNone : known->second;
    const Routed fromParents = ApplyLines(n, parents, false);
    if (fromParents.route && parents.size() >= 2) {
        std::vector<SceneObject*> others;
        for (const int p : fromParents.others) {
            if (p == *fromParents.route) continue;
            SceneObject* toN = FindLine(p, n);
            others.push_back(toN);
            if (!toN) continue;
            // The route into n must also lie over the lines from its other parents to their
            // further children, not just over those that end in n. Lines missing from the layout
            // go in as null, which RaiseOver ignores.
            for (const int c : graph->GetChildren(p)) {
                if (c != n) others.push_back(FindLine(p, c));
            }
        }
        RaiseOver(FindLine(*fromParents.route, n), others);
    }
}

}  // namespace reelpath
