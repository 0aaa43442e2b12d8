/*
 * Checks how ReadEnvelope splits a server reply into code, message and data, and how it turns
 * replies down. A reply that is malformed or lacks an integer code gives an empty result, while
 * one past its ReplyLimits throws OversizedReply. The tests are tables of bodies, with the body
 * printed on failure.
 */
#include <gmock/gmock.h>

#include "api/Envelope.h"

namespace reelpath {
namespace {

// Data that comes as JSON is written anew without spaces, while data that comes as a string is
// handed on as it stands, so its space in {"a": 1} survives. Null gives an empty text, but false
// gives "false". The "data" inside "more" must not be taken for the envelope's own.
TEST(Envelope, GivesTheMessageAndTheDataAsTexts) {
    const std::pair<const char*, ResponseData> cases[] = {
        {R"({"code":0,"message":"ok","data":{"roseNum": 120}})", {0, "ok", R"({"roseNum":120})"}},
        {R"({"code":0,"data":"{\"a\": 1}"})", {0, "", R"({"a": 1})"}},
        {R"({"data":{"z":[[], {}, null, 0.5],"code":1,"a\n":"\"\u4e94"},"more":{"data":2},"code":0})",
         {0, "", R"({"z":[[],{},null,0.5],"code":1,"a\n":"\"五"})"}},
        {R"({"code":999})", {999, "", ""}},
        {R"({"code":5,"message":null,"data":null})", {5, "", ""}},
        {R"({"code":-1,"message":[7],"data":false})", {-1, "[7]", "false"}},
    };
    for (const auto& [body, expected] : cases) {
        EXPECT_THAT(ReadEnvelope(body),
                    testing::Optional(testing::FieldsAre(expected.code, expected.message, expected.data)))
            << body;
    }
}

TEST(Envelope, NeedsAnObjectWithAnIntegerCode) {
    // 4294967296 is 2^32 and would become code 0 if cut to 32 bits. The explicit length 12 keeps
    // the null byte and the x after the ten characters of JSON. The 100,000 nested lists must be
    // refused without exhausting the stack.
    const std::string cases[] = {
        "",
        "<html>",
        R"([{"code":0}])",
        R"({"code":[0]})",
        R"({"code":0,"data":{)",
        std::string("{\"code\":0}\0x", 12),
        "{}",
        R"({"code":null})",
        R"({"code":"0"})",
        R"({"code":0.5})",
        R"({"code":4294967296})",
        R"({"code":-4294967296})",
        R"({"code":18446744073709551615})",
        "{\"code\":0,\"data\":\"\xc3\"}",
        R"({"code":0,"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& body : cases) EXPECT_FALSE(ReadEnvelope(body)) << body.substr(0, 60);
}

TEST(Envelope, RefusesAListPastItsBoundAsItComes) {
    const ReplyLimits limits{.mostElements = [](std::string_view key) { return key == "a" ? 2u : 4u; },
                             .mostValues = 12};
    // An object's members count like a list's elements. The list inside "a" goes by the key "a[]",
    // so its bound is 4 and not 2. In the case of 12 values no single list is too long, but the
    // values come to 13 with the root.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"code":0,"data":{"a":[1,2],"b":[1,2,3,4]}})", ""},
        {R"({"code":0,"data":{"a":[1,2,3]}})", R"(the list "a" has over 2 elements)"},
        {R"({"code":0,"data":{"a":[{},{},{}]}})", R"(the list "a" has over 2 elements)"},
        {R"({"code":0,"data":{"b":{"x":1,"y":2,"z":3,"w":4,"v":5}}})", R"(the list "b" has over 4 elements)"},
        {R"({"code":0,"data":{"a":[[1,2,3,4,5]]}})", R"(the list "a[]" has over 4 elements)"},
        {R"({"code":0,"data":{"b":[1],"c":[1,2],"d":[1,2,3],"e":0}})", "the reply has over 12 values"},
        // Refused even where the reply would not have been read.
        {R"({"code":0,"data":{"a":[1,2,3]},"code":"x"})", R"(the list "a" has over 2 elements)"},
    };
    for (const auto& [body, refusal] : cases) {
        // A case without a refusal text lies within the limits and must be read.
        if (*refusal) {
            EXPECT_THAT([&] { ReadEnvelope(body, limits); },
                        testing::ThrowsMessage<OversizedReply>(testing::StrEq(refusal)))
                << body;
        } else {
            EXPECT_TRUE(ReadEnvelope(body, limits)) << body;
        }
    }
}

}  // namespace
}  // namespace reelpath
