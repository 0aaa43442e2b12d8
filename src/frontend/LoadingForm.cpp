/*
 * Connects the video downloader to the widgets. OnInit registers the form's listeners, OnOpen
 * picks the chapter and starts the run, and from then on the downloader drives the screen: the
 * total-size and download stages each start their own dots routine, progress moves the bar and the
 * label, and the end closes the form. Both routines write m_DescText, so each stage stops both
 * before it starts one.
 */
#include "frontend/LoadingForm.h"

#include <fmt/format.h>

#include "core/text/LocalizationExtension.h"
#include "core/toolkit/UIUtility.h"
#include "media/VideoDownloader.h"

namespace reelpath {
namespace {

constexpr int kSizeWord = 319;
constexpr int kDownloadWord = 320;
constexpr int kChapterWord = 34;
constexpr double kDotSeconds = 0.5;
constexpr int kMostDots = 3;

}  // namespace

void LoadingForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    m_Slider = Find<Slider>("Slider");
    m_DescText = Find<Label>("Desc");
    m_LabelText = Find<Label>("Label");
    m_Slider->SetValue(0);

    // The downloader has one listener of each kind; this screen takes them over.
    VideoDownloader* downloader = VideoDownloader::Instance();
    if (!downloader) return;
    // The listeners stay with the downloader, so each holds a Ref and does nothing once the form
    // is gone.
    downloader->OnGetTotalDownloadSize = [self = Ref(*this)] {
        if (self) self->OnGetTotalDownloadSize();
    };
    downloader->OnDownload = [self = Ref(*this)] {
        if (self) self->OnDownload();
    };
    downloader->OnProgressUpdate = [self = Ref(*this)](float fraction, const std::string& progress) {
        if (self) self->OnProgressUpdate(fraction, progress);
    };
    downloader->OnDownloadFinished = [self = Ref(*this)] {
        if (self) self->OnDownloadFinished();
    };
}

void LoadingForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const int* chapter = As<int>(userData);
    // Without a chapter number this is -1, which is still passed to the downloader and makes the
    // label show the progress alone.
    chapterId = chapter ? *chapter : -1;
    if (VideoDownloader* downloader = VideoDownloader::Instance()) downloader->DownLoad(chapterId);
}

void LoadingForm::OnGetTotalDownloadSize() {
    // A run that ended while the screen was closed leaves no dots of its own behind.
    dotsRoutine1.Stop();
    dotsRoutine2.Stop();
    dotsRoutine1 = StartRoutine(PlayLoadingAni(kSizeWord));
}

void LoadingForm::OnDownload() {
    dotsRoutine1.Stop();
    dotsRoutine2.Stop();
    dotsRoutine2 = StartRoutine(PlayLoadingAni(kDownloadWord));
}

void LoadingForm::OnProgressUpdate(float fraction, const std::string& progress) {
    m_Slider->SetValue(fraction);
    if (chapterId > 0) {
        const std::string chapter =
            LocalizationExtension::FormatWord(kChapterWord, UIUtility::GetNumberLanguage(chapterId));
        // For chapter 2 the word with its number comes first, then a space and the progress text.
        m_LabelText->SetText(fmt::format("{0} {1}", chapter, progress));
    } else {
        m_LabelText->SetText(progress);
    }
}

void LoadingForm::OnDownloadFinished() {
    dotsRoutine1.Stop();
    dotsRoutine2.Stop();
    Close();
}

Routine LoadingForm::PlayLoadingAni(int textId) {
    // Runs 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0; a round takes two seconds.
    for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
        // Looked up each time, so that a change of language shows at the next dot.
        m_DescText->SetText(LocalizationExtension::LoadLanguage(textId) + std::string(dots, '.'));
        co_await Seconds(kDotSeconds);
    }
}

}  // namespace reelpath
