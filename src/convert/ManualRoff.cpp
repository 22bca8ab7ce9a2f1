// The manual page's macros as HTML: the few requests and escapes our pages use.
#include "convert/ManualHtml.h"

#include "core/base/MarkupText.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace manual {

namespace {

using markup::Escaped;

// What a page holds that this writer does not know.
class Unknown : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keyed by the two characters after "\(". The transparent comparison std::less<> lets Styled look
// up a string_view without building a string.
const std::map<std::string, std::string, std::less<>> Characters{
    {"mu", "×"}, {"->", "→"}, {"co", "©"}, {"en", "–"}, {"em", "—"}, {"lq", "“"},
    {"rq", "”"}, {"lc", "⌈"}, {"rc", "⌉"}, {"aq", "'"}, {"bu", "•"},
};

// The regular font has no tag, so callers have to leave out 'R' themselves.
std::string TagOf(char font) { return font == 'B' ? "b" : font == 'I' ? "i" : ""; }

std::string Switch(char from, char to)
{
    std::string html;
    if (from != 'R')
        html += "</" + TagOf(from) + ">";
    if (to != 'R')
        html += "<" + TagOf(to) + ">";
    return html;
}

// Text of the page in `font` (B, I or R), its escapes resolved, ending in that font.
std::string Styled(std::string_view text, char font)
{
    // In regular font, "a \fBb\fP c" becomes "a <b>b</b> c": \fB remembers R as the previous font
    // and \fP goes back to it.
    std::string html = Switch('R', font);
    char current = font;
    char previous = font;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            html += Escaped(text.substr(i, 1));
            continue;
        }
        // A backslash at the very end counts as followed by a space, which no branch takes, so it
        // is reported as unknown.
        const char kind = i + 1 < text.size() ? text[i + 1] : ' ';
        if (kind == 'f' && i + 2 < text.size()) {
            const char wanted = text[i + 2] == 'P' ? previous : text[i + 2];
            if (std::string_view("BIR").find(wanted) == std::string_view::npos)
                throw Unknown(std::string("font \\f") + text[i + 2]);
            html += Switch(current, wanted);
            // \fP also passes through here, so a second \fP in a row returns to the font before
            // the first.
            previous = current;
            current = wanted;
            // Together with the loop's step this passes the three characters of "\fB"; the named
            // characters below, such as "\(mu", take four.
            i += 2;
        } else if (kind == '(' && i + 3 < text.size()) {
            const auto found = Characters.find(text.substr(i + 2, 2));
            if (found == Characters.end())
                throw Unknown("character \\(" + std::string(text.substr(i + 2, 2)));
            html += found->second;
            i += 3;
        } else if (kind == '-' || kind == 'e' || kind == '&') {
            // "\&" stands for nothing visible, so it is dropped.
            html += kind == '-' ? "-" : kind == 'e' ? "\\" : "";
            ++i;
        } else {
            throw Unknown(std::string("escape \\") + kind);
        }
    }
    // Going back to R closes any open tag, so results can be joined without one font running into
    // the next.
    return html + Switch(current, 'R');
}

// A request's arguments: words, or text in double quotes.
std::vector<std::string> Arguments(std::string_view text)
{
    // `"one two" three` gives two arguments, "one two" and "three". A quote that is never closed
    // runs to the end of the line, a quote within a word is an ordinary character, and "" is an
    // empty argument.
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
        } else if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            arguments.emplace_back(text.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            const std::size_t end = text.find(' ', i);
            arguments.emplace_back(text.substr(i, end == std::string_view::npos ? end : end - i));
            i = end == std::string_view::npos ? text.size() : end;
        }
    }
    return arguments;
}

// The arguments with single spaces between them, however many the source line had.
std::string Joined(const std::vector<std::string>& arguments)
{
    std::string joined;
    for (const std::string& argument : arguments)
        joined += (joined.empty() ? "" : " ") + argument;
    return joined;
}

// The words of a heading in capitals as the page spells them elsewhere ("PETMATE" as
// "Petmate"), else in lower case, the first word capitalised.
std::string Spelled(const std::string& heading, const std::string& page)
{
    // For each word the page is searched from its start, and the first whole word with the same
    // letters but other capitals wins. A word found nowhere else, or only in capitals, ends up in
    // lower case.
    std::string spelled;
    std::istringstream words(heading);
    for (std::string word; words >> word;) {
        std::string lower = word;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        std::string chosen = lower;
        for (std::size_t at = 0; at + word.size() <= page.size(); ++at) {
            const std::string candidate = page.substr(at, word.size());
            std::string candidateLower = candidate;
            for (char& c : candidateLower)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            // Keeps "SET" from being spelled after the start of "Settings": the characters on both
            // sides must be neither letters nor digits, or lie outside the page.
            const bool wholeWord = (at == 0 || !std::isalnum(static_cast<unsigned char>(page[at - 1]))) &&
                (at + word.size() == page.size() || !std::isalnum(static_cast<unsigned char>(page[at + word.size()])));
            // Leaving out candidates equal to the word keeps the heading from finding itself.
            if (wholeWord && candidateLower == lower && candidate != word) {
                chosen = candidate;
                break;
            }
        }
        spelled += (spelled.empty() ? "" : " ") + chosen;
    }
    if (!spelled.empty())
        spelled[0] = char(std::toupper(static_cast<unsigned char>(spelled[0])));
    return spelled;
}

