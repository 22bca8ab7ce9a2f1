/*
 * Turns chosen sections of a Markdown text into HTML and wraps a finished body into a whole
 * document. MarkdownSections cuts out each section's lines and feeds them in order to a
 * MarkdownWriter of its own, which keeps track of the one block that is open and collects
 * paragraph and item text until it is complete. Inline then converts the marks within that text,
 * as it does for headings and table cells. Text is escaped at the point where it is written, so
 * whatever is already HTML must not pass through these steps again.
 */
#include "convert/ManualHtml.h"

#include "core/base/MarkupText.h"

#include <sstream>
#include <string_view>

namespace manual {

namespace {

using markup::Escaped;

// A text shorter than `start` is simply no match, since substr stops at the end.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Code spans, bold, and links shown as their text: a link points into the source tree,
// which an installed manual does not have.
std::string Inline(std::string_view text)
{
    // Code spans are tried first, so "**" and "[" inside one stay as written. A mark without its
    // closing partner falls through to the end of the loop and is shown as itself, except "**",
    // which is expected in pairs.
    std::string html;
    bool bold = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`') {
            const std::size_t end = text.find('`', i + 1);
            if (end != std::string_view::npos) {
                html += "<code>" + Escaped(text.substr(i + 1, end - i - 1)) + "</code>";
                // Leaves i on the closing backtick, which the loop's own step then passes.
                i = end;
                continue;
            }
        }
        // Each "**" switches bold on or off in turn, while a single '*' is ordinary text.
        if (text.substr(i, 2) == "**") {
            html += bold ? "</b>" : "<b>";
            bold = !bold;
            ++i;
            continue;
        }
        if (text[i] == '[') {
            const std::size_t close = text.find("](", i);
            const std::size_t end = close == std::string_view::npos ? close : text.find(')', close);
            if (end != std::string_view::npos) {
                // The link's text may itself hold code or bold, hence the recursion: "[the `x`
                // file](a.md)" becomes "the <code>x</code> file".
                html += Inline(text.substr(i + 1, close - i - 1));
                i = end;
                continue;
            }
        }
        html += Escaped(text.substr(i, 1));
    }
    return html;
}

// A table row's cells; a '|' inside a code span is the cell's own.
std::vector<std::string_view> Cells(std::string_view row)
{
    // The row has to start with '|', as reading begins behind it, and a cell counts only once its
    // closing '|' is met. "| a | `b|c` |" gives "a" and "`b|c`". The cells are views into the row
    // and live no longer than its text.
    std::vector<std::string_view> cells;
    bool inCode = false;
    std::size_t start = 1;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '`')
            inCode = !inCode;
        else if (row[i] == '|' && !inCode) {
            std::string_view cell = row.substr(start, i - start);
            while (!cell.empty() && cell.front() == ' ')
                cell.remove_prefix(1);
            while (!cell.empty() && cell.back() == ' ')
                cell.remove_suffix(1);
            cells.push_back(cell);
            start = i + 1;
        }
    }
    return cells;
}

std::string Row(std::string_view line, const char* tag)
{
    std::string html = "<tr>";
    for (const std::string_view cell : Cells(line))
        html += std::string("<") + tag + ">" + Inline(cell) + "</" + tag + ">";
    return html + "</tr>\n";
}

