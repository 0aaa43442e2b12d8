// Memory over ten playthroughs of a chapter by real input, in the real play screen with the local server: each begins
// at the chapter's first story and ends at the chapter's end screen, whose return leads to the map, where the next
// begins. The first playthrough fills the caches of art, words and forms; a leak shows as growth after it.

#include "bench/Bench.h"
#include "bench/ServedGame.h"
#include "core/AssetUtility.h"
#include "engine/system/Background.h"
#include "media/VideoUtility.h"
#include "playtest/Widgets.h"

namespace reelpath::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kPlaythroughs = 10;
// Growth allowed a playthrough once the first has filled the caches. A playthrough opens some twenty forms and clips,
// so anything that one of them kept would add more; the measures themselves wander by some megabytes, which a line
// fitted through nine of them evens out.
constexpr double kGrowthMegabytes = 0.5;
// The end-of-chapter clip runs 2.3 s and its buttons fade in over the three seconds after it.
constexpr auto kChapterEndButtons = 5.5s;

// The first item of the list leads to the chapter's last story, so that a playthrough takes the first story, the
// piano's options, the list and the soup that ends the chapter.
void ShortenChapter(const GameFolder& folder) {
    const std::string table = AssetUtility::GetDataTableAsset("Drama");
    std::string dramas = ReadFile(folder / table);
    const std::string from = R"("videoId": "c1_list", "task": 1, "passNextId": 1051)";
    const size_t at = dramas.find(from);
    if (at == std::string::npos) throw Error("the sample's list no longer leads to story 105");
    dramas.replace(at, from.size(), R"("videoId": "c1_list", "task": 1, "passNextId": 1101)");
    folder.Write(table, dramas);
}

// Of the least-squares line through the figures from `first` on, a step each.
double Slope(const std::vector<double>& figures, size_t first) {
    const auto count = static_cast<double>(figures.size() - first);
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (size_t i = first; i < figures.size(); ++i) {
        const auto x = static_cast<double>(i);
        sumX += x;
        sumY += figures[i];
        sumXY += x * figures[i];
        sumXX += x * x;
    }
    return (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
}

class Playthrough {
public:
    explicit Playthrough(ServedGame& game) : game_(game), driver_(game.GetDriver()) {}

    void FromTheFirstStoryToTheMap() {
        PlayToTheEnd("c1_arrival");
        // The piano's options come at second 8 of its clip.
        driver_.WaitClip("c1_ghost");
        driver_.SharedPlayer().Seek(7.8);
        driver_.WaitShown("PlayForm:**/btn_opt1");
        driver_.Click("PlayForm:**/btn_opt1");
        PlayToTheEnd("c1_list");
        PlayToTheEnd("c1_soup");
        driver_.WaitForm("ChapterEndForm");
        driver_.Advance(kChapterEndButtons);
        CloseThePopUps();
        driver_.Click("ChapterEndForm:Btn_Return");
        driver_.WaitForm("StorylineForm");
        game_.Settle();
        driver_.Advance(1s);
        CloseThePopUps();
    }

private:
    void PlayToTheEnd(std::string_view clip) {
        driver_.WaitClip(clip);
        driver_.SharedPlayer().Seek(driver_.SharedPlayer().Duration() - 0.2);
    }
    // The achievement and favor cards that the chapter's end earns, the first time, closed as a player closes them.
    void CloseThePopUps() {
        for (int card = 0; card < 10; ++card) {
            if (!Widgets::TryFindForm("AchievementReachForm") && !Widgets::TryFindForm("FavorLevelUpForm")) return;
            driver_.Key("Escape");
            driver_.Advance(0.5s);
        }
        throw Error("the cards do not stop coming");
    }

    ServedGame& game_;
    Driver& driver_;
};

}  // namespace

void Replays() {
    ServedGame game(Clock::Mode::Stepped, ShortenChapter, Path(REELPATH_GAME_DIR) / "../videos");
    Driver& driver = game.GetDriver();
    Playthrough playthrough(game);
    std::vector<double> held;
    driver.Click("MenuForm:BtnList/Btn_Start");
    for (int run = 0; run < kPlaythroughs; ++run) {
        if (run > 0) {
            // The map shows the chapter's last story, at the far right; the first lies to the left.
            driver.Drag("StorylineForm:Scroll View", Vec2(1500, 0));
            driver.Advance(1s);
            driver.Click("StorylineForm:**/Node/101/BigNode/Pic");
        }
        playthrough.FromTheFirstStoryToTheMap();
        // The decoders of the clips left are taken down by other threads.
        driver.WaitUntil([] { return !Background::Get().IsComputing(); }, "the decoders' end");
        const double resident = ResidentMegabytes();
        held.push_back(HeldMegabytes());
        fmt::print("    after playthrough {}: {:.1f} MB, {:.1f} MB once the allocator's free pages are returned\n",
                   run + 1, resident, held.back());
        if (run == 0) Note("memory after the first playthrough of a chapter", resident, "MB");
        if (run + 1 == kPlaythroughs) Note(fmt::format("memory after the {}th", kPlaythroughs), resident, "MB");
    }
    Note(fmt::format("memory growth, 2nd to {}th playthrough, free pages returned", kPlaythroughs),
         held.back() - held[1], "MB");
    Report("memory growth a playthrough, from the 2nd on (fitted line)", Slope(held, 1), kGrowthMegabytes, "MB");
}

}  // namespace reelpath::bench