// Takes the page line by line through Line, then Finish. A line is either text or a request;
// requests mostly change which elements are open, and Text opens a paragraph when the next text
// needs one. The stack of levels holds what is open at each depth of indentation.
class RoffWriter {
public:
    explicit RoffWriter(const std::string& page) : page_(page) {}

    void Line(std::string_view line)
    {
        if (line.empty() || line.front() != '.') {
            Text(Styled(line, 'R'));
            return;
        }
        const std::size_t space = line.find(' ');
        // For ".SH NAME" the space is at 3, so the name is the 2 characters from 1, "SH".
        const std::string_view name = line.substr(1, space == std::string_view::npos ? space : space - 1);
        const std::vector<std::string> arguments =
            Arguments(space == std::string_view::npos ? std::string_view() : line.substr(space + 1));
        // FontRequest writes nothing when it returns false, so the request can be handed on.
        // LayoutRequest throws for a name that it does not know either.
        if (!FontRequest(name, arguments))
            LayoutRequest(name, arguments);
    }

    std::string Finish()
    {
        CloseAll();
        return html_;
    }

private:
    // What is open at one depth of .RS: a <dl>, a <dd> in it, and a <p> in that or directly at
    // this depth.
    struct Level {
        bool list = false;
        bool item = false;
        bool paragraph = false;
    };

    // .B and .I set their arguments in one font; .BR, .IR and the like alternate two.
    bool FontRequest(std::string_view name, const std::vector<std::string>& arguments)
    {
        if (name == "B" || name == "I") {
            Text(Styled(Joined(arguments), name[0]));
            return true;
        }
        if (name.size() != 2 || std::string_view("BIR").find(name[0]) == std::string_view::npos ||
            std::string_view("BIR").find(name[1]) == std::string_view::npos)
            return false;
        std::string html;
        // The arguments are joined without spaces, so ".BR a b c" gives "<b>a</b>b<b>c</b>".
        for (std::size_t i = 0; i < arguments.size(); ++i)
            html += Styled(arguments[i], name[i % 2]);
        Text(html);
        return true;
    }

    void LayoutRequest(std::string_view name, const std::vector<std::string>& arguments)
    {
        if (name == "SH" || name == "SS") {
            CloseAll();
            const std::string tag = name == "SH" ? "h2" : "h3";
            html_ += "<" + tag + ">" + Escaped(Spelled(Joined(arguments), page_)) + "</" + tag + ">\n";
        } else if (name == "PP" || name == "LP") {
            CloseList();
        } else if (name == "TP") {
            CloseParagraph();
            Level& level = levels_.back();
            // A further entry ends the previous <dd>, and the first one opens the list. After a
            // tag still without text neither is needed.
            html_ += level.item ? "</dd>\n" : level.list ? "" : "<dl>\n";
            level.list = true;
            level.item = false;
            term_ = true;
        } else if (name == "IP") {
            // The item stays open, so the next text becomes another paragraph of the same <dd>.
            CloseParagraph();
        } else if (name == "RS") {
            CloseParagraph();
            // The new level lies within the element open so far, which is how a list gets inside
            // another list's item.
            levels_.push_back({});
        } else if (name == "RE") {
            CloseList();
            // The outermost level is never removed, as the other methods rely on levels_.back(). A
            // surplus .RE only ends the list and paragraph there.
            if (levels_.size() > 1)
                levels_.pop_back();
        } else if (name == "br") {
            html_ += "<br>\n";
        } else if (name != "TH") {
            throw Unknown("request ." + std::string(name));
        }
    }

    void Text(const std::string& html)
    {
        Level& level = levels_.back();
        // The first text after .TP is the term, whichever font request it comes from. The <dd>
        // opens right away, and the texts that follow become its paragraphs.
        if (term_) {
            html_ += "<dt>" + html + "</dt>\n<dd>";
            level.item = true;
            term_ = false;
            return;
        }
        if (!level.paragraph)
            html_ += "<p>";
        level.paragraph = true;
        html_ += html + "\n";
    }

    void CloseParagraph()
    {
        if (levels_.back().paragraph)
            html_ += "</p>\n";
        levels_.back().paragraph = false;
    }

    void CloseList()
    {
        // Elements close from the inside out: paragraph, item, list. The level is then reset for
        // reuse.
        CloseParagraph();
        Level& level = levels_.back();
        html_ += std::string(level.item ? "</dd>\n" : "") + (level.list ? "</dl>\n" : "");
        level = {};
    }

    // Nested levels are closed and removed first; the outermost is closed but kept, ready for the
    // next section.
    void CloseAll()
    {
        while (levels_.size() > 1) {
            CloseList();
            levels_.pop_back();
        }
        CloseList();
    }

    // Read by Spelled for the headings. It is a reference, so the page must outlive the writer.
    const std::string& page_;
    // Starts with a single level, the outermost one.
    std::vector<Level> levels_{1};
    // Set by .TP until the next text is written as the term.
    bool term_ = false;
    std::string html_;
};

}  // namespace

Result<std::string> ManualPage(const std::string& roff)
{
    RoffWriter writer(roff);
    std::istringstream lines(roff);
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            writer.Line(line);
        }
    } catch (const Unknown& unknown) {
        // The first unknown item gives up the whole page, and the HTML written so far is
        // discarded.
        return Result<std::string>::Failure("line " + std::to_string(number) + ": unknown " + unknown.what());
    }
    return writer.Finish();
}

}  // namespace manual
