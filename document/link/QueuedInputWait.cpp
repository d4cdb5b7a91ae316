/*
 * Polls the length of the input queue until it meets the target, the query fails or the bound
 * passes. Nothing is read, so the bytes stay queued for the caller.
 */
#include "document/link/QueuedInputWait.h"

#include "document/link/LinkIo.h"
#include "platform/clock.h"

namespace unitlink {

bool WaitForQueuedInput(platform::SerialPort& port, std::uint32_t count, QueueTarget target,
                        std::uint32_t boundMs) {
    platform::Clock& clock = platform::AppClock();
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        std::uint32_t queued = 0;
        if (!port.QueuedInput(queued))
            return false;
        if (queued == count || (target == QueueTarget::AtLeast && queued > count))
            return true;
        if (target == QueueTarget::Exactly && queued > count)
            return false;
        // Unsigned subtraction stays right when the tick count wraps past zero.
        if (clock.TickCount() - start >= boundMs)
            return false;
        clock.Wait(1);  // poll the queue, not the processor
        PumpWhileWaiting();
    }
}

}  // namespace unitlink
