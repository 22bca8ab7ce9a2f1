#pragma once

#include <QStringList>

// Creates the five windows, all hidden, in the order the program relies on: the
// main window first, then the options, the preview, the designer and the picker.
void CreateForms();
void DestroyForms();

// Starts the editor as the program does: names the application, gives it its
// icon, creates the windows and shows the main one; once the loop runs, it offers
// the work of an editor that did not close and opens `files` as the main window's
// OpenDocuments does. The caller runs the loop.
void StartEditor(const QStringList& files = {});
