/*
 * Builds a map from server code to error record once, in the constructor, and answers lookups from
 * it afterwards. Each description is fetched from the localized words at that time, so a later
 * change of language does not reach an existing table. GetErrorInfo and GetLocalizedMessage differ
 * in how they treat an unknown code: the first gives a stand-by record, the second an empty text.
 */
#include "core/text/ErrorCodeMgr.h"

#include "core/text/LocalizationExtension.h"

namespace reelpath {

ErrorCodeMgr::ErrorCodeMgr() {
    // In the order of their words.
    constexpr std::pair<Code, const char*> kRows[] = {
        {UNKNOWN, "Unknow Error"},
        {SERVER_EXCEPTION, "SERVER_EXCEPTION"},
        {INVALID_PARAM, "INVALID_PARAM"},
        {INVALID_TOKEN, "INVALID_TOKEN"},
        {EXPIRED_TOKEN, "EXPIRED_TOKEN"},
        {DRAMA_NOT_FOUND, "DRAMA_NOT_FOUND"},
        {DRAMA_OPTION_ILLEGAL, "DRAMA_OPTION_ILLEGAL"},
        {DRAMA_TASK_ILLEGAL, "DRAMA_TASK_ILLEGAL"},
        {DRAMA_CLUE_ID_EMPTY, "DRAMA_CLUE_ID_EMPTY"},
        {DRAMA_CLUE_NOT_REACH, "DRAMA_CLUE_NOT_REACH"},
        {DRAMA_MESSAGE_LAST_ID_NOT_END, "DRAMA_MESSAGE_LAST_ID_NOT_END"},
        {DRAMA_MESSAGE_TEAMID_ILLEGAL, "DRAMA_MESSAGE_TEAMID_ILLEGAL"},
        {DRAMA_SINGLE_MESSAGE_ILLEGAL, "DRAMA_SINGLE_MESSAGE_ILLEGAL"},
        {DRAMA_MULTI_MESSAGE_ILLEGAL, "DRAMA_MULTI_MESSAGE_ILLEGAL"},
        {DRAMA_MESSAGE_SPECIAL_ID_EMPTY, "DRAMA_MESSAGE_SPECIAL_ID_EMPTY"},
        {DRAMA_RECORD_NOT_FOUND, "DRAMA_RECORD_NOT_FOUND"},
        {DRAMA_OPTION_UNLOCK_NOT_REACH, "DRAMA_OPTION_UNLOCK_NOT_REACH"},
        {DRAMA_CLUE_NOT_FOUND, "DRAMA_CLUE_NOT_FOUND"},
        {DRAMA_QTE_NOT_FOUND, "DRAMA_QTE_NOT_FOUND"},
        {DRAMA_QTE_NOT_REACH, "DRAMA_QTE_NOT_REACH"},
        {DRAMA_QTE_ID_EMPTY, "DRAMA_QTE_ID_EMPTY"},
        {COMBINATION_NOT_FOUND, "COMBINATION_NOT_FOUND"},
        {COMBINATION_REWARD_ILLEGAL, "COMBINATION_REWARD_ILLEGAL"},
        {MIX_COMBINATION_NOT_FOUND, "MIX_COMBINATION_NOT_FOUND"},
        {MIX_COMBINATION_STORY_NUM_ILLEGAL, "MIX_COMBINATION_STORY_NUM_ILLEGAL"},
        {STORY_NOT_FOUND, "STORY_NOT_FOUND"},
        {STORY_RELATIVED_EMPTY, "STORY_RELATIVED_EMPTY"},
        {STORY_NOT_UNLOCK, "STORY_NOT_UNLOCK"},
        {STORY_ENDING_EMPTY, "STORY_ENDING_EMPTY"},
        {STORY_LINE_EMPTY, "STORY_LINE_EMPTY"},
        {STORY_NOT_MATCH_NEXT, "STORY_NOT_MATCH_NEXT"},
        {CHAPTER_NOT_FOUND, "CHAPTER_NOT_FOUND"},
        {CHAPTER_NOT_UNLOCK, "CHAPTER_NOT_UNLOCK"},
        {ENDING_NOT_FOUND, "ENDING_NOT_FOUND"},
        {CHAPTER_CAN_NOT_UNLOCK, "CHAPTER_CAN_NOT_UNLOCK"},
        {CHAPTER_NO_REWARD_GET, "CHAPTER_NO_REWARD_GET"},
        {CHAPTER_ENDID_NOT_MATCH, "CHAPTER_ENDID_NOT_MATCH"},
        {CHARACTER_NOT_FOUND, "CHARACTER_NOT_FOUND"},
        {FAVORABILITY_NOT_FOUND, "FAVORABILITY_NOT_FOUND"},
        {ACHIEVEMENT_NOT_FOUND, "ACHIEVEMENT_NOT_FOUND"},
        {ACHIEVEMENT_RECORD_NOT_FOUND, "ACHIEVEMENT_RECORD_NOT_FOUND"},
        {ACHIEVEMENT_REWARD_RECEIVED, "ACHIEVEMENT_REWARD_RECEIVED"},
        {ACHIEVEMENT_NOT_REACHED, "ACHIEVEMENT_NOT_REACHED"},
        {ACHIEVEMENT_UNLOCK, "ACHIEVEMENT_UNLOCK"},
        {MEMORY_RECORD_NOT_FOUND, "MEMORY_RECORD_NOT_FOUND"},
        {MEMORY_MOMENT_RECORD_NOT_FOUND, "MEMORY_MOMENT_RECORD_NOT_FOUND"},
        {MEMORY_MOMENT_NOT_UNLOCK, "MEMORY_MOMENT_NOT_UNLOCK"},
        {TITBIT_NOT_FOUND, "TITBIT_NOT_FOUND"},
        {TITBIT_RECORD_NOT_FOUND, "TITBIT_RECORD_NOT_FOUND"},
        {TITBIT_NOT_CAN_UNLOCK, "TITBIT_NOT_CAN_UNLOCK"},
        {TITBIT_NOT_UNLOCK, "TITBIT_NOT_UNLOCK"},
        {TITBIT_UNLOCK_REQUIRE_COIN, "TITBIT_UNLOCK_REQUIRE_COIN"},
        {COIN_NOT_EXIST, "COIN_NOT_EXIST"},
    };
    // The word follows the row's position, not its code. DRAMA_NOT_FOUND has code 6 and is the
    // sixth row, so it takes FirstError + 5; the next row, DRAMA_OPTION_ILLEGAL, has code 11 but
    // takes FirstError + 6. A row inserted or moved without the same change to the words gives all
    // rows behind it the wrong text.
    for (int word = Word::FirstError; const auto& [code, name] : kRows) {
        // The solution is left empty for these rows; only the record for an unknown code carries
        // one.
        _errorDictionary[code] = {code, name, LocalizationExtension::LoadLanguage(word++), ""};
    }
}

// Returns a copy, so callers can't alter the table. For a code without a row, such as 7, the
// record has -1 in place of the code that was asked for, so a caller that wants to log the number
// must keep it. Its texts are fixed and do not follow the language.
ErrorInfo ErrorCodeMgr::GetErrorInfo(int code) const {
    const auto found = _errorDictionary.find(code);
    return found == _errorDictionary.end() ? ErrorInfo{-1, "UNKNOWN_ERROR", "未知错误", "请联系客服人员"}
                                           : found->second;
}

// Tests for the code first, because GetErrorInfo would otherwise supply its fixed description.
// Code 4 gives the word FirstError + 3, while code 7 gives an empty text.
std::string ErrorCodeMgr::GetLocalizedMessage(int code) const {
    return _errorDictionary.contains(code) ? GetErrorInfo(code).Description : "";
}

// Prints the fields as they stand, without a lookup. The labels are not localized, and a record
// from the table ends in an empty solution.
std::string ErrorCodeMgr::FormatErrorReport(const ErrorInfo& info) {
    return fmt::format("[Error {0}]\nMessage: {1}\nDescription: {2}\nSolution: {3}", info.ErrorCode, info.ShortMessage,
                       info.Description, info.Solution);
}

}  // namespace reelpath
