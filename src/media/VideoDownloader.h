// Fetches the videos of the Video table, all of them or one chapter's, into the data folder's "Video" folder,
// skipping the files that are already whole, and tells its phases and progress to the download screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/anim/Routine.h"
#include "engine/system/Files.h"

namespace reelpath {

class VideoDownloader : public MonoSingleton<VideoDownloader> {
public:
    static constexpr std::string_view kTypeName = "VideoDownloader";

    struct DownloadItem {
        std::string url;
        // With its extension; a name that would leave the video folder fails the item.
        std::string fileName;
        // As the server announced it; 0 until known.
        std::int64_t fileSize = 0;
    };

    // < 0 does nothing; 0 takes every row of the table, and a chapter its own rows, with "{0}" at the start of an
    // address standing for the game's server. Then a run starts, unless one is under way: the items added meanwhile
    // wait for the next run.
    void DownLoad(int chapterId);
    // One run: the sizes, then the files, one request at a time.
    Routine StartDownloadProcess();

    static std::string FormatBytes(std::int64_t bytes);
    // Where the item's file is kept.
    static Path FileOf(const DownloadItem& item);

    std::vector<DownloadItem> downloadList;
    std::int64_t totalBytesToDownload = 0;
    std::int64_t totalBytesDownloaded = 0;
    bool isDownloading = false;

    // Each holds the one handler that the download screen gives it; all come on the main thread.
    std::function<void()> OnGetTotalDownloadSize;
    std::function<void()> OnDownload;
    // The fraction in [0, 1], and the text "done/total".
    std::function<void(float, const std::string&)> OnProgressUpdate;
    // Comes at the end of every run, failed items or not.
    std::function<void()> OnDownloadFinished;

private:
    Routine GetTotalSize(size_t count);
    // Adds the items that fail to `failures`.
    Routine DownloadFiles(size_t count, int& failures);
    // Sets `succeeded` once the item's file is whole in its place.
    Routine DownloadOne(DownloadItem item, bool& succeeded);
    void UpdateProgress();
    void ReportProgress(std::int64_t current);
};

}  // namespace reelpath
