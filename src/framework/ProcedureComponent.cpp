/*
 * Runs one procedure at a time, out of those it owns by id.
 */
#include "framework/ProcedureComponent.h"

#include "engine/system/Clock.h"

namespace reelpath {

void ProcedureComponent::AddProcedure(ProcedureId id, std::unique_ptr<ProcedureBase> procedure) {
    if (procedures_.empty()) first_ = id;
    procedure->OnInit(*this);
    procedures_[id] = std::move(procedure);
}

void ProcedureComponent::ChangeState(ProcedureId id) {
    const auto next = procedures_.find(id);
    // Checked before OnLeave, so an unknown id leaves the current procedure running.
    if (next == procedures_.end()) throw Error("there is no procedure {}", static_cast<int>(id));
    if (current_) current_->OnLeave(false);
    current_ = next->second.get();
    current_->OnEnter();
}

void ProcedureComponent::Update() {
    if (current_) {
        current_->OnUpdate(Clock::Get().DeltaTime(), Clock::Get().UnscaledDeltaTime());
    } else if (!procedures_.empty()) {
        // This frame only enters the first procedure; its OnUpdate begins with the next.
        ChangeState(first_);
    }
}

void ProcedureComponent::OnDestroy() {
    // CurrentProcedure is already null while the last OnLeave runs.
    if (ProcedureBase* last = std::exchange(current_, nullptr)) last->OnLeave(true);
    procedures_.clear();
}

}  // namespace reelpath
