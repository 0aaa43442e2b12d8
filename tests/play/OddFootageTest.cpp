// Footage as phones, editors, packagers and subtitle tools make it, streamed by the local server in the place of the
// sample's first clip and met by a player: it plays to where its data ends and the story goes on, the back key lands
// where it asks, a turned picture stands upright between bars, subtitles read as written, and what cannot be played
// is told. The addresses that cannot be had are ClipFailureTest's.
#include "engine/system/Window.h"
#include "media/VideoUtility.h"
#include "play/FootageSources.h"
#include "play/SamplePlay.h"
#include "playtest/Iconv.h"
#include "support/Mp4Bytes.h"

namespace reelpath {
namespace {

using namespace testing;
using namespace footage;

constexpr char kFirst[] = "c1_arrival";
constexpr char kNext[] = "c1_ghost";
constexpr char kChosen[] = "c1_list";
constexpr char kFailure[] = "PlayForm:**/Failure";
constexpr char kReturn[] = "PlayForm:**/btn_Close";
constexpr PixelSize kWindow{640, 360};

enum class Check {
    // Plays to `end`, once, and on into the next clip; the back key lands where it asks. Counting pictures.
    Timing,
    // Plays to its end, once, and on, its picture turned by `turn`. Coloured pictures.
    Upright,
    // Plays at least to `end` and on, or fails as a clip that cannot be played does, with what it has played first.
    PlaysOrFails,
    // Fails: the failure, in the game's language, and the way back.
    Fails,
    // The subtitle label shows `line`, or nothing while the clip plays on.
    Line,
    // In the place of the sample's second clip, whose options are due at its eighth second: they come then, and a
    // choice leads on.
    Options,
};

// How the picture is meant to be seen.
enum class Turn { None, Left, Right, Mirror };

struct Footage {
    const char* name;
    // Gives the clip to stream, or empty for the sample's own.
    std::string (*make)(FootageSources&);
    Check check;
    // Timing: where the data ends, and where its first picture, numbered `first`, is due.
    double end = 2;
    double pictureStart = 0;
    int first = 0;
    Turn turn = Turn::None;
    // A warning that the log holds once.
    const char* warning = "";
    Language language = Language::English;
    // Line: the subtitle file as UTF-8, the encoding that it is written in, and what the label shows of it.
    const char* subtitles = "";
    const char* encoding = "";
    const char* line = "";
};

void PrintTo(const Footage& footage, std::ostream* out) {
    *out << footage.name;
}

// The shown picture's (x, y) from the top left, for the planes' (u, v).
Vec2 Shown(Turn turn, Vec2 uv) {
    switch (turn) {
        case Turn::None: return uv;
        case Turn::Left: return {uv.y, 1 - uv.x};
        case Turn::Right: return {1 - uv.y, uv.x};
        case Turn::Mirror: return {1 - uv.x, uv.y};
    }
    return uv;
}

// Of that colour, though the screen's shade over the bottom may darken it.
MATCHER_P3(HasHue, r, g, b, "") {
    const Vec3 wanted(r, g, b);
    const Vec3 shown(arg.r, arg.g, arg.b);
    for (int i = 0; i < 3; ++i) {
        if (wanted[i] > 0 ? shown[i] < 0.5f : shown[i] > 0.15f) return false;
    }
    return true;
}

class OddFootage : public SamplePlay, public WithParamInterface<Footage> {
protected:
    static void SetUpTestSuite() { sources.emplace(); }
    static void TearDownTestSuite() { sources.reset(); }

    OddFootage() {
        options.engine.window.size = kWindow;
        waitsForTheFirstClip = false;
    }

    void SetUp() override {
        const Footage& footage = GetParam();
        const Path built = videosFolder;
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            std::filesystem::create_symlink(entry.path(), videos_ / entry.path().filename());
        }
        videosFolder = videos_.Get();
        if (footage.make) {
            const char* replaced = footage.check == Check::Options ? kNext : kFirst;
            ReplaceFile(videos_ / fmt::format("{}.mp4", replaced), ReadFile(footage.make(*sources)));
        }
        if (*footage.subtitles) {
            gameFolder.Write(fmt::format("Media/Subtitles/{}/{}.srt", SubtitleFolder(footage.language), kFirst),
                             ConvertWithIconv(footage.subtitles, footage.encoding));
        }
        SaveLanguage(footage.language);
        SamplePlay::SetUp();
        watching_ = game->SharedPlayer().onEvent.Subscribe([this](VideoEvent event) {
            if (event == VideoEvent::FinishedSeeking) landedAt_ = game->SharedPlayer().Time();
            if (IsFirstClip()) ++events_[event];
        });
        log.FailOnWarnings();
    }

