/*
 * Queues table rows by address and works through the list in two passes. The first asks for each
 * file's size with a HEAD request and adds up the total; the second skips files that are already
 * whole, fetches the others one at a time into a partial file, and renames each when it is done.
 * The passes share the list's items and the byte counters, and the sizes must come first, because
 * both the skipping and the progress depend on them. A failed download is logged and counted, and
 * the run goes on.
 */
#include "media/VideoDownloader.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "core/DataTableExtension.h"
#include "core/ServerAPI.h"
#include "core/UrlHelper.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Application.h"
#include "media/DownloadRules.h"

namespace reelpath {
namespace {

// Filled on the main thread by the reply's callback; shared, so that a routine stopped early leaves it harmless.
using Outcome = std::shared_ptr<std::optional<HttpResponse>>;

// None for a missing file, a folder, or a file whose size cannot be read. The error_code overloads
// report a failure instead of throwing it into the routine.
std::optional<std::int64_t> LengthOf(const Path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const auto length = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return static_cast<std::int64_t>(length);
}

void Remove(const Path& file) {
    std::error_code ignored;  // nothing to do about a file that cannot go
    std::filesystem::remove(file, ignored);
}

void Call(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

void VideoDownloader::DownLoad(int chapterId) {
    if (chapterId < 0) return;
    for (const DRVideo& row : Table<DRVideo>().GetAllDataRows()) {
        if (chapterId > 0 && row.Chapter != chapterId) continue;
        // The name is taken from the address that is fetched, after the server's origin has been put in.
        std::string url = DownloadRules::FilledAddress(row.Url, Const::ServerAPI::ServerUrl());
        const std::string fileName = UrlHelper::GetFileNameWithoutExtension(url);
        // The filled address identifies an item, so a row that is asked for again finds its item
        // and adds no second one.
        const auto known = std::ranges::find(downloadList, url, &DownloadItem::url);
        if (known != downloadList.end()) {
            known->url = std::move(url);
            known->fileName = fileName;
        } else {
            downloadList.push_back({.url = std::move(url), .fileName = fileName});
        }
    }
    StartRoutine(StartDownloadProcess());
}

Routine VideoDownloader::StartDownloadProcess() {
    // Runs share the list and the counters, so there is one at a time. The flag is set before the
    // first wait, which leaves no gap for a second run.
    if (isDownloading) co_return;
    isDownloading = true;
    // Items that a later call adds while this run walks the list are left to the next run.
    const size_t count = downloadList.size();
    co_await GetTotalSize(count);
    int failures = 0;
    co_await DownloadFiles(count, failures);

    // The run is still under way for the finished handler: a call it makes waits for the next run.
    Call(OnDownloadFinished);
    if (failures == 0) {
        Log::Info("All downloads completed!");
    } else {
        Log::Error("Downloads finished: {} of {} failed.", failures, count);
    }
    isDownloading = false;
}

Routine VideoDownloader::GetTotalSize(size_t count) {
    totalBytesToDownload = 0;
    Call(OnGetTotalDownloadSize);
    for (size_t index = 0; index < count; ++index) {
        // A copy, because DownLoad may add to the list during the wait below, and a growing vector
        // moves its elements. The size is written back by index for the same reason.
        const DownloadItem item = downloadList[index];
        // Its download fails anyway, so its size must not hold the progress back.
        if (!DownloadRules::IsSafeFileName(item.fileName)) continue;

        const Outcome outcome = std::make_shared<std::optional<HttpResponse>>();
        HttpClient::Get().Send({.method = HttpRequest::Method::Head, .url = item.url},
                               [outcome](const HttpResponse& response) { *outcome = response; });
        co_await Until([&outcome] { return outcome->has_value(); });

        const HttpResponse& response = **outcome;
        // A failed size request does not fail the item. It adds nothing to the total and is still
        // tried in the second pass; while its size is 0, IsComplete refuses whatever file is
        // there, so it is fetched again.
        if (!response.Succeeded()) {
            Log::Error("HEAD request failed for {}: {}", item.url, response.error);
            continue;
        }
        const std::string length = response.Header("Content-Length").value_or("");
        Log::Info("contentLength = {}", length);
        const auto size = DownloadRules::ParseSize(length);
        if (!size) {
            Log::Error("Failed to parse size for: {}", item.url);
            continue;
        }
        downloadList[index].fileSize = *size;
        totalBytesToDownload += *size;
    }
    Log::Info("Total download size: {}", FormatBytes(totalBytesToDownload));
}

Routine VideoDownloader::DownloadFiles(size_t count, int& failures) {
    totalBytesDownloaded = 0;
    Call(OnDownload);
    for (size_t index = 0; index < count; ++index) {
        // Copied for the same reason as in GetTotalSize: the list may grow while the download is
        // awaited.
        const DownloadItem item = downloadList[index];
        if (DownloadRules::IsSafeFileName(item.fileName)) {
            const auto length = LengthOf(FileOf(item));
            if (DownloadRules::IsComplete(length, item.fileSize)) {
                // A file from an earlier run counts as done at once: with 300 of 1000 MB present,
                // progress starts at 0.3.
                totalBytesDownloaded += *length;
                UpdateProgress();
                continue;
            }
        }
        bool succeeded = false;
        co_await DownloadOne(item, succeeded);
        if (succeeded) {
            // Adds the announced size, not the bytes received, because the total was built from
            // the same figures.
            totalBytesDownloaded += item.fileSize;
        } else {
            ++failures;
        }
        UpdateProgress();
    }
}

// The item comes by value into this routine's own frame. `succeeded` refers to a local of
// DownloadFiles, which waits for this routine and so keeps it alive; it stays false on each early
// return.
Routine VideoDownloader::DownloadOne(DownloadItem item, bool& succeeded) {
    if (!DownloadRules::IsSafeFileName(item.fileName)) {
        Log::Error("Download failed: {}\nError: the address names no usable file (\"{}\")", item.url, item.fileName);
        co_return;
    }
    // The old file stays until the new one is whole, and a reply that fails leaves nothing behind.
    const Path path = FileOf(item);
    // In the same folder as the final file, so that the rename below only changes a name.
    const Path partial = path.parent_path() / DownloadRules::PartialFileName(item.fileName);
    const Outcome outcome = std::make_shared<std::optional<HttpResponse>>();
    const HttpCall call = HttpClient::Get().Send({.url = item.url, .saveTo = partial},
                                                 [outcome](const HttpResponse& response) { *outcome = response; });
    while (!outcome->has_value()) {
        // Only the report includes the file under way; the counter itself moves when the file is
        // whole. Halfway through a 40 MB file, after 100 MB done, the report says 120 MB.
        ReportProgress(totalBytesDownloaded + static_cast<std::int64_t>(call.Progress() * item.fileSize));
        co_await NextFrame();
    }

    std::string error = (*outcome)->error;
    if (error.empty()) {
        std::error_code renaming;
        // Replaces an old file of that name. A failure here is treated like a failed request: it
        // is logged and the partial file removed.
        std::filesystem::rename(partial, path, renaming);
        if (renaming) error = fmt::format("cannot move {} into place: {}", partial.string(), renaming.message());
    }
    if (!error.empty()) {
        Log::Error("Download failed: {}\nError: {}", item.url, error);
        Remove(partial);
        co_return;
    }
    Log::Info("Downloaded: {} ({})", item.fileName, FormatBytes(item.fileSize));
    succeeded = true;
}

void VideoDownloader::UpdateProgress() {
    ReportProgress(totalBytesDownloaded);
}

void VideoDownloader::ReportProgress(std::int64_t current) {
    // Without a handler the texts need not be built, which matters since a download reports in
    // every frame.
    if (!OnProgressUpdate) return;
    OnProgressUpdate(DownloadRules::Fraction(current, totalBytesToDownload),
                     fmt::format("{}/{}", FormatBytes(current), FormatBytes(totalBytesToDownload)));
}

std::string VideoDownloader::FormatBytes(std::int64_t bytes) {
    return DownloadRules::FormatBytes(bytes);
}

Path VideoDownloader::FileOf(const DownloadItem& item) {
    return Application::Get().DataFolder() / "Video" / item.fileName;
}

}  // namespace reelpath
