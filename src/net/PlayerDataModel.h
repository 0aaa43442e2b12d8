// The signed-in player's progress, as the server's replies gave it. The reply handlers write it and every screen reads
// it, on the main thread; nothing of it is stored on the device.
//
// Without the content row, the save data or the chapter list that it needs, a query answers false, 0 or null and an
// update does nothing. Pointers and references into the model are good until its next change.
#pragma once

#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "api/Messages.h"
#include "core/GameEvents.h"
#include "core/Singleton.h"
#include "net/Graph.h"
#include "net/PopupQueue.h"
#include "net/StoriesByChapter.h"

namespace reelpath {

struct DRFavorability;
struct DRMessage;
struct DRTitbits;

class PlayerDataModel : public Singleton<PlayerDataModel> {
public:
    template <class Record>
    using Records = google::protobuf::RepeatedPtrField<Record>;
    // Both by conversation.
    using MessageIds = ChatEventArgs::MessageIds;
    using ChatHistory = std::map<int, v1::messageIds>;

    // Life cycle

    // Another user than the one held starts from an empty model, so set `user_id` through this alone.
    void SignIn(std::string newToken, std::string userId);
    // Takes a save from the server. Stories that were passed or unlocked before stay so.
    void SetUserData(v1::GetDataResp data);
    // The last of the coins that are roses counts; without one, nothing changes.
    void SetRoses(const Records<v1::CoinItem>& coins);
    // Keeps the sign-in, the current story, the graph, lines, gears, open options, chats and pop-ups.
    void ClearClientData();

    // Stories. A failed story counts as passed, and a passed one stays unlocked.

    bool IsStoryPassed(int storyId) const;
    // Until any story has been unlocked, the start story of every chapter is.
    bool IsStoryUnlock(int storyId) const;
    bool IsStoryInProgress(int id) const { return id == cur_story_id; }
    bool IsFirstStoryPassed() const;
    void SetStoryNodePassed(int storyId);
    void SetStoryNodeUnlock(int storyId);
    // These two add the save's passed, or unlocked, stories to the known ones.
    void GetPassedStoryNode();
    void GetUnlockStoryNode();
    const StoriesByChapter::Lists& GetChapterPassedStoryIds() const { return chapterPassedStory_.GetLists(); }
    const v1::Story* GetStoryNodeData(int storyId) const;
    void UpdateStoryNodeData(const v1::Story& story);
    static int GetStoryChapterId(int storyId);

    void SaveStoryReward(int storyId, const v1::Reward& reward);
    const v1::Reward* GetStoryReward(int storyId) const;
    void UpdateStoryCombination(int storyId, int comValue);

    // Options are numbered from 1. One without a condition is always open.
    void SetUnlockOptIdx(const Records<v1::DramaUnlockOption>& data);
    bool IsOptUnlock(int dramaId, int index) const;

    // Chapters

    const v1::UnlockChapter* GetChapterData(int chapterId) const;
    bool IsChapterUnlock(int id) const { return GetChapterData(id) != nullptr; }
    void UpdateChapterCompleteRate(int storyId, int rate);

    // The gears that have been claimed. Updating a chapter whose gears were never set does nothing.
    void SetChapterRewardGear(int chapterId, const google::protobuf::RepeatedField<int>& chapterRewardGears);
    const std::vector<v1::ChapterRewardGear>& GetChapterRewardGear(int chapterId) const;
    void UpdateChapterRewardGear(int chapterId, v1::ChapterRewardGear chapterRewardGear);

    static int GetChapterStartStoryId(int id);
    static bool IsChapterStartStory(int chapterId, int storyId);
    // Empty without a chapter row.
    static std::vector<int> GetChapterEndStoryId(int id);
    static bool IsChapterEndStory(int chapterId, int storyId);
    // The end stories, then the stories that have an ending.
    static std::vector<int> GetChapterAllEndNodes(int chapterId);
    static bool IsEndingChapter(int chapterId);
    static int GetLastCommonChapterId();
    bool IsCommonChapterLastNodePass() const;

    // Lines: the stories of the path that the player is on in a chapter.

    void SetChapterCurLineNodes(int chapterId, std::vector<int> nodeLines);
    const std::vector<int>& GetChapterCurLineNodes(int chapterId) const;
    bool IsNodeInCurLine(int chapterId, int storyId) const;
    bool IsNodeAdjacentInCurLine(int chapterId, int storyIdPre, int storyIdBack) const;
    // An empty line ends at the chapter's start story.
    bool IsNodeInCurNodeLineLast(int chapterId, int storyId) const;
    bool IsNodeInCurLineNext(int chapterId, const Graph& storyGraph, int storyId) const;
    int GetChapterCurStoryNode(int chapterId) const;
    static bool AreAdjacentInCircularList(std::span<const int> points, int point1, int point2);

    // Branches

    void InitGraph(int chapterId);
    // The graph that is held, else a new one of the save's last chapter; null without either.
    const Graph* GetGraph();
    // Sets `cur_story_id` from the save.
    void GetCurStoryId();
    // Whether the server is told of entering the story as the choice of a branch, and not as its start.
    bool IsReqChoose(int storyId);
    // Whether the player has got past a parent of the story, and reached the story or a sibling.
    bool IsSameParentPassedOrUnlock(int storyId);
    bool IsPreNodeOpen(const Graph& storyGraph, int storyId) const;

