#pragma once

#include "core/base/Result.h"

#include <string>
#include <vector>

// The user's manual as one HTML document, written at build time from the README's
// sections on using the program and the manual page's, so that the manual the editor
// shows says what they say.
namespace manual {

// The sections of Markdown text under the second-level headings `titles`, each to the
// next heading of its level, as HTML: headings, paragraphs, lists, tables and code;
// pictures are left out. An error names a title the text does not have.
Result<std::string> MarkdownSections(const std::string& markdown, const std::vector<std::string>& titles);

// A manual page in the man macros as HTML: each section a second-level heading
// (written as its words are spelled in the page's text, not in capitals), each
// subsection a third, tagged paragraphs a definition list. An error names an escape or
// request it does not know, so that nothing is dropped unsaid.
Result<std::string> ManualPage(const std::string& roff);

// The whole document around `body`, titled `title`.
std::string Document(const std::string& title, const std::string& body);

}  // namespace manual