// Call Line for each line in order, then Finish. At most one block is open at a time, and Open and
// Close are the places that change block_.
class MarkdownWriter {
public:
    void Line(std::string_view line)
    {
        // Inside a code block nothing but the closing fence has a meaning, so this test comes
        // before all others.
        if (inCode_) {
            if (StartsWith(line, "```"))
                Close();
            else
                html_ += Escaped(line) + "\n";
            return;
        }
        if (StartsWith(line, "```")) {
            Open(Block::Code, "<pre>");
            // Set after Open, because Open closes the previous block and Close resets this flag.
            inCode_ = true;
        } else if (StartsWith(line, "### ")) {
            Close();
            html_ += "<h3>" + Inline(line.substr(4)) + "</h3>\n";
        } else if (StartsWith(line, "|")) {
            TableLine(line);
        } else if (StartsWith(line, "- ")) {
            Open(Block::List, "<ul>\n");
            // Open does nothing when the list is already open, so the previous item's text is
            // still pending and has to be written before the new <li>. HTML lets the closing </li>
            // be left out.
            Flush();
            html_ += "<li>";
            pending_ = line.substr(2);
        } else if (line.empty() || StartsWith(line, "![")) {
            Close();
        } else {
            // Text below a list item continues that item; a paragraph starts only where no block
            // is open.
            if (block_ == Block::None)
                Open(Block::Paragraph, "<p>");
            // A paragraph or an item is read whole, as a code span may go on in the next line.
            pending_ += (pending_.empty() ? "" : "\n") + std::string(line);
        }
    }

    // Closes what the last line left open, including a code block without its closing fence.
    std::string Finish()
    {
        Close();
        return html_;
    }

private:
    enum class Block { None, Paragraph, List, Table, Code };

    void TableLine(std::string_view line)
    {
        if (block_ != Block::Table) {
            Open(Block::Table, "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n");
            html_ += Row(line, "th");
            headerRule_ = true;
            return;
        }
        // The line below the header is skipped without a look at it, so a table's second line must
        // be its rule of dashes.
        if (headerRule_) {
            headerRule_ = false;
            return;
        }
        html_ += Row(line, "td");
    }

    void Open(Block block, const char* start)
    {
        // Consecutive lines of the same kind share one block.
        if (block_ == block)
            return;
        Close();
        block_ = block;
        html_ += start;
    }

    void Flush()
    {
        if (!pending_.empty())
            html_ += Inline(pending_) + "\n";
        pending_.clear();
    }

    void Close()
    {
        // The pending text belongs inside the block, so it is written before the end tag.
        Flush();
        switch (block_) {
        case Block::Paragraph: html_ += "</p>\n"; break;
        case Block::List: html_ += "</ul>\n"; break;
        case Block::Table: html_ += "</table>\n"; break;
        case Block::Code: html_ += "</pre>\n"; break;
        case Block::None: break;
        }
        block_ = Block::None;
        inCode_ = false;
    }

    std::string html_;
    // Text of the open paragraph or item, still Markdown, until Flush converts it.
    std::string pending_;
    Block block_ = Block::None;
    bool inCode_ = false;
    // True between a table's header row and the line after it.
    bool headerRule_ = false;
};

// The lines of the section under `## title`, up to the next heading of its level.
std::vector<std::string> SectionLines(const std::string& markdown, const std::string& title)
{
    std::istringstream lines(markdown);
    std::vector<std::string> section;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        // "### " does not match here, so subsections stay part of the section.
        if (StartsWith(line, "## ")) {
            if (inside)
                break;
            inside = line.substr(3) == title;
            continue;
        }
        if (inside)
            section.push_back(line);
    }
    return section;
}

}  // namespace

Result<std::string> MarkdownSections(const std::string& markdown, const std::vector<std::string>& titles)
{
    std::string html;
    for (const std::string& title : titles) {
        const std::vector<std::string> lines = SectionLines(markdown, title);
        // A heading with no line below it counts as missing too. The first such title gives up the
        // whole result.
        if (lines.empty())
            return Result<std::string>::Failure("no section \"" + title + "\"");
        MarkdownWriter writer;
        for (const std::string& line : lines)
            writer.Line(line);
        html += "<h2>" + Inline(title) + "</h2>\n" + writer.Finish();
    }
    return html;
}

// The title is plain text and gets escaped; the body goes in unchanged and must already be HTML.
std::string Document(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escaped(title) +
        "</title></head>\n<body>\n<h1>" + Escaped(title) + "</h1>\n" + body + "</body></html>\n";
}

}  // namespace manual