    // Favor

    int GetCharacterFavor(int characterId) const;
    // These two take a negative favor as 0.
    int GetCharacterFavorLv(int characterId) const;
    const DRFavorability* GetCharacterFavorCfg(int characterId) const;
    // The lowest level when the favor reaches none.
    static int GetFavorLv(int favor);
    // A level above the top one gives the top one.
    static const DRFavorability* GetFavorCfg(int level);
    static int GetMaxLvFavor();
    static int GetMaxFavorLv();
    void UpdateCharacterFavor(const v1::CharacterFavor& characterFavor);
    // Gives each character that the save lacks their initial favor.
    void SetFavorInitValue();
    static void ReportPhotoUnlock(const v1::FavorReward& favorReward);

    // Achievements

    // Stores the reply's records, in the place of those with the same ids.
    void GetAchievements(const v1::ListAchievementResp& data);
    void SetAchievement(int id, const v1::Achievement& achievement);
    const v1::Achievement* GetAchievement(int id) const;
    int GetReachAchievementNum() const;
    bool IsAchievementReach(int id) const;
    void SetSteamAchState(const std::string& key, bool state) { dicSteamAchStates_[key] = state; }
    void CheckSteamAchState() {}

    // Memories. Portraits and moments are numbered from 1.

    // Replaces all memories.
    void GetMemoryData(Records<v1::memory> data) { memoryData_ = std::move(data); }
    // The server decides on a portrait that it lists, and the favor level on any other.
    bool IsPortraitUnlock(int characterId, int index) const;
    // False again once it has been opened.
    bool IsMomentUnlock(int characterId, int index) const;
    bool IsMomentOpened(int characterId, int index) const;
    void SetMomentOpen(int characterId, int index);

    // Titbits

    // Replaces all titbits.
    void GetTitbitsData(Records<v1::Titbit> data) { titbits_ = std::move(data); }
    void SetTitbitStatus(int titbitId, v1::Titbit::TitbitStatus status);
    const v1::Titbit* GetTitbitData(int titbitId) const;
    std::vector<v1::Titbit> GetCharacterUnlockTitbits(int characterId) const;
    v1::Titbit::TitbitStatus GetCharacterTitbitsState(int characterId, int id) const;
    // In display order.
    static std::vector<const DRTitbits*> GetCharacterTitbitsCfg(int characterId);
    // The first that can be unlocked now, else the first locked one, else the first; 0 when the character has none.
    int GetLocateTitbitsId(int characterId) const;

    // Chats

    // Replaces the whole history.
    void SaveHistoryMsgData(const google::protobuf::Map<int, v1::messageIds>& msgData);
    void SaveSendMsgIds(int selectTeamId, const DRMessage& msg);
    void ClearSendMsgIds() { curTeamSendMsgIds.clear(); }
    void UpdateHistoryMsg(const MessageIds& addMsgIds);
    // First adds the open chat's conversations that have no history yet.
    ChatHistory& GetHistoryMsgs();
    const ChatHistory& GetHistoryMsgsData() const { return HistoryMsgs; }
    std::vector<int> GetHistoryMsgByTeamId(int teamId) const;
    // Without the messages of the drama `selfId`, and those that have no row.
    std::vector<int> GetHistoryMsgByTeamId(int teamId, int selfId) const;
    int GetHistoryMsgLastId(int teamId) const;

    // The place of a key among a map's keys; their number when it is absent.
    template <class Map>
    static int GetIndexByKeyOptimized(const Map& dictionary, const typename Map::key_type& key) {
        return static_cast<int>(std::distance(dictionary.begin(), dictionary.find(key)));
    }

    std::string token;  // empty while signed out
    std::string user_id;
    std::optional<v1::GetDataResp> userdata;
    int cur_story_id = 0;
    std::optional<v1::GetUnlockChapterResp> chapterData;
    int roseNum = 0;
    std::optional<Graph> graph;  // of one chapter; the story map puts in the one that it shows
    ChatHistory HistoryMsgs;
    MessageIds curTeamSendMsgIds;  // what the open chat has shown
    PopupQueue uiQueue;

private:
    bool IsStoryReached(int storyId) const { return IsStoryPassed(storyId) || IsStoryUnlock(storyId); }
    int GetLineEnd(int chapterId) const;
    v1::Moment::MomentStatus GetMomentStatus(int characterId, int index) const;

    StoriesByChapter chapterPassedStory_;
    StoriesByChapter chapterUnlockStory_;
    std::map<int, v1::Reward> storyReward_;                                   // by story
    std::map<int, std::vector<int>> dicOptUnlockIdxs_;                        // by drama
    std::map<int, std::vector<int>> dicChapterCurNodes_;                      // by chapter
    std::map<int, std::vector<v1::ChapterRewardGear>> dicChapterRewardGear_;  // by chapter
    std::map<int, v1::Achievement> dicAchievement_;
    std::map<std::string, bool> dicSteamAchStates_;
    Records<v1::memory> memoryData_;
    Records<v1::Titbit> titbits_;
};

}  // namespace reelpath
