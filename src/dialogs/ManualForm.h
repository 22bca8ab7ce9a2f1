#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

// The user's manual in a window of its own: its contents, made from the document's
// headings, beside the text, and a search that steps through each place the words
// are found, from the end round to the start.
class ManualForm : public QWidget {
    Q_OBJECT
public:
    // `html` is the whole manual.
    ManualForm(const QString& html, QWidget* parent);

private:
    // The search from the field: the next place the words are found, or the one before.
    void FindNext();
    void FindPrevious();
    void FillContents();
    void ShowHeading(QListWidgetItem* item);
    void Find(bool backward);

    QLineEdit* search_;
    QLabel* searchStatus_;
    QListWidget* contents_;
    QTextBrowser* text_;
};
