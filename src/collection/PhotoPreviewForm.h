// Shows one portrait at full size, over whatever opened it. Its closing is announced, so that a paused clip can go on.
#pragma once

#include "core/form/UGuiForm.h"
#include "engine/ui/RawImage.h"

namespace reelpath {

class PhotoPreviewForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<PhotoPreviewForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void OnClickClose();
    void PlayHoverSound() { PlayUISound(UISound::Hover); }

    Ref<RawImage> rawImage;
};

}  // namespace reelpath
