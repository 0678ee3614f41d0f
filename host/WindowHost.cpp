#include "host/WindowHost.h"

namespace host {

int runWindow(const Options&, std::ostream& err) {
    err << "pupcare: this build has no window host yet; run a script with --headless --script FILE\n";
    return 1;
}

}  // namespace host
