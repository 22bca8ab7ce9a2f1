/*
 * Builds the manual window and runs it from the document held in the text browser. The constructor
 * loads the HTML before it fills the contents list, because the list is read from the parsed text
 * blocks. Each entry carries its heading's position, which a click turns back into a block and a
 * scroll offset. Searching and jumping share the browser's text cursor, so a search carries on
 * from the heading or match last reached.
 */
#include "dialogs/ManualForm.h"

#include "platform/FormStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

using formstyle::Named;

namespace {

// Where a heading's text begins in the document, kept with its entry in the contents.
constexpr int PositionRole = Qt::UserRole;

}  // namespace

ManualForm::ManualForm(const QString& html, QWidget* parent)
    : QWidget(parent, Qt::Window), search_(Named(new QLineEdit(this), "ManualSearch")),
      searchStatus_(Named(new QLabel(this), "ManualSearchStatus")),
      contents_(Named(new QListWidget(this), "ManualContents")), text_(Named(new QTextBrowser(this), "ManualText"))
{
    setWindowTitle("Mosaikon manual");
    search_->setPlaceholderText("Find in the manual");
    search_->setClearButtonEnabled(true);
    auto* next = Named(new QPushButton("&Next", this), "ManualNextButton");
    auto* previous = Named(new QPushButton("&Previous", this), "ManualPreviousButton");
    auto* searchLabel = new QLabel("&Find:", this);
    searchLabel->setBuddy(search_);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(next);
    searchRow->addWidget(previous);
    searchRow->addWidget(searchStatus_);

    // The browser leaves a clicked link alone, so a link cannot replace the manual that the
    // contents positions refer to.
    text_->setOpenLinks(false);
    text_->setHtml(html);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(text_);
    // The text takes the extra width when the window grows, while the contents list keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    resize(900, 640);
    formstyle::CenterOnScreen(this);

    FillContents();
    // Activation covers the keyboard and itemClicked a single mouse click. Where the desktop sends
    // both for one click, the second call lands at the same place.
    connect(contents_, &QListWidget::itemActivated, this, &ManualForm::ShowHeading);
    connect(contents_, &QListWidget::itemClicked, this, &ManualForm::ShowHeading);
    connect(search_, &QLineEdit::returnPressed, this, &ManualForm::FindNext);
    connect(next, &QPushButton::clicked, this, &ManualForm::FindNext);
    connect(previous, &QPushButton::clicked, this, &ManualForm::FindPrevious);
}

void ManualForm::FillContents()
{
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        // Ordinary paragraphs have level 0, so the test below drops them together with the
        // top-level title.
        const int level = block.blockFormat().headingLevel();
        if (level < 2)
            continue;
        // Indents by depth: level 2 gets no spaces, level 3 gets 4 and level 4 gets 8. Passing the
        // list to the constructor appends the entry and makes the list its owner.
        auto* entry = new QListWidgetItem(QString(4 * (level - 2), ' ') + block.text(), contents_);
        entry->setData(PositionRole, block.position());
    }
}

// The heading comes to the top of the text.
void ManualForm::ShowHeading(QListWidgetItem* item)
{
    const QTextBlock block = text_->document()->findBlock(item->data(PositionRole).toInt());
    QTextCursor cursor(block);
    // The cursor moves first, since setting it may scroll just far enough to show it; the scroll
    // bar value set afterwards decides the final place.
    text_->setTextCursor(cursor);
    const QRectF place = text_->document()->documentLayout()->blockBoundingRect(block);
    text_->verticalScrollBar()->setValue(int(place.top()));
}

void ManualForm::FindNext() { Find(false); }

void ManualForm::FindPrevious() { Find(true); }

void ManualForm::Find(bool backward)
{
    const QString words = search_->text();
    if (words.isEmpty())
        return;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // A match becomes the cursor's selection, so the next call starts beyond it instead of finding
    // it again.
    bool found = text_->find(words, flags);
    if (!found) {
        // Round from the end to the start, or back from the start to the end.
        QTextCursor cursor(text_->document());
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        text_->setTextCursor(cursor);
        // This second try starts at the very edge and covers the whole document, so failing here
        // means the words occur nowhere.
        found = text_->find(words, flags);
    }
    searchStatus_->setText(found ? QString() : "Not found");
}
