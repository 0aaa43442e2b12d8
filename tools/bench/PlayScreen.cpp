// Playback in the real play screen with the local server, in real time: the gap between a story's clips with its three
// server calls, and a 10 s 1080p30 clip played whole under a subtitle line that changes every half second.

#include <algorithm>
#include <set>

#include "api/Json.h"
#include "bench/Bench.h"
#include "bench/ServedGame.h"
#include "core/AssetUtility.h"
#include "core/form/UIExtension.h"
#include "engine/ui/Label.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"
#include "playtest/Widgets.h"

namespace reelpath::bench {
namespace {

// Odd, so that one measured gap is the middle one. LengthenStory writes one story more than this,
// ids 9001 to 9022: the 21 gaps lead into 9001 to 9021, and 9022 holds the large clip.
constexpr int kGaps = 21;
constexpr int kFirstStory = 101;
constexpr int kFirstExtraId = 9001;
constexpr std::string_view kLargeClip = "bench_1080p";
constexpr double kLineSeconds = 0.5;
// One subtitle line for each half second: 10 s / 0.5 s = 20 lines.
constexpr int kLines = static_cast<int>(kLargeClipSeconds / kLineSeconds);
constexpr char kSubtitle[] = "PlayForm:Subtitles/SubtitlesText";

// Rounds to the nearest millisecond, since products such as 19 * 0.5 + 0.45 may fall just short of
// a whole one: 9.95 gives 00:00:09,950. The hours are fixed at 00, so the time has to stay below
// one hour.
std::string SrtTime(double seconds) {
    const int ms = static_cast<int>(seconds * 1000 + 0.5);
    return fmt::format("00:{:02}:{:02},{:03}", ms / 60'000, ms / 1000 % 60, ms % 1000);
}

// Numbers the lines from 1 and puts the number into the text too, so that no two are alike and
// WholeClip can count them by their text. Each line ends 50 ms before the next begins: the second
// runs from 00:00:00,500 to 00:00:00,950.
std::string Subtitles() {
    std::string srt;
    for (int line = 0; line < kLines; ++line) {
        const double start = line * kLineSeconds;
        srt += fmt::format("{}\n{} --> {}\nLine {}: the lights of the old cinema come on, one by one.\n\n", line + 1,
                           SrtTime(start), SrtTime(start + kLineSeconds - 0.05), line + 1);
    }
    return srt;
}

// After the sample's first story comes a run of plain stories with the sample's clips and their subtitles, and then
// one with the large clip; then the sample goes on.
void LengthenStory(const GameFolder& folder) {
    const std::string storyTable = AssetUtility::GetDataTableAsset("Story");
    const std::string dramaTable = AssetUtility::GetDataTableAsset("Drama");
    std::string stories = ReadFile(folder / storyTable);
    std::string dramas = ReadFile(folder / dramaTable);

    // The table holds one JSON record a line, and its first line has to be the record of the first
    // story, the one that PlayScreen opens.
    const size_t firstLine = dramas.find('\n');
    nlohmann::json drama = ParseJson(dramas.substr(0, firstLine));
    // Read before the next line overwrites it; the last added story takes it over, which joins the
    // run back to the sample's own story.
    const int onward = drama.at("passNextId");
    drama["passNextId"] = kFirstExtraId;
    // The record serves as the pattern for the added ones below, so without its reward neither the
    // first story nor the added ones give any.
    drama.erase("reward");
    dramas.replace(0, firstLine, drama.dump());

    for (int i = 0, id = kFirstExtraId; i <= kGaps; ++i, ++id) {
        // Neighbours have to differ, because BetweenClips notices the next clip by its changed
        // location. The even places, 0 to 20, take c1_list, the odd ones c1_switch, and place 21
        // the large clip.
        const std::string clip = i == kGaps ? std::string(kLargeClip) : i % 2 ? "c1_switch" : "c1_list";
        // Replaces these four keys and keeps the rest of the first story's record. The chain runs
        // 9001 to 9002 and so on up to 9022, which leads onward.
        drama.update({{"Id", id}, {"storyId", id}, {"videoId", clip}, {"passNextId", i < kGaps ? id + 1 : onward}});
        dramas += drama.dump() + '\n';
        stories += fmt::format(R"({{"Id":{0},"chapter":1,"type":2,"relativeId":{0}}})", id) + '\n';
    }
    folder.Write(storyTable, stories);
    folder.Write(dramaTable, dramas);
    // Each language's folder gets the same file, so the large clip has its lines whichever of
    // these languages the game shows.
    for (const auto& language : std::filesystem::directory_iterator(folder / "Media/Subtitles")) {
        folder.Write(Path("Media/Subtitles") / language.path().filename() / fmt::format("{}.srt", kLargeClip),
                     Subtitles());
    }
}

// The sample's clips and the large one.
void GatherVideos(const TemporaryFolder& videos) {
    // The links hold the path just as it is built here, so REELPATH_GAME_DIR has to be absolute: a
    // relative target would be looked up from the temporary folder.
    for (const auto& clip : std::filesystem::directory_iterator(Path(REELPATH_GAME_DIR) / "../videos")) {
        std::filesystem::create_symlink(clip.path(), videos / clip.path().filename());
    }
    MakeLargeClip(videos / fmt::format("{}.mp4", kLargeClip));
}

// The last picture first shows for its own time, up to the clip's end; only what follows is waiting. Each moment is
// taken once the frame in which it falls has been drawn.
void BetweenClips(ServedGame& game, VideoPlayer& player) {
    std::vector<double> gaps, waits;
    int blackFrames = 0;
    while (gaps.size() < kGaps) {
        const std::string clip = player.Location();
        // Only the last second of a clip is played, which keeps 21 gaps short and still gives each
        // clip a real ending.
        player.Seek(player.Duration() - 1);
        int shown = 0;
        double lastShown = 0;
        bool hasEnded = false;
        std::optional<double> ended;
        // Declared after the variables that its handler refers to, so it is destroyed before them.
        // The check of the location leaves out an end that belongs to another clip.
        const Subscription endWatch = player.onEvent.Subscribe(
            [&](VideoEvent event) { hasEnded |= event == VideoEvent::FinishedPlaying && player.Location() == clip; });
        // Asked once after each frame has been drawn.
        game.RunUntil("the next clip", [&] {
            blackFrames += !player.HasPicture();
            // The test below relies on this count starting over with each clip: once the location
            // has changed, a count above zero means that the new clip's first picture is up.
            const int now = player.GetStatistics().shownPictures;
            if (player.Location() != clip) return now > 0;
            // The time moves only when the count has changed since the last frame: for counts of
            // 40, 41 and 41 it is that of the second frame.
            if (std::exchange(shown, now) != now) lastShown = WallSeconds();
            if (hasEnded && !ended) ended = WallSeconds();
            return false;
        });
        // Without the end event there is no moment to count the wait from, and `ended` would be
        // read while empty.
        if (!ended) throw Error("the clip {} did not end before the next one began", clip);
        // With the last picture at 10.00 s, the end at 10.03 s and the next clip's picture at
        // 10.08 s, the gap is 80 ms and the wait 50 ms.
        gaps.push_back((WallSeconds() - lastShown) * 1000);
        waits.push_back((WallSeconds() - *ended) * 1000);
    }
    Report("play screen: a clip's last picture to the next one's first, median", Median(gaps), 100, "ms");
    Note("play screen: the same, longest", std::ranges::max(gaps), "ms");
    Note("play screen: a clip's end to the next one's first picture, median", Median(waits), "ms");
    Report("play screen: black frames between a story's clips", blackFrames, 0, "");
}

// Compares the clip's name taken out of the location, whereas the two measuring functions compare
// whole locations with one another.
bool IsPlaying(const VideoPlayer& player, std::string_view clip) {
    return player.HasStarted() && VideoUtility::ClipName(player.Location()) == clip;
}

// Frames as the game runs them, each measured by the work of the main thread, which waits for its turn asleep.
void WholeClip(ServedGame& game, VideoPlayer& player) {
    // The frames up to the clip's start run here, outside the measures below.
    game.RunUntil("the large clip", [&] { return IsPlaying(player, kLargeClip); });
    const std::string location = player.Location();
    bool hasEnded = false;
    const Subscription endWatch = player.onEvent.Subscribe(
        [&](VideoEvent event) { hasEnded |= event == VideoEvent::FinishedPlaying && player.Location() == location; });
    const Label& subtitle = Widgets::Find(kSubtitle).Require<Label>();

    std::vector<double> work, intervals;
    std::set<std::string> lines;
    double worstLag = 0;
    VideoPlayer::Statistics played;
    const double wall = WallSeconds(), cpu = CpuSeconds();
    for (double last = wall; !hasEnded;) {
        // The clip has three times its length to finish, 30 s; an end event that never came would
        // otherwise keep the loop running for good.
        if (WallSeconds() - wall > 3 * kLargeClipSeconds) throw Error("the large clip does not end");
        const double before = ThreadCpuSeconds();
        game.GetEngine().RunFrame();
        work.push_back((ThreadCpuSeconds() - before) * 1000);
        const double now = WallSeconds();
        // From the end of one frame to the end of the next, sleep included; `last` takes the new
        // time in the same step.
        intervals.push_back((now - std::exchange(last, now)) * 1000);
        // Leaves before the statistics are read, since they would now be the next clip's; `played`
        // keeps the last ones of the large clip.
        if (player.Location() != location) break;
        played = player.GetStatistics();
        // Ahead and behind count alike, and a frame with no known distance counts as none.
        worstLag = std::max(worstLag, std::abs(played.lagBehindSound.value_or(0)));
        // A set, because a line stays up for many frames and is to be counted once.
        if (!subtitle.Text().empty() && Widgets::IsVisible(subtitle.Object())) lines.insert(subtitle.Text());
    }
    const double seconds = WallSeconds() - wall;
    // Adds up all threads, so it can pass 100: 15 s of CPU time in 10 s make 150 %.
    const double cpuShare = (CpuSeconds() - cpu) / seconds * 100;
    // With fewer than 10 of the 20 lines seen, the figures would not stand for playback under
    // changing subtitles.
    if (lines.size() < kLines / 2) throw Error("only {} of the {} subtitle lines were shown", lines.size(), kLines);

    // The share of all pictures due: 3 dropped and 297 shown make 1 %. The lower bound of 1 avoids
    // a division by zero when there were none.
    Report("play screen, 1080p30: dropped pictures",
           100.0 * played.droppedPictures / std::max(1, played.droppedPictures + played.shownPictures), 1, "%");
    Report("play screen, 1080p30: largest picture and sound distance", worstLag * 1000, 40, "ms");
    Note(fmt::format("play screen, 1080p30: subtitle lines shown, of {}", kLines), static_cast<double>(lines.size()),
         "");
    Note("play screen, 1080p30: main thread's work a frame, median", Median(work), "ms");
    Note("play screen, 1080p30: main thread's work a frame, 99th pct.", Percentile(work, 0.99), "ms");
    Note("play screen, 1080p30: frames run", static_cast<double>(work.size()) / seconds, "a second");
    Note("play screen, 1080p30: longest time between two frames", std::ranges::max(intervals), "ms");
    Note("play screen, 1080p30: the game's CPU, all threads", cpuShare, "%");
}

}  // namespace

void PlayScreen() {
    // Declared before the game, so that the folder outlives the server that streams from it.
    const TemporaryFolder videos;
    GatherVideos(videos);
    ServedGame game(Clock::Mode::Real, LengthenStory, videos.Get());
    VideoPlayer& player = *GameManager::MediaPlayer().GetMediaPlayer();
    UIExtension::OpenUIForm(UIFormId::PlayForm, kFirstStory);
    game.RunUntil("the first clip", [&] { return player.HasStarted(); });
    BetweenClips(game, player);
    // The clip of story 9021, whose first picture ended the last gap, is cut short so that the
    // large one follows.
    player.Seek(player.Duration() - 0.5);
    WholeClip(game, player);
}

}  // namespace reelpath::bench
