/*
 * Puts files into the videos folder of a running server and checks what can be fetched from it. A
 * clip is reached in two steps: a signed-in call turns its name into an address, and a plain HTTP
 * request to that address, which needs no token, sends the bytes. The tests cover the player's
 * stream, byte ranges, HEAD, and names that must lead nowhere in either step.
 */
#include <random>

#include "server/ServiceTest.h"

namespace reelpath {
namespace {

constexpr int kVideoNotFound = 1004;

class VideosTest : public ServiceTest {
protected:
    // The name goes without .mp4, which the server adds to find the file.
    ResponseData Query(const std::string& name) {
        v1::QueryResourceReq request;
        request.set_resource_id(name);
        return Post(Const::ServerAPI::GetVideoPath, WriteJson(request));
    }

    // Puts the path in as it stands, so a caller must percent-encode what a URL cannot hold.
    std::string UrlOf(const std::string& path) const { return server.Url() + "/videos/" + path; }
};

TEST_F(VideosTest, ThePlayerStreamsFromTheQueriedAddress) {
    // Several of the player's ranges, the last of which reaches past the end.
    std::string clip(5'000'001, '\0');
    // The generator's default seed gives the same bytes on every run, and their variety makes a
    // misplaced range show.
    std::ranges::generate(clip, std::minstd_rand());
    ReplaceFile(videos / "第1话 a+b#100%.mp4", clip);
    Join();

    const std::string url = ReadJson<v1::QueryResourceResp>(Query("第1话 a+b#100%").data).url();
    // Unescaped, the # would end the path and the % would begin an escape. The Chinese characters
    // become three UTF-8 bytes each.
    EXPECT_EQ(url, UrlOf("%E7%AC%AC1%E8%AF%9D%20a%2Bb%23100%25.mp4"));

    // The second offset, 4,999,991, leaves ten bytes, fewer than the buffer holds.
    for (const size_t offset : {size_t(0), clip.size() - 10}) {
        const auto stream = client.OpenStream(url);
        stream->Seek(static_cast<std::int64_t>(offset));
        std::string streamed;
        std::vector<std::uint8_t> buffer(1 << 16);
        while (const size_t count = stream->Read(buffer)) streamed.append(buffer.begin(), buffer.begin() + count);
        EXPECT_EQ(stream->Size(), clip.size());
        // Compared by hand because EXPECT_EQ would print both multi-megabyte strings on a failure.
        EXPECT_TRUE(streamed == clip.substr(offset)) << offset;
    }
}

TEST_F(VideosTest, ARangeIsCutToTheFile) {
    ReplaceFile(videos / "clip.mp4", "0123456789");
    // Ends count inclusively, so the last byte of ten is 9: 7-10 is cut to 7-9, and 10-20 starts
    // past the end. Adding one to 9223372036854775807 would overflow a signed 64-bit number. A
    // suffix longer than the file means all of it, an empty one cannot be met, and several ranges
    // at once get the whole file with 200.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"bytes=2-4", 206, "bytes 2-4/10", "234"},
        {"bytes=0-0", 206, "bytes 0-0/10", "0"},
        {"bytes=7-", 206, "bytes 7-9/10", "789"},
        {"bytes=7-10", 206, "bytes 7-9/10", "789"},
        {"bytes=7-9223372036854775807", 206, "bytes 7-9/10", "789"},
        {"bytes=-2", 206, "bytes 8-9/10", "89"},
        {"bytes=-99", 206, "bytes 0-9/10", "0123456789"},
        {"bytes=10-20", 416, "bytes */10", ""},
        {"bytes=-0", 416, "bytes */10", ""},
        {"bytes=0-1,5-99", 200, "", "0123456789"},
    };
    for (const auto& [range, status, contentRange, body] : cases) {
        const HttpResponse response = Send({.url = UrlOf("clip.mp4"), .headers = {{"Range", range}}});
        EXPECT_EQ(response.status, status) << range;
        EXPECT_EQ(response.Header("Content-Range").value_or(""), contentRange) << range;
        EXPECT_EQ(response.body, body) << range;
    }
}

TEST_F(VideosTest, HeadTellsTheSizeThatGetSends) {
    // An empty clip is still a clip: 200 with a Content-Length of 0.
    for (const std::string content : {"0123456789", ""}) {
        ReplaceFile(videos / "clip.mp4", content);
        const HttpResponse head = Send({.method = Method::Head, .url = UrlOf("clip.mp4")});
        EXPECT_EQ(head.status, 200);
        EXPECT_EQ(head.Header("Content-Length"), std::to_string(content.size()));
        const HttpResponse whole = Send({.url = UrlOf("clip.mp4")});
        EXPECT_EQ(whole.status, 200);
        EXPECT_EQ(whole.body, content);
    }
}

TEST_F(VideosTest, NoNameReachesAnythingButAClipOfTheFolder) {
    ReplaceFile(root / "outside.mp4", "private");
    ReplaceFile(videos / "notes.txt", "private");
    // Ends in .mp4 but is a folder, so a check of the name alone would let it through.
    std::filesystem::create_directory(videos / "folder.mp4");
    const std::string absolute = root / "outside";
    Join();

    // The length of 10 keeps the zero byte in the name; without it the string would stop at
    // notes.txt.
    for (const std::string& name : std::initializer_list<std::string>{
             "../outside", "folder.mp4/../../outside", absolute, {"notes.txt\0", 10}, "folder", "absent", ""}) {
        EXPECT_EQ(Query(name).code, kVideoNotFound) << name;
    }
    // The escapes turn into ../ and a zero byte only when the server decodes them, so its check
    // has to come after that. The last name has 5000 letters, more than common file systems allow,
    // and must also end in a plain 404.
    for (const std::string& path : std::initializer_list<std::string>{
             "..%2Foutside.mp4", "%2E%2E%2Fdata%2Fkey.pem", absolute + ".mp4", "notes.txt", "notes.txt%00.mp4",
             "folder.mp4", "absent.mp4", fmt::format("{:a<5000}.mp4", "")}) {
        EXPECT_EQ(Send({.url = UrlOf(path)}).status, 404) << path;
    }
}

}  // namespace
}  // namespace reelpath
