/*
 * Counts setup calls in one process-wide integer, which Reset sets to zero.
 */
#include "platform/misc/Publisher.h"

namespace bt {

namespace {
int calls = 0;
}

void Publisher::Setup() {
    ++calls;
}

int Publisher::setupCalls() {
    return calls;
}

void Publisher::Reset() {
    calls = 0;
}

}  // namespace bt