    bool IsFirstClip() const { return VideoUtility::ClipName(game->SharedPlayer().Location()) == kFirst; }
    int Count(VideoEvent event) const { return events_.contains(event) ? events_.at(event) : 0; }

    // Until the first clip has started or has failed.
    bool StartsOrFails() {
        game->WaitUntil([&] { return game->SharedPlayer().HasStarted() || game->IsShown(kFailure); },
                        "the first clip to start or fail");
        return !game->IsShown(kFailure);
    }

    // Until the next clip starts or the failure shows; gives how far the first clip's time went.
    double PlaysOn() {
        double reached = 0;
        game->WaitUntil(
            [&] {
                if (IsFirstClip()) reached = std::max(reached, game->SharedPlayer().Time());
                return game->IsShown(kFailure) || (game->SharedPlayer().HasStarted() &&
                                                   VideoUtility::ClipName(game->SharedPlayer().Location()) == kNext);
            },
            "the next clip or the failure", 20s);
        return reached;
    }
    // The first clip ended once and the next began, with no failure.
    void ExpectTheStoryWentOn() {
        EXPECT_FALSE(game->IsShown(kFailure));
        EXPECT_EQ(Count(VideoEvent::FinishedPlaying), 1);
        EXPECT_EQ(Count(VideoEvent::Failed), 0);
        EXPECT_EQ(log.Take("cut short"), 0);
    }

    void FailsAndLeaves() {
        game->WaitShown(kFailure);
        EXPECT_EQ(game->Text(std::string(kFailure) + "/Message"), FailureText(GetParam().language));
        EXPECT_EQ(log.Take("Cannot play the video"), 1);
        KeepScreenshot(game->Screenshot(), fmt::format("play-odd-{}", GetParam().name));
        game->Click(kReturn);
        game->WaitForm("StorylineForm");
    }

    Color ColorAt(Vec2 fromCenter) { return game->Screenshot().At(PixelSize(Vec2(kWindow) / 2.f + fromCenter)); }
    // The counting clip's number, from the picture's middle.
    int Picture() { return static_cast<int>(std::lround((ColorAt({0, 0}).g * 219 - 4) / 3)); }
    // The number due at a time of the timeline; the last picture stays while the sound goes on.
    static int PictureAt(const Footage& footage, double time) {
        const int shown = static_cast<int>(std::floor((time - footage.pictureStart) * 10 + 0.01));
        return std::min(69, footage.first + std::max(0, shown));
    }

    static std::string SubtitleFolder(Language language) { return language == Language::Japanese ? "JP" : "EN"; }
    static std::string FailureText(Language language) {
        return language == Language::Japanese ? "この動画は現在再生できません。"
                                              : "This video cannot be played right now.";
    }

