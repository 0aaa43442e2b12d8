// The rows that describe the story. Names and texts are word ids, pictures are sprite names, and times are seconds
// from the start of the drama's clip. An id of 0 or less refers to nothing.
#pragma once

#include "core/content/DataRow.h"

namespace reelpath {

enum class TaskEnum {
    PurePlayback = 1,
    DirectOpt,
    EmptySceneOpt,
    CollectClues,
    QTE,
    SingleChat,
    MultiChat,
    SpecialChat,
};

enum class CombinationEnum { NonCombination, Combination, MixCombination };
enum class ChapterType { Normal = 1, Ending };
enum class NodeType { Big = 1, Small, Ending, Achievement, End };
enum class EndingEnum { FateEnding = 1, PerfectEnding, HiddenEnding };
enum class MixComType { Origin = 1, CS };
enum class SenderEnum { Other = 1, Self };
enum class ShowEnum { Text = 1, Picture, Video };

// A chapter.
struct DRChapter : DataRow<DRChapter> {
    static constexpr std::string_view kClassName = "DRChapter";

    int chaptername = 0;
    ChapterType type{};
    int falseName = 0;
    std::string normalIcon;
    std::string selectIcon;
    std::string falseIcon;
    int openId = 0;           // its first story; 0 is the one with the lowest id
    std::vector<int> endId;   // its end stories
    Numbered<int, 4> reward;  // roses at 25, 50, 75 and 100 per cent
    Numbered<int, 2> day;
    std::string progress_undone;
    std::string progress_done;
    std::string progress_reward;

    void Columns(auto&& column) {
        column("chaptername", chaptername);
        column("type", type);
        column("falseName", falseName);
        column("normalIcon", normalIcon);
        column("selectIcon", selectIcon);
        column("falseIcon", falseIcon);
        column("openId", openId);
        column("endId", endId);
        column("reward", reward);
        column("day", day);
        column("progress_undone", progress_undone);
        column("progress_done", progress_done);
        column("progress_reward", progress_reward);
    }
};

// A node of a chapter's story graph.
struct DRStory : DataRow<DRStory> {
    static constexpr std::string_view kClassName = "DRStory";

    int chapter = 0;
    CombinationEnum combination{};
    int relativeId = 0;  // by `combination`: its first drama, its combination or its mixed combination
    std::string name;    // a word id written as text; may be empty
    NodeType type{};
    std::string icon;
    int lovePoint = 0;
    int endingID = 0;

    void Columns(auto&& column) {
        column("chapter", chapter);
        column("combination", combination);
        column("relativeId", relativeId);
        column("name", name);
        column("type", type);
        column("icon", icon);
        column("lovePoint", lovePoint);
        column("endingID", endingID);
    }
};

// A clip of a story, with the task that follows or overlays it.
struct DRDrama : DataRow<DRDrama> {
    static constexpr std::string_view kClassName = "DRDrama";

    int storyId = 0;
    std::string videoId;
    int name = 0;
    TaskEnum task{};
    std::vector<int> SpecialId;  // its timed prompts, clues or chat partners
    int position = 0;            // of the chat panel
    int backgroundType = 0;      // 1: the chat pauses the clip; 2: it opens over `taskVideoId`
    int taskName = 0;
    int elementicon = 0;  // the second at which the task banner shows
    std::string reach;    // "1": one item is enough; "2": all are needed; "K:N": N are
    int triggerTime = 0;
    std::string taskVideoId;  // loops while the task waits for the player
    Numbered<int, 5> option;
    Numbered<std::string, 5> unlock;  // "1:achievement" or "2:character:level"; empty is always open
    Numbered<int, 5> next;
    int passNextId = 0;
    int failNextId = 0;
    int transition = 0;
    std::string reward;  // "kind:target:amount"; the kinds are favor up and down, counter up and down
    int rewardTime = 0;
    int csTipsId = 0;

    void Columns(auto&& column) {
        column("storyId", storyId);
        column("videoId", videoId);
        column("name", name);
        column("task", task);
        column("SpecialId", SpecialId);
        column("position", position);
        column("backgroundType", backgroundType);
        column("taskName", taskName);
        column("elementicon", elementicon);
        column("reach", reach);
        column("triggerTime", triggerTime);
        column("taskVideoId", taskVideoId);
        column("option", option);
        column("unlock", unlock);
        column("next", next);
        column("passNextId", passNextId);
        column("failNextId", failNextId);
        column("transition", transition);
        column("reward", reward);
        column("rewardTime", rewardTime);
        column("csTipsId", csTipsId);
    }
};

// A counter kept over the dramas of one story.
struct DRCombination : DataRow<DRCombination> {
    static constexpr std::string_view kClassName = "DRCombination";

