/*
 * Checks the rules for file names, addresses and sizes, then runs the downloader against a test
 * server. A run takes the Video rows of one chapter, or of all for chapter 0, asks for sizes with
 * HEAD, fetches with GET what is not already whole, and reports through callbacks. The fixture
 * writes those callbacks down, and the tests compare them with the saved files, the requests that
 * the server saw and the log. Tables and server faults are mostly set before Begin() starts the
 * game, and Run() then waits for the finished callback.
 */
#include "core/UrlHelper.h"
#include "media/DownloadRules.h"
#include "media/VideoDownloader.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

TEST(DownloadRules, NamesThatWouldLeaveTheVideoFolderAreRefused) {
    for (const char* name : {"", ".", "..", "../x", "a/b", "..\\x", "/abs"}) {
        EXPECT_FALSE(DownloadRules::IsSafeFileName(name)) << name;
    }
    // The length is given because a string_view made from the bare literal would stop at the zero
    // byte and test only "a", which is a good name.
    EXPECT_FALSE(DownloadRules::IsSafeFileName(std::string_view("a\0b", 3)));
    // Dots are refused only where the whole name is "." or "..". A name that merely begins with
    // them, such as "..mp4", stays in the folder and is allowed.
    for (const char* name : {"clip01.mp4", "a b.mp4", "..mp4", ".hidden"}) {
        EXPECT_TRUE(DownloadRules::IsSafeFileName(name)) << name;
    }
}

TEST(DownloadRules, AnAddressOnTheGamesServerIsFilledWithItsOrigin) {
    constexpr std::string_view kOrigin = "https://localhost:41234";
    struct Case {
        std::string_view url;
        std::string_view origin;
        std::string_view address;
        // The name that the file-name check then sees, and whether it lets it through.
        std::string_view fileName;
        bool usable = true;
    };
    const Case cases[] = {
        {"{0}/videos/c1_arrival.mp4", kOrigin, "https://localhost:41234/videos/c1_arrival.mp4", "c1_arrival.mp4"},
        {"{0}/videos/a.mp4", "https://localhost:41234//", "https://localhost:41234/videos/a.mp4", "a.mp4"},
        {"https://cdn.test/v/b.mp4", kOrigin, "https://cdn.test/v/b.mp4", "b.mp4"},
        // Only a leading mark stands for the server; the origin is put in as text, never read as a format.
        {"https://cdn.test/{0}/c.mp4", kOrigin, "https://cdn.test/{0}/c.mp4", "c.mp4"},
        {"{0}/v/{0}.mp4", "https://h.test/{1}", "https://h.test/{1}/v/{0}.mp4", "{0}.mp4"},
        {"{1}/d.mp4", kOrigin, "{1}/d.mp4", "d.mp4"},
        {"{0}/", kOrigin, "https://localhost:41234/", "", false},
        {"{0}/videos/..", kOrigin, "https://localhost:41234/videos/..", "..", false},
        {"{0}/videos/%2E%2E", kOrigin, "https://localhost:41234/videos/%2E%2E", "..", false},
        {"", kOrigin, "", "", false},
    };
    for (const Case& c : cases) {
        const std::string address = DownloadRules::FilledAddress(c.url, c.origin);
        EXPECT_EQ(address, c.address) << c.url;
        // The name is taken from the filled address, as the download would see it. It keeps ".mp4"
        // and has its escapes decoded: "%2E%2E" comes out as "..", so a check on the raw address
        // would miss it.
        const std::string name = UrlHelper::GetFileNameWithoutExtension(address);
        EXPECT_EQ(name, c.fileName) << c.url;
        EXPECT_EQ(DownloadRules::IsSafeFileName(name), c.usable) << c.url;
    }
}

