// The engine tests' status text sink: keeps every text written, in order.
#pragma once

#include <string>
#include <vector>

namespace mivra_test {
// Every text the engine wrote since the last clear; a null text is "".
std::vector<std::string>& status_texts();
}  // namespace mivra_test
