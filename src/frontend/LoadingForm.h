// Shows the download of a chapter's videos: a status text with running dots, a progress bar and a label that names the
// chapter. It starts the download on each opening, listens to the downloader alone, and closes when the run ends.
#pragma once

#include <string>

#include "core/form/UGuiForm.h"
#include "engine/anim/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace reelpath {

class LoadingForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<LoadingForm>&) {}

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    void OnGetTotalDownloadSize();
    void OnDownload();
    void OnProgressUpdate(float fraction, const std::string& progress);
    void OnDownloadFinished();
    // Shows the word, then the word with one, two and three dots, half a second each, until it is stopped.
    Routine PlayLoadingAni(int textId);

    Ref<Slider> m_Slider;
    Ref<Label> m_DescText;
    Ref<Label> m_LabelText;
    int chapterId = -1;
    RoutineHandle dotsRoutine1;
    RoutineHandle dotsRoutine2;
};

}  // namespace reelpath
