#pragma once

#include <string>
#include <string_view>

// Text within XML and HTML, written once for the files and the manual that hold it.
namespace markup {

// `text` with the characters markup gives a meaning (& < > ") written as references,
// so that it reads back as itself in an element or an attribute in double quotes.
std::string Escaped(std::string_view text);

}  // namespace markup
