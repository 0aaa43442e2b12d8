/*
 * Builds the analytics reports for a story's start and end and hands them to the web client.
 * Describe fills the fields that both report types share; with no client instance the report is
 * dropped.
 */
#include "play/StoryReports.h"

#include "core/DataTableExtension.h"
#include "core/text/LocalizationExtension.h"
#include "engine/system/Parse.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath::StoryReports {
namespace {

const char* TypeOf(const DRStory& story) {
    // Start is tested first, so a story that both opens and closes its chapter is reported as
    // "start".
    if (PlayerDataModel::IsChapterStartStory(story.chapter, story.Id)) return "start";
    return PlayerDataModel::IsChapterEndStory(story.chapter, story.Id) ? "end" : "normal";
}

template <class Report>
Report Describe(const DRStory& story) {
    using LocalizationExtension::LoadLanguage;
    Report report;
    report.chapter_id = story.chapter;
    if (const auto* chapter = FindRow<DRChapter>(story.chapter)) report.chapter = LoadLanguage(chapter->chaptername);
    report.story_id = story.Id;
    // The name column holds the number of a language text. An empty one reports the story's id
    // instead, and one that is no number looks up text 0.
    report.story =
        story.name.empty() ? std::to_string(story.Id) : LoadLanguage(ParseNumber<int>(story.name).value_or(0));
    report.story_type = TypeOf(story);
    return report;
}

}  // namespace

void ReportStartStory(const DRStory& story, EnterType enterType) {
    auto report = Describe<reelpath::ReportStartStory>(story);
    report.enter_type = enterType == EnterType::Choose ? "Choose" : "Continue";
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReportStartStory(report);
}

void ReportEndStory(int storyId) {
    if (const DRStory* story = FindRow<DRStory>(storyId)) {
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReportEndStory(Describe<reelpath::ReportEndStory>(*story));
    }
}

}  // namespace reelpath::StoryReports
