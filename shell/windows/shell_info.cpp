/*
 * Builds the Help text; `spaces` must not be negative, since the cast would make it huge.
 */
#include "shell/windows/shell_info.h"

namespace shell {

std::string helpText(int spaces, std::string_view rest) {
  return "To play:" + std::string(static_cast<std::size_t>(spaces), ' ') + std::string(rest);
}

}  // namespace shell
