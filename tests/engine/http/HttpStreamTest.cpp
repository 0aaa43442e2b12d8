/*
 * Checks the byte stream that an HttpClient opens on a local TestServer by comparing what it reads
 * with what was served. Open serves random content under a fresh name and opens the stream; Reads
 * then seeks, reads and compares, while BytesAskedFor and the server's request list show what was
 * fetched for it. Tests with scripted replies open the stream themselves. Restart replaces the
 * client, so it has to come before the stream is opened.
 */
#include <cstring>
#include <future>
#include <random>

#include "engine/http/HttpTest.h"
#include "engine/system/Parse.h"

namespace reelpath {
namespace {

constexpr size_t kMegabyte = 1 << 20;

class HttpStreamTest : public HttpTest {
protected:
    void Open(size_t size, FileOptions options = {}) {
        std::mt19937_64 random(size);
        // Whole words are copied, so the last one may run past size: with 11 bytes the second word
        // fills 8 to 15. The spare word gives it room, and the later resize cuts it off.
        content.resize(size + sizeof(std::uint64_t));
        for (size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
            const std::uint64_t word = random();
            std::memcpy(&content[at], &word, sizeof word);
        }
        content.resize(size);
        // A name of its own, so that late requests of the stream before do not count.
        name = fmt::format("clip{}", ++clips);
        server.ServeFile(name, content, options);
        stream = client->OpenStream(server.Url(name));
    }

    // Whether the stream has the file's bytes there, and its end where that is within reach.
    bool Reads(size_t offset, size_t count) {
        stream->Seek(static_cast<std::int64_t>(offset));
        std::vector<std::uint8_t> bytes(count);
        size_t filled = 0;
        // One Read may give fewer bytes than asked, so this goes on until the buffer is full or a
        // Read gives 0, which stands for the end.
        while (filled < count) {
            const size_t got = stream->Read(std::span(bytes).subspan(filled));
            if (got == 0) break;
            filled += got;
        }
        // substr throws for a start beyond the end, so the offset is clamped; the expected text is
        // then empty and the stream must give nothing.
        const std::string_view expected = std::string_view(content).substr(std::min(offset, content.size()), count);
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), filled) == expected;
    }

    // One byte more than the content makes the loop ask again at the end, so a stream that runs on
    // too long fails the comparison.
    bool ReadsAll() { return Reads(0, content.size() + 1); }
    std::string FailureOfReading() {
        return FailureOf([&] { ReadsAll(); });
    }

    // Sums what the Range headers asked for, not what arrived, so a byte asked for twice counts
    // twice. Both bounds are inclusive: bytes=30000-99999 adds 99999 + 1 - 30000 = 70000. Each
    // request for the clip needs a Range header with both bounds.
    size_t BytesAskedFor() const {
        size_t sum = 0;
        for (const ServerRequest& request : server.Requests(name)) {
            const std::string range = request.Header("Range").value();
            const auto bounds = Split(Split(range, '=').back(), '-');
            sum += ParseNumber<size_t>(bounds[1]).value() + 1 - ParseNumber<size_t>(bounds[0]).value();
        }
        return sum;
    }

    int clips = 0;
    std::string name;
    std::string content;
    std::shared_ptr<ByteStream> stream;
};

TEST_F(HttpStreamTest, AClipThatFitsIsFetchedOnceHoweverItIsRead) {
    for (const size_t size : {kMegabyte + 3, 7 * kMegabyte + 3}) {
        Open(size);
        EXPECT_EQ(stream->Size(), size);
        EXPECT_TRUE(Reads(0, 100) && Reads(size - 5000, 6000));
        EXPECT_TRUE(ReadsAll() && ReadsAll() && Reads(size / 2, 100));
        if (clips == 1) {
            EXPECT_EQ(server.Requests().size(), 1u);
        } else {
            EXPECT_EQ(BytesAskedFor(), size);
        }
    }
    EXPECT_EQ(server.Requests(name).front().connection, 1);
}

