// Base of the component at the root of a form's layout. The UI service makes these calls.
//
// An opening is OnOpen, OnDepthChanged, OnResume and OnReveal; a closing is OnCover, OnPause and OnClose. A closed form
// is hidden and kept, so OnInit comes once.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/UserData.h"

namespace reelpath {

class UIFormLogic : public Component {
public:
    // Of this opening.
    int SerialId() const { return serialId_; }
    // The asset path of its layout.
    const std::string& AssetName() const { return assetName_; }

protected:
    virtual void OnInit(const UserData&) {}
    virtual void OnOpen(const UserData&) {}
    virtual void OnClose(const UserData&) {}
    // A paused form stays shown, but gets no input and no OnUpdate.
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Every form of a group but the topmost is covered.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const UserData&) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // The bottom form of a group has depth 1.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    friend class UIComponent;
    friend class UIGroup;

    int serialId_ = 0;
    std::string assetName_;
    bool pausesCovered_ = false;
    bool paused_ = true;
    bool covered_ = true;
};

}  // namespace reelpath
