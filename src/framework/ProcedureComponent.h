// The phases of the program as a state machine. Procedures name each other by id, so that one may lead on to another
// that it knows nothing of.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"

namespace reelpath {

// The game says which there are.
enum class ProcedureId;

class ProcedureComponent;

class ProcedureBase : public Referable {
public:
    virtual ~ProcedureBase() = default;

    virtual void OnInit(ProcedureComponent& /*owner*/) {}
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(bool /*isShutdown*/) {}
};

class ProcedureComponent : public Component {
public:
    ProcedureComponent() = default;
    ProcedureComponent(const ProcedureComponent&) = delete;

    // The first one added is entered in the first frame.
    void AddProcedure(ProcedureId id, std::unique_ptr<ProcedureBase> procedure);

    void ChangeState(ProcedureId id);
    // Null before the first frame.
    ProcedureBase* CurrentProcedure() const { return current_; }

private:
    void Update() override;
    void OnDestroy() override;

    std::map<ProcedureId, std::unique_ptr<ProcedureBase>> procedures_;
    ProcedureId first_{};
    ProcedureBase* current_ = nullptr;
};

}  // namespace reelpath