TEST_F(HttpStreamTest, ALargeClipIsFetchedOnlyNearTheReader) {
    Open(24 * kMegabyte);
    EXPECT_TRUE(Reads(0, kMegabyte));
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(BytesAskedFor(), 5 * kMegabyte);

    EXPECT_TRUE(Reads(kMegabyte, 23 * kMegabyte) && Reads(22 * kMegabyte, 100));
    EXPECT_EQ(BytesAskedFor(), content.size());
    EXPECT_EQ(server.Requests().back().connection, 1);

    // Up to here the sum equals the size, so nothing was asked for twice. The start is expected to
    // be dropped by now, and reading it again must raise the sum.
    EXPECT_TRUE(Reads(0, 100));
    EXPECT_GT(BytesAskedFor(), content.size());
}

TEST_F(HttpStreamTest, EveryKindOfServerGivesTheRightBytesAtAnyPlace) {
    for (const bool ignoreRanges : {false, true}) {
        for (const bool omitLength : {false, true}) {
            for (const size_t size : {size_t{0}, size_t{1000}, 2 * kMegabyte, 11 * kMegabyte + 7}) {
                SCOPED_TRACE(fmt::format("{} bytes, no ranges: {}, no length: {}", size, ignoreRanges, omitLength));
                Open(size, {.ignoreRanges = ignoreRanges, .omitLength = omitLength, .dropAfterBytes = size / 3});
                if (!omitLength) {
                    EXPECT_EQ(stream->Size(), size);
                }
                std::mt19937 random(1);
                // Offsets reach up to nine bytes past the end, and the added 10 keeps the modulus
                // from being zero for the empty clip.
                for (int i = 0; i < 12; ++i) EXPECT_TRUE(Reads(random() % (size + 10), 100'000));
                EXPECT_TRUE(Reads(size + kMegabyte, 1));
                EXPECT_TRUE(ReadsAll());
            }
        }
    }
}

TEST_F(HttpStreamTest, ARangeThatOvershootsTheFileEndsWithIt) {
    content = "01234567";
    // The range claims two megabytes, but the total after the slash is 8, and that is the size
    // that counts.
    server.Answer("clip", {.status = 206, .body = content, .headers = {{"Content-Range", "bytes 0-2097151/8"}}});
    stream = client->OpenStream(server.Url("clip"));
    EXPECT_EQ(stream->Size(), 8);
    EXPECT_TRUE(ReadsAll());
}

TEST_F(HttpStreamTest, TheStartAndTheIndexComeBeforeTheRest) {
    Open(6 * kMegabyte, {.stallAfterBytes = 1000});
    EXPECT_TRUE(Reads(0, 1000));
    // The first reply is held up after 1000 bytes, so the end can arrive only through a request of
    // its own.
    EXPECT_TRUE(Reads(content.size() - 1000, 1000));
    server.ReleaseStalls();
    EXPECT_TRUE(ReadsAll());
}

TEST_F(HttpStreamTest, ResumesWhereTheConnectionDroppedButNotForEver) {
    Open(100'000, {.dropAfterBytes = 30'000});
    EXPECT_TRUE(ReadsAll());
    EXPECT_EQ(server.Requests().at(1).Header("Range"), "bytes=30000-99999");

    // No byte of the body arrives here, so the stream makes no progress and must give up after its
    // fourth request.
    server.Answer("broken", {.body = "data", .cutAfterBytes = 0});
    stream = client->OpenStream(server.Url("broken"));
    EXPECT_THAT(FailureOfReading(), HasSubstr("lost"));
    EXPECT_EQ(server.Requests("broken").size(), 4u);
}

TEST_F(HttpStreamTest, WaitingForTheReaderIsNoStallButWaitingForTheServerIs) {
    Restart({.stallTimeout = 1s});
    Open(12 * kMegabyte, {.ignoreRanges = true});
    EXPECT_TRUE(Reads(0, 100));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(ReadsAll());
    EXPECT_EQ(server.Requests().size(), 1u);

    Open(2000, {.stallAfterBytes = 1000});
    EXPECT_THAT(FailureOfReading(), HasSubstr("stalled"));
    // Bytes that came before the stall stay readable after the failure.
    EXPECT_TRUE(Reads(0, 1000));
}

// A server that ignores ranges sends the whole clip in one reply, which waits for the reader as the clip plays.
TEST_F(HttpStreamTest, WaitingForTheReaderOutlivesTheReplyLimitButATrickleDoesNot) {
    Restart({.replyTimeout = 1s});
    Open(12 * kMegabyte, {.ignoreRanges = true});
    EXPECT_TRUE(Reads(0, 100));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(ReadsAll());
    EXPECT_EQ(server.Requests().size(), 1u);

    server.Answer("trickle", {.body = std::string(100, 't'), .trickleEvery = 50ms});
    stream = client->OpenStream(server.Url("trickle"));
    EXPECT_THAT(FailureOfReading(), HasSubstr("no whole reply within 1 s"));
}

TEST_F(HttpStreamTest, AWrongAnswerFailsTheStream) {
    const auto partial = [](std::string range, std::string body) {
        return ServerReply{.status = 206, .body = body, .headers = {{"Content-Range", range}}};
    };
    // Replies to the second request, made when 0123 of eight bytes is there, each with a part of
    // the expected error. "bytes 5-7/8" starts one byte late, "bytes 4-5/8" is shorter than its
    // body and "bytes 4-8/8" ends beyond the total. The last three disagree with the size of 8
    // learned from the first reply.
    const std::pair<ServerReply, std::string> cases[] = {
        {{.status = 404}, "404"},
        {{.status = 416}, "416"},
        {{.status = 206, .body = "4567"}, "range"},
        {partial("bytes 5-7/8", "567"), "range"},
        {partial("bytes 4-5/8", "4567"), "range"},
        {partial("bytes 4-8/8", "45678"), "range"},
        {partial("bytes 4-7/8", ""), "range"},
        {partial("bytes 4-7/9", "4567"), "changed its size"},
        {{.body = "012345678"}, "changed its size"},
        {{.body = "01234", .omitLength = true}, "changed its size"},
    };
    content = "01234567";
    for (const auto& [second, reason] : cases) {
        server.AnswerOnce("clip", partial("bytes 0-3/8", "0123"));
        server.Answer("clip", second);
        stream = client->OpenStream(server.Url("clip"));
        EXPECT_THAT(FailureOfReading(), HasSubstr(reason));
    }
    EXPECT_THAT(FailureOf([&] { client->OpenStream(server.Url("missing"))->Size(); }), HasSubstr("404"));
    EXPECT_THAT(FailureOf([&] { client->OpenStream("file:///etc/passwd")->Size(); }), HasSubstr("address"));
}

TEST_F(HttpStreamTest, AbortEndsTheBlockedCallAndAllLaterOnes) {
    Open(2000, {.stallAfterBytes = 1000});
    EXPECT_TRUE(Reads(0, 1000));
    // launch::async gives the reader a thread of its own; a deferred call would not start before
    // get. The timeout after 50 ms then shows that it is blocked behind byte 1000.
    auto reader = std::async(std::launch::async, [&] { return FailureOfReading(); });
    EXPECT_EQ(reader.wait_for(50ms), std::future_status::timeout);
    stream->Abort();
    EXPECT_THAT(reader.get(), HasSubstr("aborted"));
    EXPECT_THAT(FailureOf([&] { stream->Size(); }), HasSubstr("aborted"));
    EXPECT_THAT(FailureOf([&] { stream->Seek(0); }), HasSubstr("aborted"));
}

}  // namespace
}  // namespace reelpath
