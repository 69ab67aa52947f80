// Capital letters by Unicode's rules, for texts the model holds.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// `utf8` in capital letters by Unicode's full uppercase mapping, the same
// for every language and regardless of the letters around: "ä" becomes
// "Ä", "ß" becomes "SS". Bytes that are not valid UTF-8 stay as they are.
std::string upperCase(std::string_view utf8);

}  // namespace shell