TEST(DownloadRules, SizesProgressAndCompleteness) {
    // Halves round away from zero: 1152 bytes are 1.125 KB.
    const std::pair<std::int64_t, const char*> texts[] = {
        {0, "0 B"},        {512, "512 B"},       {1023, "1023 B"},        {1536, "1.5 KB"},
        {1048576, "1 MB"}, {1234567, "1.18 MB"}, {5LL << 40, "5120 GB"},  {1152, "1.13 KB"},
        {1664, "1.63 KB"}, {1048575, "1024 KB"}, {1023 << 20, "1023 MB"},
    };
    // Units step by 1024 with at most two decimals and no trailing zeros: 1234567 / 1048576 is
    // 1.177, shown as 1.18 MB. The unit is chosen before rounding, so 1048575 bytes read 1024 KB
    // and not 1 MB. GB is the largest unit, which is why five times 2 to the 40th gives 5120 GB.
    for (const auto& [bytes, text] : texts) EXPECT_EQ(DownloadRules::FormatBytes(bytes), text) << bytes;

    // Spaces around the number are ignored, and the size may exceed 32 bits. A sign, a fraction or
    // trailing letters make the whole text invalid instead of giving the part that could be read.
    EXPECT_EQ(DownloadRules::ParseSize(" 42 "), 42);
    EXPECT_EQ(DownloadRules::ParseSize("9000000000"), 9000000000LL);
    for (const char* bad : {"", "abc", "12x", "-3", "1.5"}) EXPECT_EQ(DownloadRules::ParseSize(bad), std::nullopt);

    // A total of zero gives 0 instead of a division by zero. Other results are held between 0 and
    // 1, so 20 of 10 is 1 and -1 of 10 is 0.
    EXPECT_EQ(DownloadRules::Fraction(5, 0), 0);
    EXPECT_EQ(DownloadRules::Fraction(-1, 10), 0);
    EXPECT_FLOAT_EQ(DownloadRules::Fraction(5, 10), 0.5f);
    EXPECT_EQ(DownloadRules::Fraction(20, 10), 1);

    EXPECT_TRUE(DownloadRules::IsComplete(10, 10));
    EXPECT_FALSE(DownloadRules::IsComplete(9, 10));
    // No value stands for a file whose size is not known, which can never count as complete.
    EXPECT_FALSE(DownloadRules::IsComplete(std::nullopt, 10));
    EXPECT_FALSE(DownloadRules::IsComplete(0, 0));  // an unknown size never passes an empty file
}

// The game with a Video table of the server's files, and a downloader whose callbacks are written down.
class Downloads : public UnstartedGameTest {
protected:
    // Rows 1 and 3 share one address in chapter 1, so that chapter has two rows but one file. The
    // game is not started here, so a test can still replace the table or spoil a file before
    // Begin().
    void SetUp() override {
        server.ServeFile("v/a.mp4", a);
        server.ServeFile("v/b.mp4", b);
        server.ServeFile("v/c.mp4", c);
        WriteTable("Video", fmt::format(R"({{"Id":1,"Name":"a","Chapter":1,"Url":"{}"}})"
                                        "\n"
                                        R"({{"Id":2,"Name":"b","Chapter":2,"Url":"{}"}})"
                                        "\n"
                                        R"({{"Id":3,"Name":"a again","Chapter":1,"Url":"{}"}})"
                                        "\n"
                                        R"({{"Id":4,"Name":"c","Chapter":3,"Url":"{}"}})",
                                        Url("a.mp4"), Url("b.mp4"), Url("a.mp4"), Url("c.mp4")));
    }

    void Begin() {
        Start();
        // The downloader is fetched only after Start(), and its callbacks are set before the first
        // DownLoad, so no report is lost. Each phase adds a word and a space, which makes the
        // order of a run readable as one string.
        downloader = VideoDownloader::Instance();
        downloader->OnGetTotalDownloadSize = [this] { phases += "size "; };
        downloader->OnDownload = [this] { phases += "download "; };
        downloader->OnProgressUpdate = [this](float fraction, const std::string& text) {
            fractions.push_back(fraction);
            texts.push_back(text);
        };
        downloader->OnDownloadFinished = [this] { phases += "finished "; };
    }

    void Run(int chapter) {
        // The records are emptied before the call. Otherwise the "finished " of an earlier run
        // would end the wait at once and the old progress would mix with the new.
        phases.clear();
        fractions.clear();
        texts.clear();
        downloader->DownLoad(chapter);
        game->WaitUntil([&] { return phases.ends_with("finished "); }, "the run's end");
    }

