/*
 * Builds the escaped text in one pass over the input, so the & of a reference just written is not
 * escaped again.
 */
#include "core/base/MarkupText.h"

namespace markup {

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace markup
