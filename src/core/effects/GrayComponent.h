// Shows the image beside it in grey, or in its colours again. It works on a hidden object too.
#pragma once

#include "engine/system/Resources.h"
#include "engine/ui/Image.h"

namespace reelpath {

class GrayComponent : public Component {
public:
    void SetGray(bool isGray = true) {
        if (!isGray) return SetNormal();
        if (MaterialPtr gray = Resources::Get().LoadMaterial("Gray")) Object().Require<Image>().SetMaterial(gray);
    }

    void SetNormal() { Object().Require<Image>().SetMaterial(nullptr); }
};

}  // namespace reelpath
