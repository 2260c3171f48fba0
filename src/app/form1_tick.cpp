#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/form1.h"
#include "app/messages.h"
#include "script/command_file.h"
#include "script/playback.h"

namespace kursomat {

class Form1::RunPlayback final : public PlaybackRun {
public:
    RunPlayback(const Form1& form, std::uint64_t run) : form_(form), run_(run) {}

    bool IsRunning() const override { return form_.RunIsOn(run_); }
    // A Stop lets the playback finish its command; a new run or the program's end does not.
    bool MayAct() const override { return !form_.unloaded_ && form_.currentRun_ == run_; }

private:
    const Form1& form_;
    std::uint64_t run_;
};

namespace {

class TickInProgress {
public:
    explicit TickInProgress(int& count) : count_(count) { ++count_; }
    ~TickInProgress() { --count_; }
    TickInProgress(const TickInProgress&) = delete;
    TickInProgress& operator=(const TickInProgress&) = delete;

private:
    int& count_;
};

}  // namespace

void Form1::TimerRepet_Timer() {
    // A tick that fires inside another one (in a playback's wait or the timeout message) would
    // play a pack twice or show the message twice.
    if (unloaded_ || ticksInProgress_ > 0) return;
    Tick();
}

void Form1::Tick() {
    const TickInProgress inProgress(ticksInProgress_);
    if (!state_.isRunning) {
        platform_.TimerRepet.SetInterval(0);
        return;
    }
    // A file that cannot be read, or an id beyond 32 bits, makes a tick without a new pack.
    const std::optional<std::u16string> text =
        ReadPackText(platform_.files, platform_.files.ProgramFolder(), platform_.codePage);
    const std::optional<std::int32_t> id = text ? ReadPackId(*text) : std::nullopt;
    if (id && *id != state_.lastPackId) {
        PlayNewPack(*id, *text);
    } else {
        TestWaitTimeout();
    }
}

void Form1::PlayNewPack(std::int32_t id, std::u16string_view text) {
    state_.lastPackId = id;
    state_.lastPackTime = platform_.wallClock.LocalSeconds();
    state_.commandList = std::make_shared<const CommandList>(ParseCommands(text));
    // Held here, so that a later pack replacing commandList cannot pull the list from under us.
    const std::shared_ptr<const CommandList> commands = state_.commandList;
    const RunPlayback run(*this, currentRun_);
    PlayCommands(*commands, run, buttons_, waits_);
}

void Form1::TestWaitTimeout() {
    if (state_.lastPackTime == 0) return;
    // A clock set back counts as time passed.
    const std::int64_t elapsed = std::abs(platform_.wallClock.LocalSeconds() - state_.lastPackTime);
    if (static_cast<double>(elapsed) > state_.waitSeconds) {
        const std::uint64_t run = currentRun_;
        platform_.messageBoxes.ShowError(messages::kPackTimeout);
        // The user may have stopped, or stopped and started again, while the message was open.
        if (RunIsOn(run)) Stop();
    }
}

}  // namespace kursomat
