#pragma once
// Watches the pointer from outside the playback: a second thread owns a window over the whole
// screen and notes the time of every pointer move that reaches it.

#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace kursomat::bench {

struct PointerMove {
    double seconds = 0;  // on the observer's own clock: only differences mean anything
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class PointerObserver {
public:
    // Returns once the window is on the screen.
    PointerObserver();
    ~PointerObserver();
    PointerObserver(const PointerObserver&) = delete;
    PointerObserver& operator=(const PointerObserver&) = delete;

    // Closes the window; the moves it saw, in order.
    std::vector<PointerMove> Finish();

private:
    // Runs on the observer thread; tells its id once the window is shown.
    void Watch(std::promise<std::uint32_t>& shown);

    std::thread thread_;
    std::uint32_t threadId_ = 0;
    std::vector<PointerMove> moves_;
};

}  // namespace kursomat::bench
