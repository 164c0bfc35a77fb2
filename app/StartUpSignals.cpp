/*
 * Ignores SIGXFSZ for the whole process, and across exec too.
 */
#include "app/StartUpSignals.h"

#include <csignal>

namespace torvela {

void SetStartUpSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace torvela
