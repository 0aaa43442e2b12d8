// The client's own table of the codes that the server puts in a reply, with the text that the player is shown.
#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"

namespace reelpath {

struct ErrorInfo {
    int ErrorCode = -1;
    std::string ShortMessage;
    std::string Description;
    std::string Solution;
};

class ErrorCodeMgr : public Singleton<ErrorCodeMgr> {
public:
    enum Code {
        UNKNOWN = 1,
        SERVER_EXCEPTION = 2,
        INVALID_PARAM = 3,
        INVALID_TOKEN = 4,
        EXPIRED_TOKEN = 5,
        DRAMA_NOT_FOUND = 6,
        DRAMA_OPTION_ILLEGAL = 11,
        DRAMA_TASK_ILLEGAL = 12,
        DRAMA_CLUE_ID_EMPTY = 13,
        DRAMA_CLUE_NOT_REACH = 14,
        DRAMA_MESSAGE_LAST_ID_NOT_END = 15,
        DRAMA_MESSAGE_TEAMID_ILLEGAL = 16,
        DRAMA_SINGLE_MESSAGE_ILLEGAL = 17,
        DRAMA_MULTI_MESSAGE_ILLEGAL = 18,
        DRAMA_MESSAGE_SPECIAL_ID_EMPTY = 19,
        DRAMA_RECORD_NOT_FOUND = 20,
        DRAMA_OPTION_UNLOCK_NOT_REACH = 21,
        DRAMA_CLUE_NOT_FOUND = 22,
        DRAMA_QTE_NOT_FOUND = 23,
        DRAMA_QTE_NOT_REACH = 24,
        DRAMA_QTE_ID_EMPTY = 25,
        COMBINATION_NOT_FOUND = 50,
        COMBINATION_REWARD_ILLEGAL = 51,
        MIX_COMBINATION_NOT_FOUND = 52,
        MIX_COMBINATION_STORY_NUM_ILLEGAL = 53,
        STORY_NOT_FOUND = 101,
        STORY_RELATIVED_EMPTY = 102,
        STORY_NOT_UNLOCK = 103,
        STORY_ENDING_EMPTY = 104,
        STORY_LINE_EMPTY = 105,
        STORY_NOT_MATCH_NEXT = 106,
        CHAPTER_NOT_FOUND = 150,
        CHAPTER_NOT_UNLOCK = 151,
        ENDING_NOT_FOUND = 152,
        CHAPTER_CAN_NOT_UNLOCK = 153,
        CHAPTER_NO_REWARD_GET = 154,
        CHAPTER_ENDID_NOT_MATCH = 155,
        CHARACTER_NOT_FOUND = 200,
        FAVORABILITY_NOT_FOUND = 201,
        ACHIEVEMENT_NOT_FOUND = 300,
        ACHIEVEMENT_RECORD_NOT_FOUND = 301,
        ACHIEVEMENT_REWARD_RECEIVED = 302,
        ACHIEVEMENT_NOT_REACHED = 303,
        ACHIEVEMENT_UNLOCK = 304,
        MEMORY_RECORD_NOT_FOUND = 310,
        MEMORY_MOMENT_RECORD_NOT_FOUND = 311,
        MEMORY_MOMENT_NOT_UNLOCK = 312,
        TITBIT_NOT_FOUND = 320,
        TITBIT_RECORD_NOT_FOUND = 321,
        TITBIT_NOT_CAN_UNLOCK = 322,
        TITBIT_NOT_UNLOCK = 323,
        TITBIT_UNLOCK_REQUIRE_COIN = 324,
        COIN_NOT_EXIST = 325,
    };

    // Takes the descriptions in the language of this moment.
    ErrorCodeMgr();

    // An unknown code has a record of its own, with the code -1.
    ErrorInfo GetErrorInfo(int code) const;
    // Empty for an unknown code.
    std::string GetLocalizedMessage(int code) const;
    static std::string FormatErrorReport(const ErrorInfo& info);

private:
    std::map<int, ErrorInfo> _errorDictionary;
};

}  // namespace reelpath
