// The calls for the save data and the chapters.
#include "core/DataTableExtension.h"
#include "core/ServerAPI.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

namespace Api = Const::ServerAPI;

// Only the first reply brings chapters in; a later one updates those that are held.
void HoldChapters(PlayerDataModel& model, const v1::GetUnlockChapterResp& reply) {
    if (!model.chapterData) {
        model.chapterData = reply;
        return;
    }
    // Entries are matched by id and overwritten whole, so a field that the reply leaves unset goes
    // back to its default in the held entry too.
    for (v1::UnlockChapter& held : *model.chapterData->mutable_chapters()) {
        for (const v1::UnlockChapter& chapter : reply.chapters()) {
            if (chapter.id() == held.id()) held = chapter;
        }
    }
}

// HoldChapters keeps the entries themselves; the loop then hands each chapter's line and reward
// gear to the model separately, for a first reply and a later one alike.
void ApplyChapters(const v1::GetUnlockChapterResp& reply) {
    PlayerDataModel& model = PlayerDataModel::Instance();
    HoldChapters(model, reply);
    for (const v1::UnlockChapter& chapter : reply.chapters()) {
        const auto& line = chapter.line_story_ids();
        model.SetChapterCurLineNodes(chapter.id(), {line.begin(), line.end()});
        model.SetChapterRewardGear(chapter.id(), chapter.reward_gear());
        if (line.empty()) model.SetStoryNodeUnlock(model.GetChapterStartStoryId(chapter.id()));
    }
}

// Makes the chapter's start story the current one and adds the chapter to the held list. The list
// is created first because this can run before any chapter reply has filled it; from then on
// HoldChapters updates it instead of taking a reply whole. The check before the add keeps a
// chapter from being listed twice.
void EnterChapter(int chapterId) {
    PlayerDataModel& model = PlayerDataModel::Instance();
    model.cur_story_id = model.GetChapterStartStoryId(chapterId);
    if (!model.chapterData) model.chapterData.emplace();
    if (!model.IsChapterUnlock(chapterId)) model.chapterData->add_chapters()->set_id(chapterId);
}

// The row's rewards are read one place above the gear, so gear 1 gives `reward[2]`. A chapter
// without a row, or a gear number that the enum does not define, gives 0 instead of an index into
// the row.
int RewardOf(const v1::GetChapterRewardReq& request) {
    const DRChapter* chapter = FindRow<DRChapter>(request.chapter_id());
    const int gear = request.reward_gear();
    return chapter && v1::ChapterRewardGear_IsValid(gear) ? chapter->reward[gear + 1] : 0;
}

void ApplyFavor(const v1::GetFavorResp& reply) {
    for (const v1::CharacterFavor& favor : reply.characters()) PlayerDataModel::Instance().UpdateCharacterFavor(favor);
}

}  // namespace

// `apply` takes the reply by value so that it can be moved into the model. A reply without data
// leaves the model alone and still runs `cb`.
ServerCall WebReqMgr::UserDataCall(Done cb, Done gaveUp) {
    const auto apply = [](v1::GetDataResp reply) { PlayerDataModel::Instance().SetUserData(std::move(reply)); };
    return {.url = Api::GetUserData.Url(),
            .body = GetNewJsonData(),
            .onSuccess = ApplyAnyData<v1::GetDataResp>(apply, std::move(cb)),
            .gaveUp = std::move(gaveUp)};
}

void WebReqMgr::GetUserData(Done cb, Done gaveUp) {
    Send(UserDataCall(std::move(cb), std::move(gaveUp)));
}

void WebReqMgr::GetUnlockChapter(std::optional<v1::GetUnlockChapterReq> req, Done cb, Done gaveUp) {
    if (req) Log::Error("{}", BodyOf(*req));

    const auto onData = [this, cb, gaveUp](int, const std::string& data) {
        if (!data.empty()) ApplyChapters(ReplyBounds::Read<v1::GetUnlockChapterResp>(data));

        const DRChapter* first = Table<DRChapter>().MinIdDataRow();
        // Any reply with data sets `chapterData`, even one that lists no chapter. So the request
        // below goes out only when the reply was empty, nothing was held before and the table has
        // a first chapter; `cb` then waits for that second reply.
        if (PlayerDataModel::Instance().chapterData || !first) return cb();

        v1::UnlockChapterReq unlock;
        unlock.set_chapter_id(first->Id);
        // `gaveUp` is handed over twice: as the answer to an unlock reply without data, and below
        // as the call's own.
        ServerCall call = UnlockChapterCall(
            unlock, [cb](int) { cb(); }, gaveUp);
        call.gaveUp = gaveUp;
        Send(std::move(call));
    };
    Send({.url = Api::GetUnlockChapter.Url(), .body = GetNewJsonData(), .onSuccess = onData, .gaveUp = gaveUp});
}

// The chapter id is copied out of the request because the reply is handled after `data` is gone.
// The reply is read before EnterChapter, so one that cannot be read leaves the model unchanged.
ServerCall WebReqMgr::UnlockChapterCall(v1::UnlockChapterReq data, DoneWithNumber cb, Done onNoData) {
    const auto onData = [chapterId = data.chapter_id(), cb, onNoData](int, const std::string& text) {
        if (text.empty()) return onNoData();
        const auto reply = ReplyBounds::Read<v1::UnlockChapterResp>(text);
        EnterChapter(chapterId);
        cb(reply.unlock_time());
    };
    return {.url = Api::UnlockChapter.Url(), .body = BodyOf(data), .onSuccess = onData};
}

void WebReqMgr::ReqUnlockChapter(v1::UnlockChapterReq data, DoneWithNumber cb, FailureCallback failCb) {
    // No `onNoData` is given, so an empty reply enters no chapter and does not reach `cb`.
    ServerCall call = UnlockChapterCall(std::move(data), std::move(cb), {});
    call.onFailure = std::move(failCb);
    Send(std::move(call));
}

// Two sources: the model's roses come from the reply, while the number for `cb` is worked out from
// the request before it is sent. An empty reply therefore leaves the roses alone but still reports
// the row's number.
void WebReqMgr::ReqGetChapterReward(v1::GetChapterRewardReq data, DoneWithNumber cb) {
    const auto apply = [](const auto& reply) { PlayerDataModel::Instance().roseNum = reply.rose_num(); };
    const Done answer = [cb, reward = RewardOf(data)] { cb(reward); };
    Post(Api::GetChapterReward.Url(), BodyOf(data), ApplyAnyData<v1::GetChapterRewardResp>(apply, answer));
}

void WebReqMgr::GetFavor(Done cb) {
    // The initial values are set after the reply's favors have been applied, and also when the
    // reply is empty, so they are in place before `cb` runs.
    Post(Api::GetFavor.Url(), GetNewJsonData(), ApplyAnyData<v1::GetFavorResp>(ApplyFavor, [cb] {
             PlayerDataModel::Instance().SetFavorInitValue();
             cb();
         }));
}

void WebReqMgr::ClearFile(Done cb) {
    Get(Api::ClearFile.Url(), [cb](int, const std::string& data) {
        // Only the presence of data counts here; its content is not read. Without data the
        // client's copy stays and `cb` is not called.
        if (data.empty()) return;
        PlayerDataModel::Instance().ClearClientData();
        cb();
    });
}

}  // namespace reelpath
