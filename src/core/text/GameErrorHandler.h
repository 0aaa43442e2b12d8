// Writes the descriptions of error codes to the log.
#pragma once

#include "core/text/ErrorCodeMgr.h"
#include "engine/scene/Component.h"
#include "engine/system/Log.h"

namespace reelpath {

class GameErrorHandler : public Component {
public:
    void HandleError(int code) const { Log::Error("{}", ErrorCodeMgr::Instance().GetLocalizedMessage(code)); }

private:
    void Start() override {
        constexpr int kNetworkError = 1001;
        Log::Warning("Network Error: {}", ErrorCodeMgr::Instance().GetErrorInfo(kNetworkError).Description);
    }
};

}  // namespace reelpath
