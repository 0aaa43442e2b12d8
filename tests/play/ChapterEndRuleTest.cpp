/*
 * Checks which screen follows the end of a story. A story with an ending leads to the ending
 * screen whatever its chapter, even with none; otherwise the chapter's type decides, and without a
 * chapter there is no screen.
 */
#include <gtest/gtest.h>

#include "play/PlayRules.h"

namespace reelpath {
namespace {

TEST(ChapterEndRule, AStorysEndingComesFirstThenItsChaptersKind) {
    DRStory withEnding;
    withEnding.endingID = 3;
    const DRStory plain;
    DRChapter normal;
    normal.type = ChapterType::Normal;
    DRChapter ending;
    ending.type = ChapterType::Ending;

    struct Case {
        const DRStory* story;
        const DRChapter* chapter;
        std::optional<UIFormId> screen;
    };
    for (const auto& [story, chapter, screen] : {
             Case{&withEnding, &normal, UIFormId::EndingForm},
             Case{&withEnding, nullptr, UIFormId::EndingForm},
             Case{&plain, &normal, UIFormId::ChapterEndForm},
             Case{&plain, &ending, UIFormId::EndingForm},
             Case{&plain, nullptr, std::nullopt},
             Case{nullptr, nullptr, std::nullopt},
         }) {
        // The message prints -1 for a missing story or chapter, since a null pointer can't be
        // read.
        EXPECT_EQ(ChapterEndScreen(story, chapter), screen)
            << (story ? story->endingID : -1) << " " << (chapter ? int(chapter->type) : -1);
    }
}

}  // namespace
}  // namespace reelpath
