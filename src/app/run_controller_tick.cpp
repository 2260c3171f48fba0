#include <optional>

#include "app/run_controller.h"
#include "pack/command_list.h"
#include "playback/finer_system_timer.h"
#include "playback/playback.h"
#include "run/run_tick.h"
#include "text/refused_command.h"
#include "text/user_texts.h"

namespace kursomat {

class RunController::RunPlayback final : public PlaybackRun {
public:
    RunPlayback(const RunController& controller, std::uint64_t run)
        : controller_(controller), run_(run) {}

    bool IsOn() const override { return !controller_.shutDown_ && controller_.RunIsOn(run_); }

private:
    const RunController& controller_;
    std::uint64_t run_;
};

namespace {

// Marks a tick of `run` as in progress for as long as it lives; the tick it interrupted, if any,
// is the one in progress again afterwards.
class TickInProgress {
public:
    TickInProgress(std::optional<std::uint64_t>& slot, std::uint64_t run)
        : slot_(slot), interrupted_(slot) {
        slot_ = run;
    }
    ~TickInProgress() { slot_ = interrupted_; }
    TickInProgress(const TickInProgress&) = delete;
    TickInProgress& operator=(const TickInProgress&) = delete;

private:
    std::optional<std::uint64_t>& slot_;
    std::optional<std::uint64_t> interrupted_;
};

}  // namespace

void RunController::OnRepeatTimer() {
    // A tick that fires inside another tick of the same run (in a playback's wait or the timeout
    // message) would play a pack twice or show the message twice. A tick of an earlier run, still
    // open under its timeout message, holds back nothing of the run that is on now.
    if (shutDown_ || runWithTickOpen_ == currentRun_) return;
    Tick();
}

void RunController::Tick() {
    const std::uint64_t run = currentRun_;
    const TickInProgress inProgress(runWithTickOpen_, currentRun_);
    if (!isRunning_) {
        platform_.repeatTimer.SetInterval(0);
        return;
    }
    status_.WriteOwed();
    const TickDecision decision = RunTick(watch_, platform_.files, platform_.files.ProgramFolder(),
                                          platform_.secondsClock, settings_)
                                      .decision;
    if (decision.verdict == TickDecision::Verdict::Taken) {
        status_.PackTaken(decision.id);
        // The decision holds the list for the whole play, whatever a nested tick takes meanwhile.
        const PlayOutcome outcome = Play(*decision.commands);
        // A play that found its run over (a Stop, Alt+X, a new run, Close) did not play whole.
        if (outcome.end == PlayOutcome::End::Whole) status_.PlayedWhole(decision.id);
        // Alt+X's flag, raised from the hook's thread meanwhile, is the user's stop: it comes
        // first.
        if (outcome.end == PlayOutcome::End::Refused && RunPlayback(*this, run).IsOn()) {
            StopForRefusedCommand(outcome, decision.id);
        }
    } else if (decision.timedOut) {
        // The writer learns of the timeout while its message waits for the user.
        status_.RunEnds(RunEnd::Timeout);
        ShowTimeout();
    }
}

PlayOutcome RunController::Play(const CommandList& commands) {
    const RunPlayback run(*this, currentRun_);
    const FinerSystemTimer finerTimer(platform_.pump);
    return PlayCommands(commands, run, buttons_, waits_);
}

void RunController::StopForRefusedCommand(const PlayOutcome& outcome, std::int32_t packId) {
    // The writer reads why the run ended before the user has closed the message.
    Stop(RunEnd::Refused);
    const std::u16string_view text = outcome.refusal == Refusal::ElevatedWindow
                                         ? texts::kElevatedWindowRefused
                                         : texts::kInputRefused;
    ShowError(RefusedCommandMessage(text, outcome.command, packId));
}

void RunController::ShowTimeout() {
    const std::uint64_t run = currentRun_;
    ShowError(texts::kPackTimeout);
    // The user may have stopped, or stopped and started again, while the message was open.
    if (RunIsOn(run)) Stop();
}

}  // namespace kursomat