    std::string Url(std::string_view name) const { return server.Url(fmt::format("v/{}", name)); }
    Path VideoFolder() const { return dataFolder.Get() / "Video"; }
    std::string Saved(std::string_view name) const { return ReadFile(VideoFolder() / name); }
    // The server's list grows through the whole test and Run() does not empty it, so a later check
    // sees the requests of all runs so far. Requests outside /v/ are the game's own and are left
    // out.
    std::vector<std::string> Asked(std::string_view method) const {
        std::vector<std::string> paths;
        for (const ServerRequest& request : server.Requests()) {
            if (request.method == method && request.path.starts_with("/v/")) paths.push_back(request.path);
        }
        return paths;
    }

    // The first file is large enough to be stopped partway, and the three sizes differ, so a
    // mixed-up file or total would show.
    const std::string a = std::string(300'000, 'a');
    const std::string b = std::string(2000, 'b');
    const std::string c = std::string(700, 'c');
    VideoDownloader* downloader = nullptr;
    std::string phases;
    std::vector<float> fractions;
    std::vector<std::string> texts;
};

TEST_F(Downloads, AChaptersFilesArriveWithTheirProgress) {
    Begin();
    // No row has the chapter -1, so not even a size may be asked for.
    downloader->DownLoad(-1);
    Settle();
    EXPECT_THAT(Asked("HEAD"), IsEmpty());

    // The server stops after 100,000 of the 300,000 bytes, a third of the file, and waits for
    // ReleaseStalls(). This holds the run in a state where progress lies between 0 and 1.
    server.ServeFile("v/a.mp4", a, {.stallAfterBytes = 100'000});
    downloader->DownLoad(1);
    // Partway, the progress tells of the bytes that have come.
    game->WaitUntil([&] { return !fractions.empty() && fractions.back() > 0; }, "progress");
    EXPECT_LT(fractions.back(), 1);
    // The final name must not exist before the file is whole, since a later run would take
    // whatever stands there for a finished video if its size matched.
    EXPECT_FALSE(std::filesystem::exists(VideoFolder() / "a.mp4"));
    server.ReleaseStalls();
    game->WaitUntil([&] { return phases.ends_with("finished "); }, "the run's end");

    EXPECT_EQ(phases, "size download finished ");
    EXPECT_EQ(Saved("a.mp4"), a);
    EXPECT_EQ(downloader->downloadList.size(), 1);  // the second row of the same address adds nothing
    EXPECT_EQ(downloader->downloadList[0].fileSize, std::ssize(a));
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(fractions.back(), 1);
    // 300,000 / 1024 is 292.97, and both sides agree once everything has come.
    EXPECT_EQ(texts.back(), "292.97 KB/292.97 KB");
    EXPECT_THAT(Asked("GET"), ElementsAre("/v/a.mp4"));
    EXPECT_FALSE(std::filesystem::exists(VideoFolder() / "a.mp4.part"));
    EXPECT_EQ(log.Take("All downloads completed!"), 1);
}

TEST_F(Downloads, WholeFilesAreKeptAndOthersReplaced) {
    // This file has the right size but other content. Only sizes are compared, so it is kept, and
    // its content shows that it was not fetched again. The b file has another size and is
    // replaced.
    ReplaceFile(VideoFolder() / "a.mp4", std::string(a.size(), 'x'));
    ReplaceFile(VideoFolder() / "b.mp4", "an older, shorter b");
    Begin();
    Run(0);

    EXPECT_EQ(Saved("a.mp4"), std::string(a.size(), 'x'));
    EXPECT_EQ(Saved("b.mp4"), b);
    EXPECT_EQ(Saved("c.mp4"), c);
    EXPECT_THAT(Asked("HEAD"), ElementsAre("/v/a.mp4", "/v/b.mp4", "/v/c.mp4"));
    EXPECT_THAT(Asked("GET"), ElementsAre("/v/b.mp4", "/v/c.mp4"));
    // The kept file counts at once.
    const auto total = static_cast<float>(a.size() + b.size() + c.size());
    // The total is 302,700 bytes, of which the kept file is 300,000, so the first report is
    // already about 0.99.
    EXPECT_FLOAT_EQ(fractions.front(), a.size() / total);
    EXPECT_EQ(fractions.back(), 1);

    // A later run finds everything whole.
    Run(0);
    // The list still holds only the first run's two fetches, so the second run asked for no file.
    EXPECT_THAT(Asked("GET"), ElementsAre("/v/b.mp4", "/v/c.mp4"));
    EXPECT_EQ(log.Take("All downloads completed!"), 2);
}

TEST_F(Downloads, ADroppedConnectionFailsOnlyItsItem) {
    // The connection breaks after 1000 of 2000 bytes. The old file must survive this, so the new
    // bytes cannot be written over it while they arrive.
    server.ServeFile("v/b.mp4", b, {.dropAfterBytes = 1000});
    ReplaceFile(VideoFolder() / "b.mp4", "the old b");
    Begin();
    Run(0);

    EXPECT_EQ(phases, "size download finished ");
    EXPECT_EQ(Saved("b.mp4"), "the old b");
    EXPECT_FALSE(std::filesystem::exists(VideoFolder() / "b.mp4.part"));
    EXPECT_EQ(Saved("a.mp4"), a);
    EXPECT_EQ(Saved("c.mp4"), c);
    // The missing file's size stays in the total, so a run with a failed item does not end at 1.
    EXPECT_LT(fractions.back(), 1);
    EXPECT_EQ(log.Take("Download failed: " + Url("b.mp4")), 1);
    EXPECT_EQ(log.Take("Downloads finished: 1 of 3 failed."), 1);
    EXPECT_EQ(log.Take("All downloads completed!"), 0);

    // The next run fetches it again, whole.
    Run(0);
    // The server was not told to change, and the half file is gone, so this run fetched all 2000
    // bytes from the beginning.
    EXPECT_EQ(Saved("b.mp4"), b);
    EXPECT_EQ(log.Take("All downloads completed!"), 1);
}

TEST_F(Downloads, AnErrorReplyIsNeverKeptAsAVideo) {
    server.AnswerWith("v/b.mp4", [](const ServerRequest& request) {
        // The size request succeeds and only the fetch fails. The downloader therefore cannot rely
        // on the first answer and has to look at the status of the second, or the error page would
        // replace the video.
        if (request.method == "HEAD") return ServerReply{.headers = {{"Content-Length", "2000"}}};
        return ServerReply{.status = 503, .body = "<html>try later</html>"};
    });
    // This address fails for both methods. The failed size request is logged, but the item still
    // counts once among the failed downloads.
    server.Answer("v/c.mp4", {.status = 404, .body = "<html>gone</html>"});
    ReplaceFile(VideoFolder() / "b.mp4", "the old b");
    Begin();
    Run(0);

    EXPECT_EQ(Saved("b.mp4"), "the old b");
    EXPECT_FALSE(std::filesystem::exists(VideoFolder() / "c.mp4"));
    EXPECT_EQ(Saved("a.mp4"), a);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VideoFolder())) {
        names.push_back(entry.path().filename().string());
    }
    // Listing the whole folder also catches leftovers under other names, such as a ".part" file or
    // a saved error page.
    EXPECT_THAT(names, testing::UnorderedElementsAre("a.mp4", "b.mp4"));
    EXPECT_EQ(log.Take("HEAD request failed for " + Url("c.mp4")), 1);
    EXPECT_EQ(log.Take("Download failed: "), 2);
    EXPECT_EQ(log.Take("Downloads finished: 2 of 3 failed."), 1);
}

TEST_F(Downloads, AddressesWithoutAUsableNameFailAndWriteNothingElsewhere) {
    // This replaces the fixture's table. The first four addresses end in an empty name, ".", ".."
    // and an escaped "..\x", and only the fifth gives a usable file name.
    WriteTable("Video", fmt::format(R"({{"Id":1,"Chapter":1,"Url":"{}"}})"
                                    "\n"
                                    R"({{"Id":2,"Chapter":1,"Url":"{}"}})"
                                    "\n"
                                    R"({{"Id":3,"Chapter":1,"Url":"{}"}})"
                                    "\n"
                                    R"({{"Id":4,"Chapter":1,"Url":"{}"}})"
                                    "\n"
                                    R"({{"Id":5,"Chapter":1,"Url":"{}"}})",
                                    Url(""), Url("."), Url(".."), Url("..%5Cx"), Url("c.mp4")));
    Begin();
    Run(1);

    EXPECT_EQ(Saved("c.mp4"), c);
    // The refused names are turned away before the fetch, so the server sees a GET for the one
    // good file alone.
    EXPECT_THAT(Asked("GET"), ElementsAre("/v/c.mp4"));
    EXPECT_EQ(fractions.back(), 1);  // the refused items do not hold the total back
    EXPECT_EQ(log.Take("Download failed: "), 4);
    EXPECT_EQ(log.Take("Downloads finished: 4 of 5 failed."), 1);
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Get())) {
        if (entry.is_regular_file() && entry.path().parent_path() == VideoFolder()) ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Get() / "..\\x"));
}

