// Watches a trial for hangs and for the memory that it takes.
#pragma once

#include <string>

namespace Limits {

// Aborts the process, naming the work, unless this is called again within a minute.
void expectToFinish(std::string work);
double residentMegabytes();
double peakMegabytes();
// Throws when the process has ever been far larger than the game needs.
void checkPeak();

}  // namespace Limits
