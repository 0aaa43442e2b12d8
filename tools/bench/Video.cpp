// Playback of a 10 s 1080p30 clip: its cost beside mpv's, the time to its first picture, and how smooth it is.

#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "engine/scene/Scene.h"
#include "engine/system/Background.h"
#include "engine/ui/Layout.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestServer.h"

namespace reelpath::bench {
namespace {

constexpr double kPicturesPerSecond = 30;

// The paths are relative to the object that bears them: the display climbs over Canvas to Stage
// and down to Player. Moving an object in the tree means changing these paths too.
constexpr std::string_view kStage = R"(
<Object name="Stage">
  <VideoPlayer name="Player"/>
  <Camera name="Camera" z="-10"/>
  <Canvas name="Canvas" camera="../Camera">
    <VideoDisplay name="Display" anchor="stretch" player="../../Player"/>
  </Canvas>
</Object>)";

// An engine that shows one player.
struct Cinema {
    explicit Cinema(const EngineOptions& options)
        : engine(options),
          player(Scene::Get().Root().Adopt(Layout::Build(kStage, "stage")).Find<VideoPlayer>("Player")) {}

    // Failure ends the loop as well, so a clip that cannot play throws instead of spinning for
    // ever. The handler writes to the local `last`, so the subscription must not outlive this
    // call.
    void RunUntil(VideoEvent awaited, const std::function<void()>& frame) {
        std::optional<VideoEvent> last;
        const Subscription listening = player.onEvent.Subscribe([&](VideoEvent event) {
            if (event == awaited || event == VideoEvent::Failed) last = event;
        });
        while (!last) frame();
        if (last != awaited) throw Error("the clip does not play");
    }

    // Frames follow each other at once here, so that the figure is not rounded to a frame.
    void ShowFirstPicture(const std::string& location) {
        player.Open(location, false);
        RunUntil(VideoEvent::FirstFrameReady, [&] {
            // A short sleep instead of a whole frame keeps the measured time fine-grained, at
            // about 0.1 ms a turn.
            usleep(100);
            engine.Update(0);
        });
        engine.Draw();
    }