TEST_F(Downloads, ASecondCallDuringARunStartsNoOtherRun) {
    // Holding the first size request keeps the run in its first phase, so the second call surely
    // falls into the middle of it.
    const HeldReply held = server.Hold("v/a.mp4");
    Begin();
    downloader->DownLoad(1);
    game->WaitUntil([&] { return held.HasArrived(); }, "the first size request");
    downloader->DownLoad(0);  // adds b and c for the next run
    EXPECT_EQ(downloader->downloadList.size(), 3);
    held.Release();
    game->WaitUntil([&] { return phases.ends_with("finished "); }, "the run's end");
    Settle();

    EXPECT_EQ(phases, "size download finished ");
    // The added files are in the list, but the run keeps to what it started with and asks for no
    // size of theirs. The later Run(0) is what fetches them.
    EXPECT_THAT(Asked("HEAD"), ElementsAre("/v/a.mp4"));
    EXPECT_FALSE(downloader->isDownloading);
    Run(0);
    EXPECT_EQ(Saved("b.mp4"), b);
    EXPECT_EQ(log.Take("All downloads completed!"), 2);
}

TEST_F(Downloads, ACallFromTheFinishedHandlerWaitsForTheNextRun) {
    Begin();
    int finishes = 0;
    // This replaces the handler from Begin(), so it has to add "finished " itself, or Run() would
    // wait for a word that never comes.
    downloader->OnDownloadFinished = [&] {
        EXPECT_TRUE(downloader->isDownloading);
        // The run still counts as going on inside its own handler, so this call only adds to the
        // list. The count limits it to the first finish, so a wrongly started second run would end
        // and show as two finishes instead of repeating itself.
        if (++finishes == 1) downloader->DownLoad(0);
        phases += "finished ";
    };
    Run(1);
    Settle();

    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(downloader->isDownloading);
    EXPECT_EQ(downloader->downloadList.size(), 3);
    // The two added files are in the list but were not fetched, which shows that the call began no
    // run of its own.
    EXPECT_THAT(Asked("GET"), ElementsAre("/v/a.mp4"));
}

TEST_F(Downloads, WithNoSizeKnownTheFractionStaysZero) {
    // The server breaks off each request for these files, the size requests included, so the total
    // stays zero.
    server.Answer("v/a.mp4", ServerReply::Drop());
    server.Answer("v/b.mp4", ServerReply::Drop());
    server.Answer("v/c.mp4", ServerReply::Drop());
    Begin();
    Run(0);

    // With a total of zero the fraction is 0 and not the result of a division. Each also holds for
    // an empty list, so the text checked next is what proves that progress was reported at all.
    EXPECT_THAT(fractions, testing::Each(0.0f));
    EXPECT_EQ(texts.back(), "0 B/0 B");
    EXPECT_EQ(log.Take("HEAD request failed for "), 3);
    EXPECT_EQ(log.Take("Download failed: "), 3);
    EXPECT_EQ(log.Take("Downloads finished: 3 of 3 failed."), 1);
}

}  // namespace
}  // namespace reelpath