    std::optional<double> landedAt_;

private:
    static inline std::optional<FootageSources> sources;
    TemporaryFolder videos_;
    std::map<VideoEvent, int> events_;
    Subscription watching_;
};

TEST_P(OddFootage, PlaysAsAPlayerMeetsIt) {
    const Footage& footage = GetParam();
    switch (footage.check) {
        case Check::Timing: {
            ASSERT_TRUE(StartsOrFails());
            // Near its end the back key asks for five seconds before; the key is read on the next frame.
            game->WaitUntil([&] { return game->SharedPlayer().Time() >= footage.end - 0.75; }, "the end to near");
            EXPECT_EQ(Picture(), PictureAt(footage, game->SharedPlayer().Time()));
            const double asked = game->SharedPlayer().Time() + Driver::kStep.count() - 5;
            landedAt_.reset();
            game->Key("Left");
            game->WaitUntil([&] { return landedAt_.has_value(); }, "the seek");
            EXPECT_NEAR(*landedAt_, asked, 0.02);
            EXPECT_EQ(Picture(), PictureAt(footage, game->SharedPlayer().Time()));
            EXPECT_NEAR(PlaysOn(), footage.end, 0.05);
            ExpectTheStoryWentOn();
            break;
        }
        case Check::Upright: {
            ASSERT_TRUE(StartsOrFails());
            game->WaitUntil([&] { return game->SharedPlayer().Time() >= 0.6; }, "a picture");
            // A picture turned on its side is as high as the window, with bars beside it.
            const bool onItsSide = footage.turn == Turn::Left || footage.turn == Turn::Right;
            const Vec2 shape = onItsSide ? Vec2(kWindow.y * 36.f / 64, kWindow.y) : Vec2(kWindow);
            const auto at = [&](Vec2 uv) {
                const Vec2 shown = Shown(footage.turn, uv);
                return ColorAt({(shown.x - 0.5f) * shape.x, (0.5f - shown.y) * shape.y});
            };
            EXPECT_THAT(at({0.6f, 0.25f}), HasHue(1, 0, 0));
            EXPECT_THAT(at({0.8f, 0.6f}), HasHue(0, 0, 1));
            EXPECT_THAT(at({0.12f, 0.3f}), HasHue(0, 1, 0));
            if (onItsSide) {
                for (const float side : {-1.f, 1.f}) {
                    EXPECT_THAT(ColorAt({side * (shape.x / 2 + kWindow.x / 2) / 2, 0}), LooksLike(0, 0, 0));
                }
            }
            if (footage.turn != Turn::None)
                KeepScreenshot(game->Screenshot(), fmt::format("play-odd-{}", footage.name));
            EXPECT_NEAR(PlaysOn(), footage.end, 0.05);
            ExpectTheStoryWentOn();
            break;
        }
        case Check::PlaysOrFails:
            if (StartsOrFails()) {
                EXPECT_GE(PlaysOn(), footage.end - 0.05);
                if (!game->IsShown(kFailure)) {
                    ExpectTheStoryWentOn();
                    break;
                }
            }
            FailsAndLeaves();
            break;
        case Check::Fails:
            ASSERT_FALSE(StartsOrFails());
            FailsAndLeaves();
            break;
        case Check::Options: {
            game->WaitClip(kNext, 20s);
            game->WaitShown(kFirstOption, 15s);
            EXPECT_NEAR(game->SharedPlayer().Time(), 8, 0.05);
            game->Click(kFirstOption);
            game->WaitClip(kChosen);
            break;
        }
        case Check::Line:
            ASSERT_TRUE(StartsOrFails());
            // A file that gives no line is skipped: the clip plays on without one.
            if (*footage.line) {
                WaitLine(footage.line);
            } else {
                game->Advance(1.5s);
            }
            EXPECT_EQ(game->Text(kLine), footage.line);
            KeepScreenshot(game->Screenshot(), fmt::format("play-odd-{}", footage.name));
            break;
    }
    if (*footage.warning) {
        EXPECT_EQ(log.Take(footage.warning), 1);
    }
}

using enum Check;
const Footage kFootage[] = {
    {"fragments",
     [](FootageSources& s) {
         return s.Make("fragments.mp4", kCounting + kCountingCodec + "-movflags frag_keyframe+empty_moov");
     },
     Timing, 7},
    {"indexed_fragments",
     [](FootageSources& s) {
         return s.Make("indexed.mp4",
                       kCounting + kCountingCodec + "-movflags frag_keyframe+empty_moov+default_base_moof+global_sidx");
     },
     Timing, 7},
    {"longer_header",
     [](FootageSources& s) { return s.Write("long.mp4", mp4::WithClaimedDuration(ReadFile(s.Counting()), 3)); }, Timing,
     7},
    {"shorter_header",
     [](FootageSources& s) { return s.Write("short.mp4", mp4::WithClaimedDuration(ReadFile(s.Counting()), 0.4)); },
     Timing, 7},
    {"shorter_header_before_options",
     [](FootageSources& s) {
         const std::string whole = ReadFile(s.Make("ten.mp4", Colours("64x36", 10, 10) + kColoursCodec));
         return s.Write("ten-short.mp4", mp4::WithClaimedDuration(whole, 0.4));
     },
     Options},
    {"picture_after_sound",
     [](FootageSources& s) {
         const std::string& base = s.Counting();
         return s.Make("shifted.mp4", fmt::format("-itsoffset 0.5 -i '{0}' -i '{0}' -map 0:v -map 1:a -c copy", base));
     },
     Timing, 7.5, 0.5},
    {"sound_after_picture",
     [](FootageSources& s) {
         const std::string& base = s.Counting();
         return s.Make("delayed.mp4", fmt::format("-i '{0}' -itsoffset 0.5 -i '{0}' -map 0:v -map 1:a -c copy", base));
     },
     Timing, 7.5},
    {"edit_between_sync_frames",
     [](FootageSources& s) { return s.Make("mid-gop.mp4", fmt::format("-ss 0.55 -i '{}' -c copy", s.Counting())); },
     Timing, 6.4, 0, 6},
    {"b_frame_pyramid",
     [](FootageSources& s) {
         return s.Make("pyramid.mp4", kCounting +
                                          "-c:v libx264 -qp 4 -g 10 -bf 3 -b_strategy 0 "
                                          "-x264-params b-pyramid=normal -c:a aac");
     },
     Timing, 7},
    {"far_time_stamps",
     [](FootageSources& s) { return s.Make("far.mp4", kCounting + kCountingCodec + "-output_ts_offset 1000"); }, Timing,
     7},
    {"cut_fragments",
     [](FootageSources& s) {
         const std::string whole = ReadFile(s.Make(
             "whole-fragments.mp4", fmt::format("-i '{}' -c copy -movflags frag_keyframe+empty_moov", s.Counting())));
         return s.Write("cut.mp4", whole.substr(0, whole.size() * 3 / 5));
     },
     PlaysOrFails, 3.5},
    {"sound_without_description",
     [](FootageSources& s) { return s.Write("no-stsd.mp4", mp4::WithoutSoundDescription(ReadFile(s.Upright()))); },
     Upright, 2, 0, 0, Turn::None, "plays silent, as its sound cannot be played"},
    {"unknown_sound_codec",
     [](FootageSources& s) { return s.Write("unknown.mp4", mp4::WithUnknownSound(ReadFile(s.Upright()))); }, Upright, 2,
     0, 0, Turn::None, "plays silent, as its sound cannot be played"},
    {"caption_track",
     [](FootageSources& s) {
         const std::string cues = s.Write("cues.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
         return s.Make("captions.mp4",
                       fmt::format("{}-i '{}' -map 0 -map 1 -map 2 -c:s mov_text {}", kSmall, cues, kColoursCodec));
     },
     Upright},
    {"second_picture_track",
     [](FootageSources& s) {
         return s.Make("two-pictures.mp4",
                       kSmall + "-f lavfi -i 'color=yellow:s=32x18:r=25:d=2' -map 0 -map 1 -map 2 " + kColoursCodec);
     },
     Upright},
    {"damaged_packet",
     [](FootageSources& s) {
         return s.Write("damaged.mp4",
                        Damaged(ReadFile(s.Make("whole.mp4", kSmall + kColoursCodec + "-movflags +faststart"))));
     },
     Upright},
    {"turned_left",
     [](FootageSources& s) {
         return s.Make("left.mp4", fmt::format("-i '{}' -c copy -metadata:s:v rotate=90", s.Upright()));
     },
     Upright, 2, 0, 0, Turn::Left},
    {"turned_right",
     [](FootageSources& s) {
         return s.Make("right.mp4", fmt::format("-i '{}' -c copy -metadata:s:v rotate=270", s.Upright()));
     },
     Upright, 2, 0, 0, Turn::Right},
    {"mirrored", [](FootageSources& s) { return s.Write("mirrored.mp4", mp4::Mirrored(ReadFile(s.Upright()), 64)); },
     Upright, 2, 0, 0, Turn::Mirror},
    {"4k",
     [](FootageSources& s) {
         return s.Make("4k.mp4", Colours("3840x2160", 60, 1) + kColoursCodec + "-preset ultrafast");
     },
     PlaysOrFails, 1},
    {"not_media", [](FootageSources& s) { return s.Write("text.mp4", "no video here"); }, Fails, 0, 0, 0, Turn::None,
     "", Language::Japanese},
    {"utf16_with_bom", nullptr, Line, 0, 0, 0, Turn::None, "", Language::Japanese,
     "\uFEFF1\r\n00:00:00,000 --> 00:00:09,000\r\n鍵を持って\r\n来たのね！\r\n", "UTF-16LE", "鍵を持って\n来たのね！"},
    {"windows_1252", nullptr, Line, 0, 0, 0, Turn::None, "", Language::English,
     "1\n00:00:00,000 --> 00:00:09,000\n<i>Café &amp; crème</i> – naïve, 50 €\n", "WINDOWS-1252",
     "Café & crème – naïve, 50 €"},
    {"not_subtitles", nullptr, Line, 0, 0, 0, Turn::None, "EN/c1_arrival.srt has no cue", Language::English,
     "This is not a subtitle file.\n", "UTF-8", ""},
};

INSTANTIATE_TEST_SUITE_P(Kinds, OddFootage, ValuesIn(kFootage), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace reelpath
