// Keeps the started routines and resumes, once a frame, those whose wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/scene/Component.h"
#include "engine/system/Service.h"

namespace reelpath {

class Routines : public Service<Routines> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Update();

private:
    struct Running : RoutineState {
        Running(Component& owner, Routine routine);

        bool IsOver() const;
        void Resume();

        Routine routine;
        Ref<Component> owner;
        unsigned ownerEpoch;
        std::uint64_t lastFrame = 0;
    };

    std::vector<std::shared_ptr<Running>> running_;
};

}  // namespace reelpath
