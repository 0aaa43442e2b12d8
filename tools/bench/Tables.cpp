// The launch's loading of the 26 tables, with far more content than any story has.

#include <random>

#include "app/Game.h"
#include "bench/Bench.h"
#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "core/content/RowJson.h"
#include "framework/ResourceComponent.h"
#include "support/GameFolder.h"

namespace reelpath::bench {
namespace {

// Writes `count` rows as JSON, one to a line. Only Id differs between them, running from 1 to
// `count`, and the look-ups in Measure rely on that range.
template <class Row>
void WriteTable(const GameFolder& folder, std::string_view name, Row row, int count) {
    std::string lines;
    for (row.Id = 1; row.Id <= count; ++row.Id) lines += RowJson::SerializeObject(row) + "\n";
    folder.Write(AssetUtility::GetDataTableAsset(name), lines);
}

struct Figures {
    double loadMs;
    double lookUpNs;
};

Figures Measure(int dramas) {
    const GameFolder folder;
    DRDrama drama;
    drama.videoId = drama.taskVideoId = "chapter3_scene12_b";
    drama.SpecialId = {1001, 1002, 1003};
    WriteTable(folder, "Drama", drama, dramas);
    DRWord word;
    word.text = "五个朋友只有三十天，要让海边的老电影院重新亮起灯来。";
    for (const char* table : {"Word_cn", "Word_tc", "Word_en", "Word_jpn", "Word_krn"}) {
        WriteTable(folder, table, word, 2 * dramas);
    }

    const TemporaryFolder data;
    Options options{OffscreenOptions(data, Clock::Mode::Stepped)};
    options.engine.gameFolder = folder.Get();
    std::optional<Game> game;
    // Both conditions are needed: one readable table says nothing about the others, which may
    // still be loading.
    const auto load = [&] {
        while (!FindRow<DRUIForm>(100) || GameManager::Resource().IsLoading()) game->GetEngine().Update(0);
    };
    // The emplace destroys the previous Game before building the next, so each load starts from
    // nothing.
    const double loadMs = MedianMs(5, load, [&] { game.emplace(options); });

    constexpr int kLookUps = 1'000'000;
    std::minstd_rand random;
    const double lookUpMs = MedianMs(5, [&] {
        for (int i = 0; i < kLookUps; ++i) {
            // Ids start at 1, hence the added one: with 1000 dramas the remainder is 0 to 999 and
            // the id 1 to 1000.
            if (!FindRow<DRDrama>(1 + random() % dramas)) throw Error("a drama was not loaded");
        }
    });
    // Milliseconds for the whole batch become nanoseconds for one look-up: 20 ms over 1,000,000
    // look-ups is 20 ns.
    return {loadMs, lookUpMs * 1e6 / kLookUps};
}

}  // namespace

void Tables() {
    const Figures small = Measure(1000);
    const Figures large = Measure(10000);
    Report("26 tables with 10,000 dramas and 20,000 words a language", large.loadMs, 500, "ms");
    // The rows grow tenfold, so loading time proportional to them gives a ratio near 10, and fixed
    // costs pull it lower.
    Report("the same, beside a tenth of the rows", large.loadMs / small.loadMs, 12, "times");
    Note("a row by id among 1,000", small.lookUpNs, "ns");
    Note("a row by id among 10,000", large.lookUpNs, "ns");
}

}  // namespace reelpath::bench
