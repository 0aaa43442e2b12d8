// A chapter's clips fetched over HTTPS from the local server with the sample's own Video table, on the download screen
// opened by its form id: the progress moves and the screen closes, whole files are not fetched again, and a server
// that dies during a run costs only the files that had not come, which the next run brings.
#include <map>
#include <ranges>

#include "core/DataTableExtension.h"
#include "core/UrlHelper.h"
#include "core/form/UIFormId.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "media/DownloadRules.h"
#include "support/LocalServerGame.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kForm[] = "LoadingForm";
constexpr char kLabel[] = "LoadingForm:Label";
// Among the chapters with fewest and smallest clips, and one whose number has a word.
constexpr int kChapter = 6;
constexpr char kChapterName[] = "Chapter Six";

using FileTimes = std::map<std::string, std::filesystem::file_time_type>;

class DownloadJourney : public LocalServerGame {
protected:
    struct Sight {
        float progress;
        std::string label;
    };

    void SetUp() override {
        StartSignedIn();
        for (const DRVideo& row : Table<DRVideo>().GetAllDataRows()) {
            if (row.Chapter == kChapter) names.push_back(UrlHelper::GetFileNameWithoutExtension(row.Url));
        }
        ASSERT_THAT(names, SizeIs(Gt(2)));
        for (const std::string& name : names) total += std::ssize(Clip(name));
    }

    static bool IsOpen() { return Widgets::TryFindForm(kForm) != nullptr; }

    // Opens the screen on the chapter and writes down every change of its bar and label until it closes, each frame
    // and as it closes; `onChange` sees each as it comes. The first is what the last run left.
    std::vector<Sight> Download(const std::function<void(const Sight&)>& onChange = {}) {
        UIExtension::OpenUIForm(UIFormId::LoadingForm, kChapter);
        game->WaitForm(kForm);
        // A closed form is kept, so its widgets can still be read once it has gone.
        const Ref<Slider> bar(Widgets::Find("LoadingForm:Slider").Require<Slider>());
        const Ref<Label> label(Widgets::Find(kLabel).Require<Label>());
        std::vector<Sight> seen;
        const auto look = [&] {
            Sight now{bar->Value(), label->Text()};
            if (seen.empty() || now.progress != seen.back().progress || now.label != seen.back().label) {
                seen.push_back(now);
                if (onChange) onChange(seen.back());
            }
        };
        game->WaitUntil(
            [&] {
                look();
                return !IsOpen();
            },
            "the screen to close");
        return seen;
    }

    std::string Clip(const std::string& name) const { return ReadFile(videos / name); }
    Path Saved(const std::string& name) const { return dataFolder.Get() / "Video" / name; }
    // Every file of the video folder, by name.
    FileTimes Files() const {
        FileTimes files;
        if (!std::filesystem::exists(dataFolder.Get() / "Video")) return files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Get() / "Video")) {
            files[entry.path().filename().string()] = entry.last_write_time();
        }
        return files;
    }
    std::string Shown(std::int64_t done) const {
        return fmt::format("{} {}/{}", kChapterName, DownloadRules::FormatBytes(done),
                           DownloadRules::FormatBytes(total));
    }
    // The files that the log says have arrived since the last asking.
    int Arrived() { return log.Take("Downloaded: "); }

    const Path videos = Path(REELPATH_GAME_DIR) / "../videos";
    std::vector<std::string> names;
    std::int64_t total = 0;
};

TEST_F(DownloadJourney, TheChaptersClipsArriveAreKeptAndSurviveADroppedConnection) {
    // The first run: every file comes, with the bar and the label moving up to the whole.
    const std::vector<Sight> first = Download();
    ASSERT_THAT(first, Not(IsEmpty()));
    EXPECT_TRUE(std::ranges::is_sorted(first, {}, &Sight::progress));
    EXPECT_TRUE(std::ranges::any_of(first, [](const Sight& s) { return s.progress > 0 && s.progress < 1; }));
    EXPECT_EQ(first.back().progress, 1);
    EXPECT_EQ(first.back().label, Shown(total));
    for (const Sight& sight : first | std::views::drop(1)) {
        EXPECT_THAT(sight.label, StartsWith(std::string(kChapterName) + " "));
    }
    EXPECT_THAT(Files(), SizeIs(names.size()));
    for (const std::string& name : names) EXPECT_EQ(ReadFile(Saved(name)), Clip(name)) << name;
    EXPECT_EQ(Arrived(), std::ssize(names));
    EXPECT_EQ(log.Take("All downloads completed!"), 1);

    // Again: the files are whole, so none is fetched or touched.
    const FileTimes whole = Files();
    Download();
    EXPECT_EQ(Arrived(), 0);
    EXPECT_EQ(Files(), whole);
    EXPECT_EQ(log.Take("All downloads completed!"), 1);

    // Only the first file is left, and the server dies as soon as the bar shows bytes of the others arriving.
    for (size_t i = 1; i < names.size(); ++i) std::filesystem::remove(Saved(names[i]));
    const float kept = DownloadRules::Fraction(std::ssize(Clip(names[0])), total);
    bool killed = false;
    const std::vector<Sight> dropped = Download([&](const Sight& sight) {
        if (!killed && sight.progress > kept && sight.progress < 1) {
            localServer->Kill();
            killed = true;
        }
    });
    ASSERT_TRUE(killed);
    EXPECT_LT(dropped.back().progress, 1);
    const FileTimes left = Files();
    const int failed = log.Take("Download failed: ");
    EXPECT_GE(failed, 1);
    EXPECT_EQ(log.Take(fmt::format("Downloads finished: {} of {} failed.", failed, names.size())), 1);
    EXPECT_EQ(log.Take("All downloads completed!"), 0);
    // What is there is whole: the kept file, and those that came before the end. No part file, no error page.
    EXPECT_EQ(std::ssize(left), std::ssize(names) - failed);
    EXPECT_EQ(left.at(names[0]), whole.at(names[0]));
    for (const auto& [name, time] : left) {
        ASSERT_THAT(names, Contains(name));
        EXPECT_EQ(ReadFile(Saved(name)), Clip(name)) << name;
    }
    EXPECT_EQ(Arrived(), std::ssize(left) - 1);

    // Back on the same port, the rest arrives, and the files that were whole stay as they were.
    localServer->Start();
    const std::vector<Sight> rest = Download();
    EXPECT_EQ(rest.back().progress, 1);
    EXPECT_EQ(rest.back().label, Shown(total));
    EXPECT_EQ(Arrived(), failed);
    EXPECT_EQ(log.Take("All downloads completed!"), 1);
    const FileTimes all = Files();
    EXPECT_THAT(all, SizeIs(names.size()));
    for (const auto& [name, time] : left) EXPECT_EQ(all.at(name), time) << name;
    for (const std::string& name : names) EXPECT_EQ(ReadFile(Saved(name)), Clip(name)) << name;
}

}  // namespace
}  // namespace reelpath