    // Must stay declared above `player`: members are initialised in this order, and the player
    // comes out of a Scene that is used only once the engine is built.
    Engine engine;
    VideoPlayer& player;
};

struct Cost {
    double cpuSeconds;
    double peakMegabytes;
};

// Runs in a process of its own. None when that fails.
std::optional<Cost> CostOf(const std::vector<std::string>& command) {
    // execvp takes a null-terminated array of mutable pointers but does not change the words,
    // which is why the const can be cast away. The pointers lead into `command`, which outlives
    // the call.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    // execvp returns only when it fails, with -1, which the parent sees as a non-zero status.
    // _exit skips the exit handlers and stream buffers that the child has copied from its parent.
    if (child == 0) _exit(execvp(arguments[0], arguments.data()));

    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier children do not add to the figures.
    if (wait4(child, &status, 0, &usage) != child || status != 0) return std::nullopt;
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    // Linux gives ru_maxrss in kilobytes, hence the division. A time of 2 s and 500,000 µs counts
    // as 2.5 s.
    return Cost{seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

void CompareWithMpv(const std::string& clip) {
    constexpr std::string_view kWhat = "playback beside mpv";
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return Skip(kWhat, "no display; try xvfb-run -s '-screen 0 1920x1080x24'");
    }
    const auto theirs = CostOf({"mpv", "--no-config", "--vo=gpu", "--gpu-sw=yes", "--ao=null", "--really-quiet", clip});
    if (!theirs) return Skip(kWhat, "mpv is absent or fails");
    // mpv's failure only skips the comparison, but value() throws when our own playback fails, so
    // that cannot pass unnoticed.
    const Cost ours = CostOf({"/proc/self/exe", "--play", clip}).value();
    Note("playback: CPU time", ours.cpuSeconds, "s");
    Report("playback: CPU time beside mpv's", ours.cpuSeconds / theirs->cpuSeconds, 1, "times");
    Note("playback: peak memory", ours.peakMegabytes, "MB");
    Report("playback: peak memory beside mpv's", ours.peakMegabytes / theirs->peakMegabytes, 1, "times");
}

void FirstPicture(Cinema& cinema, const std::string& file, const std::string& url) {
    const auto timeOf = [&](const std::string& location) {
        return MedianMs(
            31, [&] { cinema.ShowFirstPicture(location); },
            [&] {
                // Brings the player back to a closed state before each opening, with a few frames
                // to settle, so that no run profits from the clip before it.
                cinema.player.Close();
                for (int i = 0; i < 5; ++i) cinema.engine.RunFrame();
            });
    };
    const double local = timeOf(file);
    Note("open to first picture, from a file", local, "ms");
    Report("open to first picture over HTTPS, beside that", timeOf(url) / local, 1.25, "times");
}

// Plays the clip, then the same again as a loop until it has wrapped.
void Smoothness(Cinema& cinema, const std::string& url) {
    VideoPlayer& player = cinema.player;
    int blackFrames = 0;
    double worstLag = 0;
    // Runs for the first playback and for the looped one, so both figures cover the two together.
    // A frame for which no lag is known counts as 0.
    const auto frame = [&] {
        cinema.engine.RunFrame();
        blackFrames += !player.HasPicture();
        worstLag = std::max(worstLag, std::abs(player.GetStatistics().lagBehindSound.value_or(0)));
    };
    player.Open(url, true);
    cinema.RunUntil(VideoEvent::FinishedPlaying, frame);
    // Copied here so that the looped playback below does not enter the share of dropped pictures.
    const VideoPlayer::Statistics played = player.GetStatistics();

    player.SetLooping(true);
    player.Open(url, true);
    double lastShown = 0;
    double wrapSeconds = 0;
    // Looks only at frames that bring a new picture. `before` holds the time of the previous one,
    // so a smaller time means that the clip has wrapped: after 9.93 and 9.97 comes 0.0, and the
    // wall time since the 9.97 picture becomes wrapSeconds.
    for (double before = 0; wrapSeconds == 0;) {
        const int shown = player.GetStatistics().shownPictures;
        frame();
        if (player.GetStatistics().shownPictures == shown) continue;
        if (player.Time() < std::exchange(before, player.Time())) wrapSeconds = WallSeconds() - lastShown;
        lastShown = WallSeconds();
    }
    // The same player serves FirstPicture afterwards, which should not inherit the looping.
    player.SetLooping(false);

    Report("black frames between two clips", blackFrames, 0, "");
    // One picture's interval is the normal gap, so it is taken off: at 30 pictures a second a gap
    // of 50 ms is 1.5 intervals, or 0.5 frames late. An early wrap counts as 0.
    Report("lateness of a loop's wrap", std::max(wrapSeconds * kPicturesPerSecond - 1, 0.0), 1, "frames");
    Report("dropped pictures", 100.0 * played.droppedPictures / (played.droppedPictures + played.shownPictures), 1,
           "%");
    Report("largest distance of picture and sound", worstLag * 1000, 40, "ms");
}

void ManyOpens(Cinema& cinema, const std::string& url) {
    // Opens that many clips more, on top of those before: 20 and then 180 make the 200 of the
    // report. Starting from the figure after 20 keeps one-time allocations out of the growth.
    const auto memoryAfter = [&](int opens) {
        for (int i = 0; i < opens; ++i) cinema.ShowFirstPicture(url);
        for (int i = 0; i < 30; ++i) cinema.engine.RunFrame();
        // The decoders of the clips left are taken down by other threads.
        for (const double start = WallSeconds(); Background::Get().IsComputing() && WallSeconds() - start < 5;) {
            cinema.engine.RunFrame();
        }
        return HeldMegabytes();
    };
    const double early = memoryAfter(20);
    Report("memory after 200 opens, over that after 20", memoryAfter(180) - early, 10, "MB");
}

}  // namespace

void PlayInWindow(const std::string& clip) {
    // Declared before the Cinema, so that the folder is removed only after the engine is gone.
    const TemporaryFolder data;
    EngineOptions options = OffscreenOptions(data, Clock::Mode::Real);
    options.window.offscreen = false;
    Cinema cinema(options);
    cinema.player.Open(clip, true);
    cinema.RunUntil(VideoEvent::FinishedPlaying, [&] { cinema.engine.RunFrame(); });
}

void Video() {
    const TemporaryFolder data;
    const std::string clip = MakeLargeClip(data / "clip.mp4");
    // Comes before the server and the Cinema exist, so that neither runs beside the two players
    // being measured.
    CompareWithMpv(clip);

    TestServer server;
    server.ServeFile("clip.mp4", ReadFile(clip));
    EngineOptions options = OffscreenOptions(data, Clock::Mode::Real);
    // Has to be set before the Cinema is built from these options, as the clip comes over HTTPS
    // with the test server's own certificate.
    options.http.caFile = server.CertificateFile();
    Cinema cinema(options);
    ManyOpens(cinema, server.Url("clip.mp4"));
    Smoothness(cinema, server.Url("clip.mp4"));
    FirstPicture(cinema, clip, server.Url("clip.mp4"));
}

}  // namespace reelpath::bench
