// The manual's HTML from the README's Markdown and the manual page's macros: each
// construction our texts use, and the errors that stop the build rather than drop text.
#include "convert/ManualHtml.h"

#include <QTest>

// Feeds short roff and Markdown texts to the two manual writers and compares the whole HTML or the
// whole error text, so a change in a newline or a closing tag fails a row. Qt Test runs each
// function ending in _data first and then calls its partner once per row. The rows for roff and
// Markdown hold the expected HTML, and a separate table holds the errors.
class ManualHtmlTest : public QObject {
    Q_OBJECT

private slots:
    void pageMacrosBecomeHtml_data()
    {
        QTest::addColumn<QString>("roff");
        QTest::addColumn<QString>("html");
        // The heading arrives in capitals and leaves in sentence case: WORKSPACES, which the text
        // doesn't contain, becomes lower case.
        QTest::newRow("heading spelled as in the text") << ".SH PETMATE WORKSPACES\nA Petmate file.\n"
                                                        << "<h2>Petmate workspaces</h2>\n<p>A Petmate file.\n</p>\n";
        QTest::newRow("subsection, paragraphs") << ".SS Header\none\n.PP\ntwo\n"
                                                << "<h3>Header</h3>\n<p>one\n</p>\n<p>two\n</p>\n";
        // .BR sets its arguments in bold and roman by turns and joins them with nothing between,
        // so the space after the comma survives only because the quotes make ", " one argument.
        QTest::newRow("fonts alternate without spaces") << ".BR \\-h \", \" \\-\\-help\n"
                                                        << "<p><b>-h</b>, <b>--help</b>\n</p>\n";
        QTest::newRow("one font over all words") << ".B Open example\n"
                                                 << "<p><b>Open example</b>\n</p>\n";
        // The markup characters of the source must be escaped while the tags made from \fI and \fP
        // must not, so escaping the finished line as a whole would break this row.
        QTest::newRow("escapes in the text") << "2\\(mu3 \\fIn\\fP \\(lqa\\(rq & <b>\n"
                                             << "<p>2×3 <i>n</i> “a” &amp; &lt;b&gt;\n</p>\n";
        // Neighbouring .TP entries share one dl, which .PP closes before it opens its own
        // paragraph. The indent 10 leaves no trace in the HTML.
        QTest::newRow("tagged paragraphs")
            << ".TP 10\n.I *.chr\nA set.\n.TP\n.B *.scr\nA screen.\n.PP\nAfter.\n"
            << "<dl>\n<dt><i>*.chr</i></dt>\n<dd><p>A set.\n</p>\n</dd>\n<dt><b>*.scr</b></dt>\n<dd><p>A "
               "screen.\n</p>\n</dd>\n</dl>\n<p>After.\n</p>\n";
        // .RS puts the inner list inside the open dd, and .RE returns to the outer list, so DONE
        // becomes a second entry beside CSET.
        QTest::newRow("nested list")
            << ".TP\nCSET\n.RS\n.TP\n0\nThe name.\n.RE\n.TP\nDONE\nThe end.\n"
            << "<dl>\n<dt>CSET</dt>\n<dd><dl>\n<dt>0</dt>\n<dd><p>The name.\n</p>\n</dd>\n</dl>\n</dd>\n<dt>DONE</dt>\n"
               "<dd><p>The end.\n</p>\n</dd>\n</dl>\n";
        QTest::newRow("line break, title left out") << ".TH X 1\na\n.br\nb\n"
                                                    << "<p>a\n<br>\nb\n</p>\n";
    }

    void pageMacrosBecomeHtml()
    {
        QFETCH(QString, roff);
        QFETCH(QString, html);
        const Result<std::string> made = manual::ManualPage(roff.toStdString());
        // The macro leaves the function on failure, so the dereference below is reached only with
        // a value; error() is asked for only when there is none.
        QVERIFY2(made, made ? "" : made.error().c_str());
        QCOMPARE(QString::fromStdString(*made), html);
    }

    void whatThePageWriterDoesNotKnowStopsIt_data()
    {
        QTest::addColumn<QString>("roff");
        QTest::addColumn<QString>("error");
        // The bad character stands on the second line, which shows that lines are counted from 1.
        QTest::newRow("character") << "a\nb \\(zz\n"
                                   << "line 2: unknown character \\(zz";
        QTest::newRow("request") << ".XY\n"
                                 << "line 1: unknown request .XY";
        QTest::newRow("font") << "\\fCcode\n"
                              << "line 1: unknown font \\fC";
        // The message names the escape letter alone, without its argument +2.
        QTest::newRow("escape") << "\\s+2big\n"
                                << "line 1: unknown escape \\s";
    }

    void whatThePageWriterDoesNotKnowStopsIt()
    {
        QFETCH(QString, roff);
        QFETCH(QString, error);
        const Result<std::string> made = manual::ManualPage(roff.toStdString());
        QVERIFY(!made);
        QCOMPARE(QString::fromStdString(made.error()), error);
    }

    void markdownSectionsBecomeHtml_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("html");
        // The row of dashes turns the row above it into th cells and gives no row itself. The
        // section ends at the next heading of its level, so Next is dropped.
        QTest::newRow("table, a pipe in code kept")
            << "## Use\n\n| Key | What |\n|---|---|\n| Ctrl+O | `a|b` opens **all** |\n\n## Next\nleft out\n"
            << "<h2>Use</h2>\n<table border=\"1\" cellpadding=\"4\" "
               "cellspacing=\"0\">\n<tr><th>Key</th><th>What</th></tr>\n"
               "<tr><td>Ctrl+O</td><td><code>a|b</code> opens <b>all</b></td></tr>\n</table>\n";
        // The code span must be matched across the line end, not line by line. A link keeps its
        // text and loses its target.
        QTest::newRow("paragraph with code over two lines, picture left out")
            << "## Use\n![a picture](x.png)\nso `-o\nNAME` and [the tour](docs/a.md).\n"
            << "<h2>Use</h2>\n<p>so <code>-o\nNAME</code> and the tour.\n</p>\n";
        // The fence closes the list without a blank line before it, and the code inside is still
        // escaped.
        QTest::newRow("subsection, list, code block")
            << "## Use\n### Sub\n- one\n  more\n- two\n```\nx < y\n```\n"
            << "<h2>Use</h2>\n<h3>Sub</h3>\n<ul>\n<li>one\n  more\n<li>two\n</ul>\n<pre>x &lt; y\n</pre>\n";
    }

    void markdownSectionsBecomeHtml()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, html);
        const Result<std::string> made = manual::MarkdownSections(markdown.toStdString(), {"Use"});
        QVERIFY2(made, made ? "" : made.error().c_str());
        QCOMPARE(QString::fromStdString(*made), html);
    }

    void aMissingSectionStopsTheWriter()
    {
        // Use is present and Converting is not: one missing name turns the whole result into an
        // error, with no partial HTML.
        const Result<std::string> made = manual::MarkdownSections("## Use\ntext\n", {"Use", "Converting"});
        QVERIFY(!made);
        QCOMPARE(made.error(), std::string("no section \"Converting\""));
    }
};

QTEST_MAIN(ManualHtmlTest)
#include "ManualHtmlTest.moc"