    int name = 0;
    int initialValue = 0;
    int targetValue = 0;
    std::vector<int> dramaId;  // the first drama and the last

    void Columns(auto&& column) {
        column("name", name);
        column("initialValue", initialValue);
        column("targetValue", targetValue);
        column("dramaId", dramaId);
    }
};

// A counter kept over several stories.
struct DRMixedCombination : DataRow<DRMixedCombination> {
    static constexpr std::string_view kClassName = "DRMixedCombination";

    MixComType Type{};
    int name = 0;
    int initialValue = 0;
    int targetValue = 0;
    std::vector<int> dramaId;  // the first drama and the last
    bool showSuccess = false;

    void Columns(auto&& column) {
        column("Type", Type);
        column("name", name);
        column("initialValue", initialValue);
        column("targetValue", targetValue);
        column("dramaId", dramaId);
        column("showSuccess", showSuccess);
    }
};

// A timed prompt.
struct DRQte : DataRow<DRQte> {
    static constexpr std::string_view kClassName = "DRQte";

    int key = 0;
    double reaction = 0;  // seconds to react in
    double time = 0;
    std::vector<float> position;  // x and y

    void Columns(auto&& column) {
        column("key", key);
        column("reaction", reaction);
        column("time", time);
        column("position", position);
    }
};

// A clue to find.
struct DRClue : DataRow<DRClue> {
    static constexpr std::string_view kClassName = "DRClue";

    int name = 0;
    int type = 0;  // 1: an item; 2: a video
    std::string videoId;
    int loadingTime = 0;
    int loadingtext = 0;
    std::string icon;
    int text = 0;
    double x = 0;
    double y = 0;
    std::string elementIcon;

    void Columns(auto&& column) {
        column("name", name);
        column("type", type);
        column("videoId", videoId);
        column("loadingTime", loadingTime);
        column("loadingtext", loadingtext);
        column("icon", icon);
        column("text", text);
        column("x", x);
        column("y", y);
        column("elementIcon", elementIcon);
    }
};

// Loaded, and read by nothing.
struct DRElement : DataRow<DRElement> {
    static constexpr std::string_view kClassName = "DRElement";

    std::string name;
    std::string icon;

    void Columns(auto&& column) {
        column("name", name);
        column("icon", icon);
    }
};

// A tip over the clip of a CS story.
struct DRCSTips : DataRow<DRCSTips> {
    static constexpr std::string_view kClassName = "DRCSTips";

    int desc = 0;
    std::string bg;
    std::string bottomBg;
    double time = 0;
    double duration = 0;

    void Columns(auto&& column) {
        column("desc", desc);
        column("bg", bg);
        column("bottomBg", bottomBg);
        column("time", time);
        column("duration", duration);
    }
};

// An ending.
struct DREnding : DataRow<DREnding> {
    static constexpr std::string_view kClassName = "DREnding";

    EndingEnum type{};
    std::string video;
    int title = 0;
    int text = 0;
    int character = 0;

    void Columns(auto&& column) {
        column("type", type);
        column("video", video);
        column("title", title);
        column("text", text);
        column("character", character);
    }
};

// A character's portrait on the end-of-chapter screen, for one favor level.
struct DRChapterEnd : DataRow<DRChapterEnd> {
    static constexpr std::string_view kClassName = "DRChapterEnd";

    int CharacterId = 0;
    int Level = 0;
    std::string portraitW;  // the wide variant
    std::string portraitP;  // the upright one

    void Columns(auto&& column) {
        column("CharacterId", CharacterId);
        column("Level", Level);
        column("portraitW", portraitW);
        column("portraitP", portraitP);
    }
};

// A chat message.
struct DRMessage : DataRow<DRMessage> {
    static constexpr std::string_view kClassName = "DRMessage";

    int dramaId = 0;
    int teamId = 0;  // the conversation
    SenderEnum owner{};
    int senderType = 0;
    int name = 0;
    std::string icon;
    std::string avatar;
    ShowEnum contentType{};
    int txt = 0;
    std::string picture;
    std::string littlePic;
    std::string mov;
    int time = 0;  // seconds to wait before it shows
    Numbered<int, 2> option;
    Numbered<int, 2> next;  // the replies that the player is offered
    int passNextId = 0;     // the message that follows without a choice

    void Columns(auto&& column) {
        column("dramaId", dramaId);
        column("teamId", teamId);
        column("owner", owner);
        column("senderType", senderType);
        column("name", name);
        column("icon", icon);
        column("avatar", avatar);
        column("contentType", contentType);
        column("txt", txt);
        column("picture", picture);
        column("littlePic", littlePic);
        column("mov", mov);
        column("time", time);
        column("option", option);
        column("next", next);
        column("passNextId", passNextId);
    }
};

}  // namespace reelpath
